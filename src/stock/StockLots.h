#pragma once

#include "platform/core/DateTime.h"

namespace kq {

struct TLoteValidade {
    QString Lote;
    TDateTime Validade;
};

/// The lots of a stock entry, their physical units, and kits of units.
/// A write stops at the first statement that fails, reports it and answers false. Calling it again completes the work
/// and repeats nothing.
class StockLots {
public:
    /// One lot for each product and lot text among the entry's confirmed lines, and then their units. No unit is
    /// created unless all the lots were written.
    static bool EstGeraDadosLote(int TRANSACAO, int CD_USUARIO);
    /// Creates the units that the entry's lots still lack, in the logged-on user's sub-stock, and refreshes the value
    /// of those that entered there. Commits every 5000 statements.
    static bool EstGeraBarCodeSis(int TRANSACAO);

    /// Adds to the transaction `Control` an unconfirmed line for each unit of the kit that it lacks. A unit that an
    /// adjustment took out returns to stock first. The whole kit is written, or nothing.
    static bool EstLoadKitBarCode(const QString& CD_BARCODE_KIT, int Control, int CD_SUBESTOQUE, TDateTime DT_MOVIMENTO,
                                  const QString& SIGLA_OPERACAO);

    /// The validity as stored, not moved to the end of its month.
    static TLoteValidade EstGetLoteValidadeItemSis(int CD_BARCODE);

private:
    /// EstGeraBarCodeSis under a lock already held.
    static bool unitRows(int TRANSACAO);
};

} // namespace kq
