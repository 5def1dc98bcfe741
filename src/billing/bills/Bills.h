#pragma once

#include "session/Keys.h"

namespace kq {

struct TFatContaInfo {
    QString TpAtendimento;
};

/// Bills, called bulletins while they are being filled. CD_MOVIMENTO and CD_FATURA are both a bill's key.
/// Nothing here asks what state the bill is in: guarding a closed one is the caller's business.
class Bills : public virtual Keys {
public:
    /// TP_ATENDIMENTO is "I" for an admission, "P" for emergency care. It does not look for an earlier bill.
    /// False, writing nothing, when no key could be drawn, rather than a bill under key 0.
    bool FatNovoBoletim(int CD_ATENDIMENTO, int CD_CONVENIO, const QString& DT_COMPETENCIA,
                        const QString& TP_ATENDIMENTO, TDateTime DT_FATURA);
    /// 0 without a bill; any one of several.
    static int FatGetCodBoletimFaturamento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO);
    static TFatContaInfo fatGetContaInfo(int cdConta);
    static bool FatMovimentoConfirmado(int CD_MOVIMENTO);

    static void FatIgnoraBoletim(int CD_FATURA);
    static void FatVoltaBoletimIgnorado(int CD_FATURA);
    /// Leaves the items where they are.
    static void FatExcluiFatura(int CD_MOVIMENTO);

    // An empty REG_CONFIRMADO means every item.
    static void FatExcluiFaturaItens(int CD_MOVIMENTO, const QString& REG_CONFIRMADO);
    static void FatExcluiFaturaItensSemConf(int CD_MOVIMENTO) { FatExcluiFaturaItens(CD_MOVIMENTO, "F"); }
    static int FatNumeroTotalItens(int CD_MOVIMENTO, const QString& REG_CONFIRMADO);
    static int FatNumeroTotalItensSemConfirmacao(int CD_MOVIMENTO) { return FatNumeroTotalItens(CD_MOVIMENTO, "F"); }

    // Module programs call these four, which do nothing.
    static void FatCopiaFatura(int /*CD_MOVIMENTO*/) {}
    static void FatCopiaFaturaItens(int /*CD_MOVIMENTO*/) {}
    static void FatVoltaFatura(int /*CD_MOVIMENTO*/) {}
    static void FatVoltaFaturaItens(int /*CD_MOVIMENTO*/) {}
};

} // namespace kq
