#pragma once

#include <QString>

#include <functional>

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
/// What every call does:
/// - A wait is bounded by the connection's lock timeout and shows the hourglass. A wait that ends without the lock,
///   whatever the engine calls it, says in Portuguese that the record is in use elsewhere, and nothing is written.
/// - Owners are taken in the order of their names. One asked for out of that order, while the unit holds another,
///   is waited for only a moment: the workstation that has it may be waiting for what this unit holds, and of two
///   units that cross, one must give way for the other to be done.
/// - No box is shown while a lock is held: the failures found under it are shown once it has been let go.
/// - A workstation that asks for a lock that another of its own transactions holds is told at once that the work is
///   already running here. Under Holding no messages are pumped, so a click or a timer cannot start it again.
/// - Holding keeps its lock in a transaction of its own on the main connection. When that connection is lost, so is
///   the lock: the work is not given a new connection, its next call there fails, and it stops.
class Locks {
public:
    /// `work` in one transaction of the main database, after the lock. What fails is reported as by
    /// Statements::Atomically.
    static bool Atomically(const LockOwner& owner, const std::function<bool()>& work);
    /// `work` after the lock, which lasts until `work` returns. What fails is reported as by the writes themselves,
    /// once the lock has been let go. Inside a unit of work it is Atomically.
    static bool Holding(const LockOwner& owner, const std::function<bool()>& work);
    /// Under Holding, before a write to another database: false, after the box that says that the connection was
    /// lost, when the lock went with it.
    static bool StillHeld();
    /// The lock, inside a unit of work that has begun; it lasts until that ends. Throws when the wait ends without it.
    static void Take(const LockOwner& owner);
    /// A statement that takes the owner's lock and then runs `statements` (each ending in a semicolon), for a text
    /// that its caller runs later.
    static QString Around(const LockOwner& owner, const QString& statements);
};

} // namespace kq
