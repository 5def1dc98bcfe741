#pragma once

#include "session/Configuration.h"

namespace kq {

/// What billing asks of an attendance: an admission when the kind is "I", otherwise an emergency visit.
class BilledAttendances {
public:
    /// Sets the visit's IS_FATURADO: "Z" without fees or stock movements, else "G" once handed to finance, else "F".
    static void SetaStatusAtendimento(int CD_ATENDIMENTO);
    /// The same for an admission, which never gets "Z".
    static void SetaStatusInternamento(int CD_INTERNAMENTO);
    /// Until its bill is in a lot.
    static bool gloPossoAlterarAtendimento(int cdAtendimento, const QString& tpAtendimento);

    static int FatGetCodConvenioAtendimento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO);
    static int FatGetClienteAtendimento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO);
    static int FatGetCodSetorAtendimento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO);
    static int fatGetCodSetorProntoAtendimento() { return Configuration::CompanyInteger("FL_SETOR_DEFAULT_PA"); }

    /// The keys of its stock movements, ready to follow IN: "(12,15)", or "(0)" without any. Past the 1,500
    /// values that an IN list takes, a subquery that gives the same keys.
    static QString FatGetEstControlByAtendimento(int cdAtendimento, const QString& tpAtendimento);
};

} // namespace kq
