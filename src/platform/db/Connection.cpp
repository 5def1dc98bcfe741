/*
 * Attaches to the database when first needed and runs statements on it. query picks one of three
 * ways: inside the current unit of work, as a read that may be repeated, or in a transaction of
 * its own. attachment replaces a lost attachment unless it is pinned. StartTransaction, Commit and
 * Rollback work on started_, a stack of units that Close empties.
 */
#include "platform/db/Connection.h"

#include "platform/core/Text.h"
#include "platform/db/Transaction.h"
#include "platform/db/internal/Attachment.h"
#include "platform/system/IniFile.h"

#include <ibase.h>

namespace kq {
namespace {
// Turns null when the connection is destroyed, so main throws instead of returning a dangling
// reference.
QPointer<TSQLConnection> mainConnection;
}

TSQLConnection::TSQLConnection(QObject* owner) : QObject(owner) {}

TSQLConnection::~TSQLConnection()
{
    // The handler would otherwise be handed an object that is being destroyed. Close still emits
    // closed().
    AfterDisconnect = {};
    Close();
}

void TSQLConnection::LoadParamsFromIniFile(const QString& fileName)
{
    const IniFile ini(fileName);
    // Keeps values of an earlier file from lingering. The new ones count from the next attach; an
    // open attachment is not touched.
    Params.clear();
    for (const QString& name : ini.keys(ConnectionName))
        Params.set(name, ini.read(ConnectionName, name));
}

void TSQLConnection::Open()
{
    if (Connected())
        return;
    if (BeforeConnect)
        BeforeConnect(*this);
    attachment_ = attach();
}

void TSQLConnection::Close()
{
    if (!Connected())
        return;
    // Dropping a unit that was not committed rolls it back, which must happen while the attachment
    // is still there. The newest goes first, as in takeStarted.
    while (!started_.empty())
        started_.pop_back();
    attachment_.reset();
    emit closed();
    if (AfterDisconnect)
        AfterDisconnect(*this);
}

std::shared_ptr<Attachment> TSQLConnection::attach() const
{
    const auto param = [&](std::initializer_list<const char*> names) {
        // Params is searched under all the names before DefaultParams, so its User_Name beats a
        // default UserName. An empty value counts as absent.
        for (const ConnectionParams* params : {&Params, &DefaultParams})
            for (const char* name : names)
                if (!params->value(name).isEmpty())
                    return params->value(name);
        return QString();
    };
    const QString database = param({"Database"});
    if (database.isEmpty())
        throw EDatabaseError("O local do banco de dados não foi configurado");
    bool given = false;
    // A missing or non-numeric text gives 30 seconds; an explicit 0 is kept.
    const int lockTimeout = param({"LockTimeout"}).toInt(&given);
    return std::make_shared<Attachment>(Attachment::Login{.database = database,
                                                          .user = param({"UserName", "User_Name"}),
                                                          .password = param({"Password"}),
                                                          .role = param({"RoleName"}),
                                                          .utf8 = TrimUpper(param({"ServerCharSet"})) == "UTF8",
                                                          .lockTimeoutSeconds = given ? lockTimeout : 30});
}

std::shared_ptr<Attachment> TSQLConnection::attachment()
{
    Open();
    if (attachment_->lost()) {
        // While a Pinned exists, the attachment must not be swapped, since work begun on the old
        // one cannot go on in another.
        if (pinned_ > 0)
            throw EDatabaseError(ConnectionLostText, isc_lost_db_connection);
        // attach throws before the assignment, so after a failure the lost attachment stays and
        // the next call tries again.
        attachment_ = attach();
    }
    return attachment_;
}

TSQLConnection::Pinned::Pinned(TSQLConnection& connection) : connection_(&connection)
{
    ++connection.pinned_;
}

TSQLConnection::Pinned::~Pinned()
{
    if (connection_)
        --connection_->pinned_;
}

std::shared_ptr<Attachment> TSQLConnection::reattach()
{
    try {
        return attachment();
    } catch (const EDatabaseError& error) {
        if (!error.isConnectionLost())
            throw;
        // Only the message changes; the code and the engine's words are kept for callers that test
        // them.
        throw EDatabaseError(ConnectionLostText, error.ErrorCode(), error.EngineWords());
    }
}

/// The read-only transaction changes nothing, so a read is safe to run again.
ResultSet TSQLConnection::read(const QString& sql, const Args& args, int maxRows)
{
    // Held here so that the test below asks the attachment that ran the statement, whatever
    // attachment_ has become since.
    const std::shared_ptr<Attachment> current = attachment();
    try {
        return current->run(nullptr, sql, args, maxRows);
    } catch (const EDatabaseError&) {
        if (!current->lost())
            throw;
    }
    return reattach()->run(nullptr, sql, args, maxRows);
}

ResultSet TSQLConnection::query(const QString& sql, const Args& args, int maxRows)
{
    // Must come first: the statement then sees the unit's uncommitted changes and is committed or
    // rolled back with them.
    if (unitOfWork_)
        return unitOfWork_->query(sql, args, maxRows);
    if (IsQuery(sql)) {
        try {
            return read(sql, args, maxRows);
        } catch (const EDatabaseError& error) {
            if (error.ErrorCode() != isc_read_only_trans) // a selectable procedure may write
                throw;
        }
    }
    // Takes the commands, and the queries that the read-only transaction turned away. Nothing is
    // repeated here after a lost connection, because a command might then take effect twice.
    Transaction transaction(*this);
    ResultSet result = transaction.query(sql, args, maxRows);
    transaction.commit();
    return result;
}

ResultSet TSQLConnection::query(const QString& sql, const Args& args, BlobReader& blobs)
{
    if (unitOfWork_)
        return unitOfWork_->query(sql, args, -1, &blobs);
    // Runs once, without the second attempt that read makes and without the fallback to a writing
    // transaction.
    return attachment()->run(nullptr, sql, args, -1, &blobs);
}

int TSQLConnection::execute(const QString& sql, const Args& args)
{
    return query(sql, args).affected;
}

void TSQLConnection::StartTransaction(const TTransactionDesc& transaction)
{
    started_.emplace_back(transaction.TransactionID, std::make_unique<UnitOfWork>(*this));
}

std::unique_ptr<UnitOfWork> TSQLConnection::takeStarted(const TTransactionDesc& transaction)
{
    // Units must end in the reverse order of their start: after starting 1 and then 2, ending 1
    // throws and leaves both open.
    if (started_.empty() || started_.back().first != transaction.TransactionID)
        throw EDatabaseError("A transação informada não está ativa");
    std::unique_ptr<UnitOfWork> unit = std::move(started_.back().second);
    started_.pop_back();
    return unit;
}

void TSQLConnection::Commit(const TTransactionDesc& transaction)
{
    // The unit has left started_ before it is committed, so a commit that throws leaves no entry
    // behind.
    takeStarted(transaction)->commit();
}

void TSQLConnection::Rollback(const TTransactionDesc& transaction)
{
    // The returned unit is dropped at once, and its destruction without a commit is the rollback.
    takeStarted(transaction);
}

TSQLConnection& TSQLConnection::main()
{
    if (!mainConnection)
        throw EDatabaseError("O módulo de conexão (TFrmConecta) ainda não foi criado");
    return *mainConnection;
}

void TSQLConnection::setMain(TSQLConnection* connection)
{
    mainConnection = connection;
}

} // namespace kq
