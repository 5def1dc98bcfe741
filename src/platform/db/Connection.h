#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/Row.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>

namespace kq {

class Attachment;
class Transaction;
class UnitOfWork;

enum class TTransIsolationLevel { xilREADCOMMITTED = 1 };

/// Names a transaction that a module program starts and ends by hand.
struct TTransactionDesc {
    quint32 TransactionID = 0;
    TTransIsolationLevel IsolationLevel = TTransIsolationLevel::xilREADCOMMITTED;
};

/// Connection parameters; names are compared without regard to case.
class ConnectionParams {
public:
    QString value(const QString& name) const { return values_.value(name.toUpper()); }
    void set(const QString& name, const QString& value) { values_.insert(name.toUpper(), value); }
    QStringList names() const { return values_.keys(); }
    void clear() { values_.clear(); }

private:
    QMap<QString, QString> values_;
};

/// A connection to one Firebird database. It opens on first use. A server that went away while the connection stood
/// idle is noticed by the next call: a read, or the start of a transaction, then runs once more on a new connection;
/// a write that has reached the server is never repeated. Errors are thrown as EDatabaseError.
///
/// A statement's parameters are written `?` or `:NAME` and take `args` in order of appearance.
class TSQLConnection : public QObject {
    Q_OBJECT

public:
    explicit TSQLConnection(QObject* owner = nullptr);
    ~TSQLConnection() override;

    /// "Database" is "host/port:path", or a bare path for the embedded engine. Also read: "UserName" (or
    /// "User_Name"), "Password", "RoleName", "ServerCharSet" and "LockTimeout" (seconds that a write waits for a row
    /// that another workstation holds, 30 unless given). Text travels as UTF8 when the last one says so and
    /// otherwise as WIN1252, which is also how a database without a character set is read.
    ConnectionParams Params;
    /// Used for whatever `Params` leaves empty.
    ConnectionParams DefaultParams;

    /// The section of the ini file that LoadParamsFromIniFile reads.
    QString ConnectionName;
    /// Recorded for the installation's other tools. The client library really loaded is the system's.
    QString DriverName, LibraryName, VendorLib, GetDriverFunc;

    std::function<void(TSQLConnection& Sender)> BeforeConnect;
    std::function<void(TSQLConnection& Sender)> AfterDisconnect;

    /// Replaces all of `Params`.
    void LoadParamsFromIniFile(const QString& fileName);

    void Open();
    void Close();
    bool Connected() const { return attachment_ != nullptr; }
    void CloseDataSets() { emit closingDataSets(); }

    /// Runs a statement and reads up to `maxRows` of its answer (all when negative). Inside a UnitOfWork it takes part
    /// in it. Otherwise a query shares the read-only transaction, and whatever writes is committed at once.
    ResultSet query(const QString& sql, const Args& args = {}, int maxRows = -1);
    /// A query whose binary blobs are given to `blobs` as they are read (BlobReader), for one too large to hold twice.
    /// Unlike the others, it is not run again on a new connection, since some pieces may have been given already.
    ResultSet query(const QString& sql, const Args& args, BlobReader& blobs);
    /// The same for a write; answers the number of rows affected.
    int execute(const QString& sql, const Args& args = {});

    /// A UnitOfWork without a scope. The latest one started must be the first to end.
    void StartTransaction(const TTransactionDesc& transaction);
    void Commit(const TTransactionDesc& transaction);
    void Rollback(const TTransactionDesc& transaction);
    bool InTransaction() const { return unitOfWork_ != nullptr; }
    /// The transaction of the UnitOfWork under way, or null.
    Transaction* unitTransaction() const { return unitOfWork_; }

    /// While one lives, a lost connection is not replaced: work that holds a lock on it must stop, since the lock
    /// went with it. Calls then fail with the text that says that the connection was lost.
    class Pinned {
    public:
        explicit Pinned(TSQLConnection& connection);
        ~Pinned();
        Pinned(const Pinned&) = delete;
        Pinned& operator=(const Pinned&) = delete;

    private:
        QPointer<TSQLConnection> connection_;
    };

    /// The main database, for the layers beneath the data module, which sets it. Throws while there is none.
    static TSQLConnection& main();
    static void setMain(TSQLConnection* connection);

    /// The client's handle, for this folder only.
    std::shared_ptr<Attachment> attachment();
    /// After a call found the server gone, before anything was sent that could change data: a new handle, or the
    /// error that says that the connection was lost.
    std::shared_ptr<Attachment> reattach();

signals:
    void closingDataSets();
    void closed();

private:
    friend class UnitOfWork;

    std::shared_ptr<Attachment> attach() const;
    ResultSet read(const QString& sql, const Args& args, int maxRows);
    std::unique_ptr<UnitOfWork> takeStarted(const TTransactionDesc& transaction);

    std::shared_ptr<Attachment> attachment_;
    Transaction* unitOfWork_ = nullptr;
    int pinned_ = 0;
    std::vector<std::pair<quint32, std::unique_ptr<UnitOfWork>>> started_;
};

} // namespace kq
