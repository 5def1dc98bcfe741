#include "session/Locks.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

#include <QCryptographicHash>
#include <QScopeGuard>

namespace kq {
namespace {

constexpr auto RunningHereText =
    "Esta operação já está em andamento nesta estação de trabalho. Aguarde o seu término e tente novamente.";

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

// Each lock taken here is noted in its transaction's context, and so is the one that its workstation is waiting for.
// The monitoring tables show both to the other workstations, which log in as the same user, and a note lives exactly
// as long as the transaction that holds the lock. A context variable's name is at most 80 characters.
constexpr auto WaitingNote = "KQ_ESPERA";
/// A transaction keeps at most a thousand context variables: the locks past these are noted all under one name,
/// which nobody waits for, and so are waited for until the timeout.
constexpr int NotedLocks = 500;
constexpr auto UnnamedNote = "KQ_TEM_MAIS";

QString noteOf(const QString& name)
{
    return "KQ_TEM_" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(32);
}

/// Answers 1 when the lock was taken, and notes it; the third value is its note.
const QString& namedLock()
{
    static const QString statement =
        lockBlock("(DONO VARCHAR(31) = ?, CHAVE VARCHAR(250) = ?, NOTA VARCHAR(80) = ?) RETURNS (TOMADO INTEGER)"
                  " AS DECLARE HAVIA INTEGER;",
                  ":DONO", ":CHAVE",
                  Format(" HAVIA = RDB$SET_CONTEXT('USER_TRANSACTION', :NOTA, '1');"
                         " HAVIA = RDB$SET_CONTEXT('USER_TRANSACTION', '%s', NULL); SUSPEND;",
                         WaitingNote));
    return statement;
}

QString nameOf(const LockOwner& owner)
{
    return owner.what + '|' + owner.column + '|' + owner.key.left(KeyLength);
}

/// A row that does not exist leaves nothing to take turns on.
bool tryLock(Transaction& transaction, const LockOwner& owner, const QString& note)
{
    if (!owner.column.isEmpty()) {
        transaction.query(Format("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', CAST(? AS VARCHAR(80)), '1'),"
                                 " RDB$SET_CONTEXT('USER_TRANSACTION', '%s', NULL) FROM %s WHERE %s = ? WITH LOCK",
                                 WaitingNote, SqlIdentifier(owner.what), SqlIdentifier(owner.column)),
                          {note, owner.key});
        return true;
    }
    return transaction.query(namedLock(), {owner.what, owner.key.left(KeyLength), note}).first().integer("TOMADO") == 1;
}

/// Null: waiting for nothing.
void noteWait(Transaction& unit, const QVariant& wanted)
{
    unit.query(Format("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', '%s', CAST(? AS VARCHAR(80))) FROM RDB$DATABASE",
                      WaitingNote),
               {wanted});
}

void forgetWait(Transaction& unit)
{
    try {
        noteWait(unit, QVariant());
    } catch (const std::exception&) { // the connection is gone, and the note with it
    }
}

/// Whether the owner's lock could be had now, asked for in a transaction that ends at once.
bool freeNow(TSQLConnection& connection, const LockOwner& owner)
{
    Transaction probe(connection, Transaction::Waits::Never);
    try {
        return tryLock(probe, owner, UnnamedNote);
    } catch (const EDatabaseError& error) {
        if (!error.isConflict())
            throw;
        return false;
    }
}

/// Whether waiting for `wanted`, which this unit has noted, would close a ring of workstations, each waiting for a
/// lock that the next one holds, back to this one. The workstations look one at a time, and one that finds a ring
/// takes its note back before the next looks: of the workstations in a ring, the first to look after it closed sees
/// it and gives way, and the others see no ring any more and wait.
bool closesRing(TSQLConnection& connection, Transaction& unit, const QString& wanted)
{
    Transaction turn(connection);
    turn.query(namedLock(), {"GLO_BLOQUEIO", "ESPERAS", UnnamedNote});
    const ResultSet notes =
        turn.query("SELECT T.MON$ATTACHMENT_ID AS ESTACAO, V.MON$VARIABLE_NAME AS NOTA, V.MON$VARIABLE_VALUE AS VALOR,"
                   " CURRENT_CONNECTION AS ESTA FROM MON$CONTEXT_VARIABLES V"
                   " JOIN MON$TRANSACTIONS T ON T.MON$TRANSACTION_ID = V.MON$TRANSACTION_ID"
                   " WHERE V.MON$VARIABLE_NAME STARTING WITH 'KQ_'");
    QHash<QString, QList<qint64>> holders;
    QHash<qint64, QString> waitsFor;
    for (const Row& note : notes.rows) {
        if (note.text("NOTA") == WaitingNote)
            waitsFor.insert(note.int64("ESTACAO"), note.text("VALOR"));
        else
            holders[note.text("NOTA")] << note.int64("ESTACAO");
    }
    const qint64 here = notes.first().int64("ESTA");
    QStringList awaited{wanted};
    QSet<qint64> seen;
    while (!awaited.isEmpty())
        for (const qint64 holder : holders.value(awaited.takeLast())) {
            if (holder == here) {
                noteWait(unit, QVariant());
                return true;
            }
            if (seen.contains(holder))
                continue;
            seen.insert(holder);
            if (waitsFor.contains(holder))
                awaited << waitsFor.value(holder);
        }
    return false;
}

void lock(Transaction& transaction, const LockOwner& owner)
{
    const QString name = nameOf(owner);
    if (const Transaction* holder = Transaction::lockedIn(name); holder && holder != &transaction)
        throw EDatabaseError(RunningHereText);
    const bool held = transaction.locks.contains(name);
    const QString note = noteOf(name);
    const QString kept = transaction.locks.size() < NotedLocks ? note : UnnamedNote;
    const Hourglass waiting;
    const bool looks = !held && Transaction::anyLocks();
    // A unit that goes on after a refusal must not seem to be waiting still.
    auto forget = qScopeGuard([&] {
        if (looks)
            forgetWait(transaction);
    });
    try {
        if (looks) {
            // Noted before the look: a workstation that takes the lock in between sees this one waiting for it.
            noteWait(transaction, note);
            // Refused at once: the workstation that has the lock waits for this one, and would wait for ever.
            if (!freeNow(TSQLConnection::main(), owner) && closesRing(TSQLConnection::main(), transaction, note))
                throw EDatabaseError(LockTimeoutText);
        }
        if (!tryLock(transaction, owner, kept))
            throw EDatabaseError(LockTimeoutText);
    } catch (const EDatabaseError& error) {
        if (!error.isConflict())
            throw;
        throw EDatabaseError(LockTimeoutText, error.ErrorCode(), error.EngineWords());
    }
    forget.dismiss();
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
    return Holding(std::initializer_list<LockOwner>{owner}, work);
}

bool Locks::Holding(std::initializer_list<LockOwner> taken, const std::function<bool()>& work)
{
    std::vector<LockOwner> owners(taken);
    std::ranges::sort(owners, {}, nameOf);
    TSQLConnection& connection = TSQLConnection::main();
    const auto underHold = [&](Transaction& held) {
        const TSQLConnection::Pinned pinned(connection);
        const Application::Unpumped unpumped;
        holdings.push_back(&held);
        const auto leave = qScopeGuard([] { holdings.pop_back(); });
        return work();
    };
    // Inside a unit of work the locks are the unit's, and last until it ends: a transaction of their own would wait
    // for what the unit may hold. What fails is reported as by Atomically.
    if (Transaction* unit = connection.unitTransaction())
        return Statements::Atomically([&] {
            for (const LockOwner& owner : owners)
                lock(*unit, owner);
            return underHold(*unit);
        });

    const Dialogs::HoldBack untilLetGo; // outlives the lock's transaction
    std::optional<Transaction> held;
    try {
        held.emplace(connection); // a connection lost before is still replaced here: nothing is held yet
        for (const LockOwner& owner : owners)
            lock(*held, owner);
    } catch (const std::exception& error) {
        held.reset();
        reportWriteFailure(error);
        return false;
    }
    return underHold(*held);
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
