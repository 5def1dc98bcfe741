#pragma once

#include "platform/db/internal/Attachment.h"

namespace kq {

/// A prepared statement. Each value is sent in its own type and the server converts it to the parameter's.
class Statement {
public:
    Statement(Attachment& attachment, Firebird::ITransaction* transaction, const QString& sql);
    ~Statement();

    /// Binary blobs go to `blobs` when there is one.
    ResultSet run(Firebird::ITransaction* transaction, const Args& args, int maxRows, BlobReader* blobs = nullptr);

private:
    /// Where one value lies in a message, and as what.
    struct Slot {
        unsigned type = 0;
        int subType = 0;
        int scale = 0;
        unsigned length = 0;
        unsigned charSet = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
    };
    struct Message {
        client::Ref<Firebird::IMessageMetadata> metadata;
        std::vector<Slot> layout;
        QByteArray buffer;
    };

    Message describe(Firebird::IMessageMetadata* metadata);
    void nameColumns();
    void bind(Firebird::ITransaction* transaction, const Args& args);
    void reshapeInput(const std::vector<Slot>& wanted);
    Row readRow(Firebird::ITransaction* transaction, BlobReader* blobs);
    QVariant readValue(Firebird::ITransaction* transaction, const Slot& slot, int position, BlobReader* blobs);
    /// Gives `begin` the size of the blob, then `take` its pieces. Unless `askSize`, the size of a blob that came in
    /// one small piece is that piece's, although more may follow.
    template <typename Begin, typename Take>
    void readBlob(Firebird::ITransaction* transaction, ISC_QUAD id, bool askSize, const Begin& begin, const Take& take);
    ISC_QUAD writeBlob(Firebird::ITransaction* transaction, const QByteArray& bytes, bool text);

    Attachment& attachment_;
    client::Status& status_;
    client::Ref<Firebird::IStatement> handle_;
    bool hasCursor_ = false;
    std::vector<Slot> parameters_; ///< As the server declared them.
    Message input_;
    Message output_;
    std::shared_ptr<const Columns> columns_;
};

} // namespace kq
