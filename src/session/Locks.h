#pragma once

#include <QString>

#include <functional>

namespace kq {

/// What a piece of work is about: the table that holds it, or would, and its key there. Work of one owner is done by
/// one workstation at a time.
struct LockOwner {
    QString table;
    QString key;
};

/// Work that reads what is there and then writes must not run on two workstations at once, or both would write.
/// Each first locks its owner's row of GLO_BLOQUEIO, so that a second workstation waits for its turn and then finds
/// the work done. The wait is bounded by the connection's lock timeout, and shows the hourglass meanwhile.
class Locks {
public:
    /// `work` in one transaction of the main database, after the lock. What fails is reported as by
    /// Statements::Atomically; a wait that ends without the lock leaves nothing written and says so in Portuguese.
    static bool Atomically(const LockOwner& owner, const std::function<bool()>& work);
    /// `work` after the lock, which it holds in a transaction of its own: for work that commits as it goes, or writes
    /// to another database. Inside a unit of work it is Atomically.
    static bool Holding(const LockOwner& owner, const std::function<bool()>& work);
    /// The lock, inside a unit of work that has begun; it lasts until that ends. Throws when the wait ends without it.
    static void Take(const LockOwner& owner);
    /// A statement that takes the lock and then runs `statements` (each ending in a semicolon), for a text that its
    /// caller runs later.
    static QString Around(const LockOwner& owner, const QString& statements);
};

} // namespace kq
