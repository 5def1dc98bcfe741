/*
 * Keeps one database session and runs statements in it, either in a caller's write transaction or
 * in a shared read-only one that opens on first use. Prepared statements are cached under their
 * original text and leave the cache while they run. Statements that change metadata take another
 * path: the cache and the reading transaction are given up first, then the text runs unprepared.
 * The calls share one status object, which also records that the connection was lost.
 */
#include "platform/db/internal/Attachment.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlText.h"
#include "platform/db/internal/Statement.h"
#include "platform/system/EmbeddedEngine.h"

#include <QRegularExpression>

using namespace Firebird;

namespace kq {
namespace {

// Each statement is inserted at the default cost of 1, so this is a count; beyond it QCache
// deletes those least recently used.
constexpr int CachedStatements = 200;
constexpr int ConnectTimeoutSeconds = 10;

constexpr unsigned char ReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                      isc_tpb_nowait};

bool beginsWith(const QString& sql, std::initializer_list<QStringView> keywords)
{
    QStringView text = QStringView(sql).trimmed();
    QString masked;
    if (text.startsWith(u"--") || text.startsWith(u"/*")) {
        masked = MaskSqlLiterals(sql);
        text = QStringView(masked).trimmed();
    }
    return std::ranges::any_of(keywords, [&](QStringView word) { return text.startsWith(word, Qt::CaseInsensitive); });
}

bool changesMetadata(const QString& sql)
{
    return beginsWith(sql, {u"CREATE", u"ALTER", u"DROP", u"RECREATE", u"COMMENT", u"SET"});
}

bool hasHost(const QString& database)
{
    // At least two characters must precede the colon: "server:/data/a.fdb" has a host,
    // "C:\data\a.fdb" has none, and neither has a path that begins with a slash.
    static const QRegularExpression hostPrefix(R"(^[^/\\][^:]+:)"); // one letter would be a drive
    return hostPrefix.match(database).hasMatch();
}

QByteArray loginBlock(const Attachment::Login& login)
{
    QByteArray block(1, isc_dpb_version1);
    // An item is its tag, one byte of length and the value, hence the limit of 255 bytes, counted
    // after encoding. An empty value adds no item at all.
    const auto add = [&](char tag, const QByteArray& value) {
        if (value.size() > 255)
            throw EDatabaseError("Parâmetro de conexão longo demais");
        if (!value.isEmpty())
            block.append(tag).append(char(value.size())).append(value);
    };
    // Appended by hand because this item has no value, and add() would leave it out.
    block.append(char(isc_dpb_utf8_filename)).append('\0');
    add(isc_dpb_user_name, login.user.toUtf8());
    add(isc_dpb_password, login.password.toUtf8());
    add(isc_dpb_sql_role_name, login.role.toUtf8());
    add(isc_dpb_lc_ctype, login.utf8 ? "UTF8" : "WIN1252");
    add(isc_dpb_connect_timeout, QByteArray(1, ConnectTimeoutSeconds));
    // Left to itself, the client tries a local server when the file cannot be opened and reports that failure.
    if (!hasHost(login.database))
        add(isc_dpb_config, "Providers=Engine12");
    return block;
}

} // namespace

bool IsQuery(const QString& sql)
{
    return beginsWith(sql, {u"SELECT", u"WITH"});
}

// The lock time-out travels as a single byte, so the seconds are held between 1 and 255: 0 becomes
// 1 and 600 becomes 255.
Attachment::Attachment(const Login& login)
    : utf8_(login.utf8), lockTimeout_(static_cast<unsigned char>(std::clamp(login.lockTimeoutSeconds, 1, 255))),
      statements_(CachedStatements)
{
    const QByteArray block = loginBlock(login);
    const client::Ref<IProvider> provider(client::master()->getDispatcher());
    KeepingSignalHandlers([&] {
        handle_.reset(provider->attachDatabase(&status_, login.database.toUtf8().constData(), unsigned(block.size()),
                                               reinterpret_cast<const unsigned char*>(block.constData())));
    });
}

Attachment::~Attachment()
{
    // Statements and the reading transaction belong to the session, so they end before it is
    // detached.
    letGoOfTables();
    client::finishQuietly(handle_, status_, &IAttachment::detach);
}

QByteArray Attachment::encode(QStringView text) const
{
    return utf8_ ? text.toUtf8() : ToWin1252(text);
}

QString Attachment::decode(QByteArrayView bytes) const
{
    return utf8_ ? QString::fromUtf8(bytes) : FromWin1252(bytes);
}

ITransaction* Attachment::readTransaction()
{
    // Also opens a new one after letGoOfTables() has ended the last.
    if (!read_)
        read_.reset(handle_->startTransaction(&status_, sizeof ReadOnly, ReadOnly));
    return read_.get();
}

client::Ref<ITransaction> Attachment::startWriteTransaction(bool waits)
{
    // The lock time-out is followed by the length of its value, 1, and then the value in seconds.
    const unsigned char readWrite[] = {isc_tpb_version3,
                                       isc_tpb_write,
                                       isc_tpb_read_committed,
                                       isc_tpb_rec_version,
                                       isc_tpb_wait,
                                       isc_tpb_lock_timeout,
                                       1,
                                       lockTimeout_};
    const unsigned char readWriteAtOnce[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                             isc_tpb_rec_version, isc_tpb_nowait};
    return client::Ref<ITransaction>(
        waits ? handle_->startTransaction(&status_, sizeof readWrite, readWrite)
              : handle_->startTransaction(&status_, sizeof readWriteAtOnce, readWriteAtOnce));
}

ResultSet Attachment::run(ITransaction* transaction, const QString& sql, const Args& args, int maxRows,
                          BlobReader* blobs)
{
    // With values the statement has to be prepared, so only a text without them goes this way.
    if (transaction && args.isEmpty() && changesMetadata(sql)) {
        runOnce(transaction, sql);
        return {};
    }
    if (!transaction)
        transaction = readTransaction();

    // Out of the cache while it runs: a statement that failed is not kept.
    std::unique_ptr<Statement> statement(statements_.take(sql));
    if (!statement) {
        // Colons in a text without values, or with question marks, belong to procedural code.
        const bool named = !args.isEmpty() && !MaskSqlLiterals(sql).contains('?');
        // The cache is keyed by the text as the caller wrote it, not by the converted one, so the
        // same call finds the statement again.
        statement = std::make_unique<Statement>(*this, transaction, named ? WithPositionalMarkers(sql) : sql);
    }
    ResultSet result = statement->run(transaction, args, maxRows, blobs);
    // The cache owns the statement from here on. When run() throws, this line is not reached and
    // the unique_ptr frees the statement instead.
    statements_.insert(sql, statement.release());
    return result;
}

void Attachment::runOnce(ITransaction* transaction, const QString& sql)
{
    // This must come before the execution, because a table still in use makes the change fail.
    if (changesMetadata(sql))
        letGoOfTables();
    const QByteArray text = encode(sql);
    handle_->execute(&status_, transaction, unsigned(text.size()), text.constData(), SQL_DIALECT_V6, nullptr, nullptr,
                     nullptr, nullptr);
}

void Attachment::letGoOfTables()
{
    statements_.clear();
    // The handle is empty afterwards even if the commit fails, so the next read starts a new
    // transaction.
    client::finishQuietly(read_, status_, &ITransaction::commit);
}

} // namespace kq
