#include "session/Locks.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Hourglass.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// The owner's row is added the first time, in a transaction of its own that ends at once: a row that another
/// workstation had only just inserted would otherwise hold this one up, outside the lock's wait and without its
/// message. `header` declares the parameters and the answer, or the variable; `then` is run under the lock.
constexpr int KeyLength = 250;

QString lockBlock(const QString& header, const QString& owner, const QString& key, const QString& then)
{
    const QString row = Format("FROM GLO_BLOQUEIO WHERE NM_DONO = %s AND DS_CHAVE = %s", owner, key);
    return Format("EXECUTE BLOCK %s BEGIN"
                  " IF (NOT EXISTS (SELECT 1 %s)) THEN IN AUTONOMOUS TRANSACTION DO"
                  " BEGIN INSERT INTO GLO_BLOQUEIO (NM_DONO, DS_CHAVE) VALUES (%s, %s);"
                  " WHEN GDSCODE unique_key_violation DO BEGIN END END"
                  " SELECT 1 %s WITH LOCK INTO TOMADO;%s END",
                  header, row, owner, key, row, then);
}

/// Answers 1 when the lock was taken.
const QString& lockStatement()
{
    static const QString statement = lockBlock(
        "(DONO VARCHAR(31) = ?, CHAVE VARCHAR(250) = ?) RETURNS (TOMADO INTEGER) AS", ":DONO", ":CHAVE", " SUSPEND;");
    return statement;
}

template <typename Runner>
void lock(Runner& runner, const LockOwner& owner)
{
    const Hourglass waiting;
    // Two owners whose keys begin alike would only take turns needlessly.
    const QString key = owner.key.left(KeyLength);
    if (runner.query(lockStatement(), {owner.table, key}).first().integer("TOMADO") != 1)
        throw EDatabaseError(LockTimeoutText);
}

} // namespace

bool Locks::Atomically(const LockOwner& owner, const std::function<bool()>& work)
{
    return Statements::Atomically([&] {
        Take(owner);
        return work();
    });
}

void Locks::Take(const LockOwner& owner)
{
    TSQLConnection& connection = TSQLConnection::main();
    if (!connection.InTransaction())
        throw EDatabaseError("Um bloqueio só vale dentro de uma transação");
    lock(connection, owner);
}

bool Locks::Holding(const LockOwner& owner, const std::function<bool()>& work)
{
    // Inside a unit of work everything commits together, and a lock of its own would wait for one the unit may hold.
    if (TSQLConnection::main().InTransaction())
        return Atomically(owner, work);
    std::optional<Transaction> held;
    try {
        held.emplace(TSQLConnection::main());
        lock(*held, owner);
    } catch (const std::exception& error) {
        ShowWriteError(error, QString());
        DataModule().logQuietly(error);
        return false;
    }
    return work();
}

QString Locks::Around(const LockOwner& owner, const QString& statements)
{
    return lockBlock("AS DECLARE TOMADO INTEGER;", SqlLiteral(owner.table), SqlLiteral(owner.key.left(KeyLength)),
                     " " + statements);
}

} // namespace kq
