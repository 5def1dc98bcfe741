#include "session/Locks.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

#include <QScopeGuard>

namespace kq {
namespace {

constexpr auto RunningHereText =
    "Esta operação já está em andamento nesta estação de trabalho. Aguarde o seu término e tente novamente.";

/// How long a lock asked for out of order is waited for: a holder that waits for nothing is done by then.
constexpr int LookSeconds = 1;

/// Two owners whose keys begin alike would only take turns needlessly.
constexpr int KeyLength = 250;

/// The transactions of the Holding calls under way, innermost last.
std::vector<Transaction*> holdings;

/// The owner's row is added the first time, in a transaction of its own that ends at once: a row that another
/// workstation had only just inserted would otherwise hold this one up, outside the lock's wait and without its
/// message. `header` declares the parameters and the answer, or the variable; `then` is run under the lock.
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
const QString& namedLock()
{
    static const QString statement = lockBlock(
        "(DONO VARCHAR(31) = ?, CHAVE VARCHAR(250) = ?) RETURNS (TOMADO INTEGER) AS", ":DONO", ":CHAVE", " SUSPEND;");
    return statement;
}

QString nameOf(const LockOwner& owner)
{
    return owner.what + '|' + owner.column + '|' + owner.key.left(KeyLength);
}

/// A row that does not exist leaves nothing to take turns on. With `seconds`, the wait ends sooner than the
/// connection's own.
bool tryLock(Transaction& transaction, const LockOwner& owner, int seconds)
{
    const auto run = [&](const QString& sql, const Args& args) {
        return seconds > 0 ? transaction.queryWaiting(sql, args, seconds) : transaction.query(sql, args);
    };
    if (!owner.column.isEmpty()) {
        run(Format("SELECT 1 FROM %s WHERE %s = ? WITH LOCK", SqlIdentifier(owner.what), SqlIdentifier(owner.column)),
            {owner.key});
        return true;
    }
    return run(namedLock(), {owner.what, owner.key.left(KeyLength)}).first().integer("TOMADO") == 1;
}

void lock(Transaction& transaction, const LockOwner& owner)
{
    const QString name = nameOf(owner);
    if (const Transaction* holder = Transaction::lockedIn(name); holder && holder != &transaction)
        throw EDatabaseError(RunningHereText);
    const bool held = transaction.locks.contains(name);
    const bool outOfOrder = std::ranges::any_of(transaction.locks, [&](const QString& other) { return other > name; });
    const Hourglass waiting;
    try {
        if (!tryLock(transaction, owner, outOfOrder && !held ? LookSeconds : 0))
            throw EDatabaseError(LockTimeoutText);
    } catch (const EDatabaseError& error) {
        if (!error.isConflict())
            throw;
        throw EDatabaseError(LockTimeoutText, error.ErrorCode(), error.EngineWords());
    }
    if (!held)
        transaction.locks << name;
}

void reportWriteFailure(const std::exception& error)
{
    ShowWriteError(error, QString());
    DataModule().logQuietly(error);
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
    Transaction* unit = connection.unitTransaction();
    if (!unit)
        throw EDatabaseError("Um bloqueio só vale dentro de uma transação");
    lock(*unit, owner);
}

bool Locks::Holding(const LockOwner& owner, const std::function<bool()>& work)
{
    TSQLConnection& connection = TSQLConnection::main();
    // Inside a unit of work everything commits together, and a lock of its own would wait for one the unit may hold.
    if (connection.InTransaction())
        return Atomically(owner, work);

    const Dialogs::HoldBack untilLetGo; // outlives the lock's transaction
    std::optional<Transaction> held;
    try {
        held.emplace(connection); // a connection lost before is still replaced here: nothing is held yet
        lock(*held, owner);
    } catch (const std::exception& error) {
        held.reset();
        reportWriteFailure(error);
        return false;
    }
    const TSQLConnection::Pinned pinned(connection);
    const Application::Unpumped unpumped;
    holdings.push_back(&*held);
    const auto leave = qScopeGuard([] { holdings.pop_back(); });
    return work();
}

bool Locks::StillHeld()
{
    try {
        for (Transaction* held : holdings)
            held->query("SELECT 1 FROM RDB$DATABASE");
        return true;
    } catch (const std::exception& error) {
        reportWriteFailure(error);
        return false;
    }
}

QString Locks::Around(const LockOwner& owner, const QString& statements)
{
    if (!owner.column.isEmpty())
        return Format(
            "EXECUTE BLOCK AS DECLARE TOMADO INTEGER; BEGIN SELECT 1 FROM %s WHERE %s = %s WITH LOCK INTO TOMADO;"
            " %s END",
            SqlIdentifier(owner.what), SqlIdentifier(owner.column), SqlLiteral(owner.key), statements);
    return lockBlock("AS DECLARE TOMADO INTEGER;", SqlLiteral(owner.what), SqlLiteral(owner.key.left(KeyLength)),
                     " " + statements);
}

} // namespace kq
