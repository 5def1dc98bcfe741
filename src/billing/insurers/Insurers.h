#pragma once

#include "billing/insurers/ConvenioInfo.h"
#include "session/Configuration.h"

namespace kq {

/// Insurers and their kinds.
class Insurers {
public:
    /// Without a row: the code asked for, the kind Desconhecido and the defaults.
    static TConvenioInfo GetConvenioInfo(int CD_CONVENIO);
    /// The parent insurer; 0 without one.
    static int GetCodPaiConvenio(int Convenio);
    /// True when there is *no* active SUS insurer; callers may rely on it.
    static bool HospitalAtendeSUS();

    static int GetTPConvenioSUS() { return KQConstTP_SUS; }
    static int GetTPConvenioMunicipal() { return KQConstTP_MUNICIPAL; }
    static int GetTPConvenioEstadual() { return KQConstTP_ESTADUAL; }
    static int GetTPConvenioDPVAT() { return KQConstTP_DPVAT; }
    static int GetTPConvenioParticularPF() { return KQConstTP_PARTICULAR_PF; }
    static int GetTPConvenioParticularPJ() { return KQConstTP_PARTICULAR_PJ; }
    static int GetTPConvenioGratuidade() { return KQConstTP_GRATUIDADE; }
    static int GetTPConvenioOperadorasPrivadas() { return KQConstTP_PRIVADAS; }

    // The insurer that plays each role in this hospital; 0 when none is set.
    static int GetConvenioUNIMED() { return Configuration::CompanyInteger("FL_CONV_UNIMED"); }
    static int GetConvenioPARTICULAR() { return Configuration::CompanyInteger("FL_CONV_PARTICULAR"); }
    static int GetConvenioESTADUAL() { return Configuration::CompanyInteger("FL_CONV_ESTADUAL"); }
    static int GetConvenioMUNICIPAL() { return Configuration::CompanyInteger("FL_CONV_MUNICIPAL"); }
};

} // namespace kq
