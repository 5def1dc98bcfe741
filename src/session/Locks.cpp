#include "session/Locks.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Hourglass.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// The owner's row is added the first time. An insert that meets one that another workstation has not committed
/// yet waits for it, is refused once it is, and then locks the row as any later workstation does.
QString lockBlock(const QString& header, const QString& owner, const QString& key, const QString& then)
{
    return Format("EXECUTE BLOCK %s AS DECLARE TOMADO INTEGER; BEGIN"
                  " IF (NOT EXISTS (SELECT 1 FROM GLO_BLOQUEIO WHERE NM_DONO = %s AND DS_CHAVE = %s)) THEN"
                  " BEGIN INSERT INTO GLO_BLOQUEIO (NM_DONO, DS_CHAVE) VALUES (%s, %s);"
                  " WHEN GDSCODE unique_key_violation DO TOMADO = 0; END"
                  " SELECT 1 FROM GLO_BLOQUEIO WHERE NM_DONO = %s AND DS_CHAVE = %s WITH LOCK INTO TOMADO;%s END",
                  header, owner, key, owner, key, owner, key, then);
}

const QString& lockStatement()
{
    static const QString statement =
        lockBlock("(DONO VARCHAR(31) = ?, CHAVE VARCHAR(250) = ?)", ":DONO", ":CHAVE", QString());
    return statement;
}

void lock(Transaction& transaction, const LockOwner& owner)
{
    const Hourglass waiting;
    transaction.execute(lockStatement(), {owner.table, owner.key});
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
    const Hourglass waiting;
    connection.execute(lockStatement(), {owner.table, owner.key});
}

bool Locks::Holding(const LockOwner& owner, const std::function<bool()>& work)
{
    std::optional<Transaction> held;
    try {
        held.emplace(TSQLConnection::main());
        lock(*held, owner);
    } catch (const std::exception& error) {
        ShowWriteError(error, QString());
        DataModule().logQuietly(error);
        return false;
    }
    const bool done = work();
    try {
        held->commit(); // keeps the row, if it was new
    } catch (const std::exception&) {
        // the lock is let go all the same
    }
    return done;
}

QString Locks::Around(const LockOwner& owner, const QString& statements)
{
    return lockBlock(QString(), SqlLiteral(owner.table), SqlLiteral(owner.key), " " + statements);
}

} // namespace kq
