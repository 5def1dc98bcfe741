#pragma once

#include "billing/insurers/ConvenioInfo.h"

namespace kq {

/// What must be set up before an attendance can be billed.
class BillingPrerequisites {
public:
    /// Names the first gap in a box.
    static bool FatIsConvenioConfigurado(const TConvenioInfo& Convenio);
    /// CD_MOVIMENTO is an admission when TP_FATURA is "I", otherwise a visit. For an incomplete insurer it offers the
    /// configuration window; declining does not make the answer false.
    static bool FatCheckDependenciasLancaBoletim(int CD_MOVIMENTO, const QString& TP_FATURA);
    /// True when that TISS version, as in "3.02.00", does *not* accept a reference table of the saved insurer.
    static bool FatCheckRestricoesConfVersaoTiss(int CD_CONVENIO, const QString& Versao);

private:
    /// Runs the configuration window modally; defined beside it.
    static void configureInsurer(int CD_CONVENIO);
};

} // namespace kq
