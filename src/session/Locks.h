#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

namespace kq {

/// What a piece of work is about. Work of one owner is done by one workstation at a time.
struct LockOwner {
    /// With `column`, the table whose row the work changes; otherwise a name of at most 31 characters for the kind of
    /// thing that owns the work ("SUS.MEDICOS", the lots of a stock entry under "ESTMOVICONTROL").
    QString what;
    QString key;
    /// The key column of that row, when the lock is the row's own.
    QString column = {};

    /// The row of `table` whose `column` is `key`.
    static LockOwner RowOf(const QString& table, const QString& column, int key)
    {
        return {table, QString::number(key), column};
    }
};

/// The one rule: work that reads what is there and then writes takes its owner's lock first, so that a second
/// workstation waits for its turn and then finds the work done.
///
/// Which owner:
///
/// | the work changes                                             | owner                                       |
/// |--------------------------------------------------------------|---------------------------------------------|
/// | a row that other writers change too (an insurer's sequence)  | LockOwner::RowOf, taken by every writer of  |
/// |                                                              | the row before it writes                    |
/// | anything else: rows still to be added, another database      | {name, key}, a row of GLO_BLOQUEIO          |
///
/// Which call:
///
/// | the work                                                     | call                                        |
/// |--------------------------------------------------------------|---------------------------------------------|
/// | commits once, on the main database                           | Atomically                                  |
/// | is part of a unit of work that a caller has begun            | Take                                        |
/// | commits as it goes (statement lists in blocks)               | Holding                                     |
/// | writes to another database                                   | Holding, with StillHeld before each write   |
/// | is a statement text that a caller runs later                 | Around                                      |
///
/// What Atomically, Take and Holding do (Around only writes a statement, see there):
/// - A wait is bounded by the connection's lock timeout and shows the hourglass. A wait that ends without the lock,
///   whatever the engine calls it, says in Portuguese that the record is in use elsewhere, and nothing is written.
/// - Holding takes its owners in the order of their names. A lock asked for while this workstation holds another is
///   waited for in full, unless the workstation that has it waits, itself or through others, for a lock that this
///   one holds: that wait would never end, and it is refused at once, so that the other unit is done. Each lock is
///   noted in its transaction's context, where the workstations that log in as the same database user see it. A
///   lock that is not noted (taken by a statement of Around, or by a workstation of another database user, or a row
///   changed without its lock) is waited for until the timeout.
/// - No box is shown while a lock is held: the failures found under it are shown once it has been let go.
/// - A workstation that asks for a lock that another of its own transactions holds is told at once that the work is
///   already running here. Under Holding no messages are pumped, so a click or a timer cannot start it again.
/// - Holding keeps its locks in a transaction of its own on the main connection, or in the unit of work under way.
///   When that connection is lost, so are the locks: the work is not given a new connection, its next call there
///   fails, and StillHeld answers false.
class Locks {
public:
    /// `work` in one transaction of the main database, after the lock. What fails is reported as by
    /// Statements::Atomically.
    static bool Atomically(const LockOwner& owner, const std::function<bool()>& work);
    /// `work` after the lock, which lasts until `work` returns. What fails is reported as by the writes themselves,
    /// once the lock has been let go. Inside a unit of work the lock is the unit's and lasts until the unit ends,
    /// and what fails is reported as by Atomically, the unit going on without what `work` wrote.
    static bool Holding(const LockOwner& owner, const std::function<bool()>& work);
    /// The same under the locks of all these owners.
    static bool Holding(std::initializer_list<LockOwner> owners, const std::function<bool()>& work);
    /// Under Holding, before a write to another database: false, after the box that says that the connection was
    /// lost, when the lock went with it.
    static bool StillHeld();
    /// The lock, inside a unit of work that has begun; it lasts until that ends. Throws when the wait ends without it.
    static void Take(const LockOwner& owner);
    /// A statement that takes the owner's lock (the row's own for a RowOf owner, a named lock otherwise) and then runs
    /// `statements` (each ending in a semicolon), for a text that its caller runs later: it waits in the transaction
    /// that runs it, without the hourglass, the Portuguese message, the note or the checks above.
    static QString Around(const LockOwner& owner, const QString& statements);
};

} // namespace kq
