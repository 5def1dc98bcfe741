#include "stock/internal/StoredBalances.h"

#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/ui/Hourglass.h"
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
    const Hourglass waiting; // after a change years back, the busiest products take a second or so
    Transaction storing(TSQLConnection::main());
    try {
        storing.execute("EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(?, ?)", {product, month});
    } catch (const EDatabaseError& error) {
        // Another workstation has been storing the product for longer than a lock waits. The rows before the change
        // still answer and the months after it are walked, so the answers are the same without this storing.
        if (error.isConflict())
            return;
        throw;
    }
    storing.commit();
}

} // namespace kq
