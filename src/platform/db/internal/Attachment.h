#pragma once

#include "platform/db/Row.h"
#include "platform/db/internal/Client.h"

#include <QCache>

namespace kq {

class Statement;

/// One live session with a database: its handle, its character set, the shared read-only transaction and the
/// prepared statements. Transactions share ownership, so closing a connection never leaves them dangling.
class Attachment {
public:
    struct Login {
        QString database, user, password, role;
        bool utf8 = false;
        /// How long a write waits for a row that another transaction holds.
        int lockTimeoutSeconds = 30;
    };

    explicit Attachment(const Login& login);
    ~Attachment();

    Firebird::IAttachment* handle() const { return handle_.get(); }
    client::Status& status() { return status_; }
    bool lost() const { return lost_; }

    bool utf8() const { return utf8_; }
    QByteArray encode(QStringView text) const;
    QString decode(QByteArrayView bytes) const;

    Firebird::ITransaction* readTransaction();
    /// Without `waits`, a statement that meets a row that another transaction holds fails at once.
    client::Ref<Firebird::ITransaction> startWriteTransaction(bool waits = true);

    /// Null `transaction` means the read-only one. Binary blobs go to `blobs` when there is one.
    ResultSet run(Firebird::ITransaction* transaction, const QString& sql, const Args& args, int maxRows,
                  BlobReader* blobs = nullptr);
    void runOnce(Firebird::ITransaction* transaction, const QString& sql);

private:
    /// Cached statements and the reading transaction keep their tables in use, which would make DDL fail.
    void letGoOfTables();

    bool utf8_;
    unsigned char lockTimeout_;
    bool lost_ = false;
    client::Status status_{&lost_};
    client::Ref<Firebird::IAttachment> handle_;
    client::Ref<Firebird::ITransaction> read_;
    QCache<QString, Statement> statements_;
};

/// SELECT or WITH.
bool IsQuery(const QString& sql);

} // namespace kq
