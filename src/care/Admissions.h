#pragma once

#include "care/Sex.h"
#include "platform/core/DateTime.h"

namespace kq {

/// An admission, with the bed, sector and doctor that it has now or had last.
struct TInternaInfo {
    int CD_ESPECIALIDADE = 0;
    QString NM_ESPECIALIDADE;
    int CD_PACIENTE = 0;
    QString NM_PACIENTE;
    TDateTime DT_NASCIMENTO;
    int IDADE_ATUAL = 0;
    QString ENDERECO;
    QString BAIRRO;
    QString NUMERO;
    QString SEXO;
    TSexo Sexo = TSexo::sxMasculino;
    int CD_CIDADE = 0;
    QString NM_CIDADE;
    int CD_CONVENIO = 0;
    QString NM_CONVENIO;
    TDateTime DT_INTERNACAO;
    int CD_QUARTO = 0;
    QString NM_QUARTO;
    int LEITO = 0;
    QString NM_LEITO;
    int CD_MEDICO = 0;
    QString NM_MEDICO;
    int CD_SETOR = 0;
    QString NM_SETOR;
    int CD_ALTA = 0;
    TDateTime DT_ALTA;
    int INTERNACAO = 0; ///< The admission's code.
    QString CONVENIO_MATRICULA;
    QString CONVENIO_GUIA;
    TDateTime CONVENIO_DT_VALIDADE;
    int CD_PRONTUARIO = 0;
    int ID_DT_INTERNACAO = 0; ///< This and the next three are keys of its movements.
    int ID_QUARTO_LEITO = 0;
    int ID_MEDICO = 0;
    int ID_SETOR = 0;
    QString TIPO_LEITO;
    int CD_TIPO_APOSENTO = 0; ///< The room's type.
    QString NM_TIPO_APOSENTO;
    int CD_TISS_APOSENTO = 0; ///< What the insurer maps the room's type to.
    QString CD_NM_TISS_APOSENTO;
    QString NM_TISS_APOSENTO;
};

/// Inpatient stays.
class Admissions {
public:
    /// The client's open admission when `CodCliente` is positive, otherwise admission `CodInterna`. When there is none
    /// it tells the user and answers an empty record.
    static TInternaInfo GetInternaInfo(int CodCliente, int CodInterna);

    static bool IntExisteConsumoInternamento(int codInternacao);
    static bool IntExisteTaxaInternamento(int codInternacao);
    /// The audit entry of the admission's first movement.
    static int GetLogIDInternamento(int CD_INTERNAMENTO);
};

} // namespace kq
