/*
 * Opens write transactions on a connection's attachment and nests units of work in them as
 * savepoints. The outermost unit owns the transaction and leaves a pointer to it in the
 * connection's unitOfWork_, where inner units find it. Live transactions stand in one process-wide
 * list, through which lock holders are looked up.
 */
#include "platform/db/Transaction.h"

#include "platform/core/Format.h"
#include "platform/db/internal/Attachment.h"

using Firebird::ITransaction;

namespace kq {
namespace {
// Inner units open now, over all connections. It numbers the savepoints: the first is UNIT_1, one
// opened inside it UNIT_2.
int innerUnits = 0;
std::vector<const Transaction*> live;
} // namespace

Transaction::Transaction(TSQLConnection& connection, Waits waits)
    : attachment_(connection.attachment()), handle_(nullptr)
{
    try {
        handle_ = attachment_->startWriteTransaction(waits == Waits::ForLocks).release();
    } catch (const EDatabaseError&) {
        // The failed call itself sets this flag through the attachment's status. Only a lost
        // session is tried again, and only once; a second failure reaches the caller.
        if (!attachment_->lost())
            throw;
        attachment_ = connection.reattach(); // nothing was sent yet
        handle_ = attachment_->startWriteTransaction(waits == Waits::ForLocks).release();
    }
    live.push_back(this);
}

Transaction::~Transaction()
{
    rollback();
    std::erase(live, this);
}

const Transaction* Transaction::lockedIn(const QString& name)
{
    const auto holder = std::ranges::find_if(live, [&](const Transaction* each) { return each->locks.contains(name); });
    return holder == live.end() ? nullptr : *holder;
}

bool Transaction::anyLocks()
{
    return std::ranges::any_of(live, [](const Transaction* each) { return !each->locks.isEmpty(); });
}

ITransaction* Transaction::handle() const
{
    if (!handle_)
        throw EDatabaseError("A transação já foi encerrada");
    return handle_;
}

ResultSet Transaction::query(const QString& sql, const Args& args, int maxRows, BlobReader* blobs)
{
    return attachment_->run(handle(), sql, args, maxRows, blobs);
}

void Transaction::executeOnce(const QString& sql)
{
    attachment_->runOnce(handle(), sql);
}

void Transaction::commit()
{
    handle()->commit(&attachment_->status());
    // Reached only when the commit succeeded. After a failure the handle stays, so the destructor
    // still rolls back.
    handle_ = nullptr;
    locks.clear();
}

void Transaction::rollback() noexcept
{
    locks.clear();
    // Taking the handle out first makes a second rollback, or one after a commit, do nothing.
    client::Ref<ITransaction> handle(std::exchange(handle_, nullptr));
    client::finishQuietly(handle, attachment_->status(), &ITransaction::rollback);
}

UnitOfWork::UnitOfWork(TSQLConnection& connection) : connection_(&connection), transaction_(connection.unitOfWork_)
{
    if (transaction_) {
        savepoint_ = Format("UNIT_%d", innerUnits + 1);
        transaction_->executeOnce("SAVEPOINT " + savepoint_);
        // Counted only once the savepoint exists, since a constructor that throws runs no
        // destructor to count down again.
        ++innerUnits;
    } else {
        transaction_ = connection.unitOfWork_ = &own_.emplace(connection);
    }
}

UnitOfWork::~UnitOfWork()
{
    if (own_) {
        // After a commit the connection may already point to a later unit's transaction, which
        // must stay. Without a commit, own_ rolls back as it is destroyed, after this body.
        if (connection_ && connection_->unitOfWork_ == transaction_)
            connection_->unitOfWork_ = nullptr;
        return;
    }
    --innerUnits;
    try {
        if (!savepoint_.isEmpty())
            transaction_->executeOnce("ROLLBACK TO SAVEPOINT " + savepoint_);
    } catch (const std::exception&) {
        transaction_->rollback(); // the outer unit must not commit what could not be undone
    }
}

void UnitOfWork::commit()
{
    // For an inner unit this is the whole commit: without a name the destructor undoes nothing,
    // and the outer unit decides about the work.
    savepoint_.clear();
    if (!own_)
        return;
    own_->commit();
    if (connection_)
        connection_->unitOfWork_ = nullptr;
}

} // namespace kq
