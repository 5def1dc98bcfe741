#pragma once

#include "billing/insurers/ConvenioInfo.h"

class QProgressBar;
class QStatusBar;

namespace kq {

/// Brings posted items to the insurer's present prices. Values typed in by hand stay, and an item that has left its
/// table is skipped. Each item is committed on its own: one that fails is reported, and the others are still repriced.
class Repricing {
public:
    /// ID is the bill item's key, CD_ITEM the table's.
    static void FatReajustaDadosItemFatura(const TInfoTabelaFaturamento& Tabela, const TConvenioInfo& Convenio,
                                           int CD_PROFISSIONAL, int CD_ITEM, int ID, int CD_TISS_TP_PROFISSIONAL,
                                           int CD_TISS_TP_VIA_ACESSO, int CD_TISS_TP_ACOMODACAO, double QT_ITEM,
                                           bool IS_ITEM_VALOR_PERSONALIZADO, bool IS_ADICIONAL,
                                           const QString& TP_ATENDIMENTO);

    /// Counts the items in the status bar's second label, and resets both bars at the end.
    static void FatRecalcularItensFaturaByFatura(int CD_FATURA, QProgressBar* pbInfo = nullptr,
                                                 QStatusBar* stInfo = nullptr);
    /// Leaves the progress bar full and the status bar untouched.
    static void FatRecalcularItensFaturaByLote(int CD_LOTE, QProgressBar* pbInfo = nullptr,
                                               QStatusBar* stInfo = nullptr);
};

} // namespace kq
