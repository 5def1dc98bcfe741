#include "stock/internal/StoredBalances.h"

#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "session/Statements.h"

namespace kq {

void StoreMonthBalances(int product)
{
    const TDateTime before = Today().addMonths(-1);
    const int month = before.year() * 100 + before.month();
    if (!Statements::FirstRow("SELECT 1 FROM RDB$DATABASE WHERE FN_EST_SALDO_PENDENTE(?, ?)", {product, month}))
        return;
    // Its own transaction, even inside a unit of work: the rows are a cache of what is committed, and they must not
    // wait for the unit or go with it.
    Transaction storing(TSQLConnection::main());
    try {
        storing.execute("EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(?, ?)", {product, month});
    } catch (const EDatabaseError& error) {
        // Another workstation stored the product meanwhile, or has been storing it for longer than a lock waits. The
        // rows before the change still answer and the months after are walked, so the answers are the same without
        // it.
        if (error.isConflict())
            return;
        throw;
    }
    storing.commit();
}

} // namespace kq
