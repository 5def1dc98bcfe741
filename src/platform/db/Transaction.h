#pragma once

#include "platform/db/Connection.h"

#include <QPointer>

#include <optional>

namespace Firebird {
class ITransaction;
}

namespace kq {

/// A read-committed write transaction that only the statements run through it belong to. Unless committed, it rolls
/// back when it goes out of scope.
class Transaction {
public:
    /// Whether a statement that meets a row that another transaction holds waits for it, as long as the connection
    /// says, or fails at once.
    enum class Waits { ForLocks, Never };

    explicit Transaction(TSQLConnection& connection, Waits waits = Waits::ForLocks);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Binary blobs go to `blobs` when there is one.
    ResultSet query(const QString& sql, const Args& args = {}, int maxRows = -1, BlobReader* blobs = nullptr);
    /// Answers the number of rows affected.
    int execute(const QString& sql, const Args& args = {}) { return query(sql, args).affected; }
    /// Runs a complete text that will not come again, without keeping it prepared.
    void executeOnce(const QString& sql);

    void commit();
    void rollback() noexcept;

    /// The names under which locks were taken in it (Locks), until it ends.
    QStringList locks;
    /// The live transaction of this process that holds the lock of that name, or null.
    static const Transaction* lockedIn(const QString& name);
    /// Whether a live transaction of this process holds any.
    static bool anyLocks();

private:
    Firebird::ITransaction* handle() const;

    std::shared_ptr<Attachment> attachment_;
    Firebird::ITransaction* handle_;
};

/// While it lives, everything read or written through the connection belongs to one transaction, which rolls back
/// unless committed. A unit opened inside another is a savepoint of it. Do not pump messages inside one: whatever
/// another window wrote would join it.
class UnitOfWork {
public:
    explicit UnitOfWork(TSQLConnection& connection);
    ~UnitOfWork();
    Q_DISABLE_COPY_MOVE(UnitOfWork)

    Transaction& transaction() { return *transaction_; }
    void commit();

private:
    QPointer<TSQLConnection> connection_;
    std::optional<Transaction> own_;
    Transaction* transaction_;
    QString savepoint_; ///< Of an inner unit that is still undecided.
};

} // namespace kq
