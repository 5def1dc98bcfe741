#pragma once

#include "session/Configuration.h"

namespace kq {

struct TPrestadorInfo {
    int COD = 0;
    QString MEDICO;
    QString TipoConselho; ///< As a TISS code.
    QString CRM;
    QString UF_CONSELHO;
    QString CPF;
    QString CNS_PROFISSIONAL;
    QString CBO; ///< The principal occupation, as a TISS code.
    bool INTERNO = false;
    bool FL_ATIVO = false;
};

/// Doctors and other professionals, as billing sees them.
class Professionals {
public:
    static TPrestadorInfo getPrestadorInfo(int cdPrestador);
    /// The professional that stands for the hospital itself.
    static int FatGetMedicoHospital() { return Configuration::CompanyInteger("FL_MEDICO_HOSPITAL"); }
    /// Credentialed: the insurer pays the professional directly.
    static bool FatisPrestadorConveniado(int CD_PRESTADOR, int CD_CONVENIO);

    /// The CD_TISS of the principal occupation; 0 without one.
    static int FatGetPrestadorCBOPadrao(int CD_PRESTADOR);
    static bool FatisPrestadorCBOPadrao(int CD_PRESTADOR, int CD_CBO);
    static bool FatisPrestadorCBOPadrao(int CD_PRESTADOR) { return FatGetPrestadorCBOPadrao(CD_PRESTADOR) > 0; }

    /// The professional's participation degree in a procedure of the bill's guides; 0 without one.
    static int FatGetTpProfissionalGuiaIndividual(int codProfissional, int codItem, int cdFatura);
};

} // namespace kq
