#pragma once

#include "care/Sex.h"
#include "platform/core/DateTime.h"

#include <QStringList>

namespace kq {

/// The kind of a visit, which chooses its printed forms. Module programs also store ordinals not named here.
enum class TTipoAtendimentoExterno {
    taeConsulta = 0,
    taeSutura = 1,
    taeRaioX = 4,
    taeObservacao = 10,
    taeExamesInternado = 11, ///< The code that goes with it is an admission's.
};

struct TPAInfo {
    int COD_PACIENTE = 0;
    int COD_MEDICO = 0;
    int COD_CONV = 0;
    QString NOME;
    QString MEDICO;
    QString CONVENIO;
    TDateTime DATA;
    TDateTime DT_SAIDA;
    TSexo Sexo = TSexo::sxMasculino;
};

/// A visit at each position of both lists.
struct TPaUltimosDataMedico {
    QStringList Datas;   ///< dd/mm/yy hh:mm
    QStringList Medicos; ///< "code - name"
};

/// Emergency-care visits ("pronto atendimento").
class Visits {
public:
    /// Empty also for a visit that lacks its patient, doctor or insurer.
    static TPAInfo GetPAInfo(int CD_ATENDIMENTO);
    /// The patient's last three visits, newest first.
    static TPaUltimosDataMedico paGetUltimosDataMedico(int cdCliente);
};

} // namespace kq
