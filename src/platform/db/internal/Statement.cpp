/*
 * Prepares one statement and runs it as often as needed, moving values between QVariants and the
 * client library's message buffers. A run binds the arguments into the input message, executes or
 * opens a cursor, and decodes the output message row by row. Values are sent in the type they
 * have, and the server converts them to the declared one; the input message is rebuilt only when
 * its shape changes. Blobs travel apart from the message, which holds just their ids. The two
 * buffers are reused, so a row must be decoded before the next is fetched.
 */
#include "platform/db/internal/Statement.h"

#include "platform/core/Format.h"
#include "platform/db/DatabaseError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace kq {
namespace {

/// The same in every charset that a connection may use.
const QString& asciiCharacter(char character)
{
    // Built once; the texts handed out share their data with these instead of allocating anew.
    static const std::array<QString, 128> texts = [] {
        std::array<QString, 128> all;
        for (int code = 0; code < 128; ++code)
            all[code] = QString(QChar(code));
        return all;
    }();
    // The character must be below 128, which readValue() checks before it calls.
    return texts[uchar(character)];
}

constexpr unsigned CharSetOctets = 1;
constexpr unsigned CharSetUtf8 = 4;
constexpr unsigned CharSetWin1252 = 53;
// Counted in encoded bytes. It also fits the two-byte length that precedes a varying text in the
// message.
constexpr unsigned LongestText = 32'764;
// The size of the pieces that writeBlob() sends, and the size of a first piece from which
// readBlob() asks for the total.
constexpr qsizetype BlobSegment = 32'000;
/// The most that one call reads, which the server sends in as few packets as it can.
constexpr unsigned BlobPiece = 65'535;
// Day 15018 there is 30/12/1899, the day 0 of TDateTime; 15019 becomes day 1.
constexpr qint64 FirebirdDayOfZero = 15'018; // Firebird counts days from 17/11/1858

// A value in the buffer need not be aligned for its type, so it is copied out rather than read
// through a cast pointer.
template <typename T>
T load(const char* from)
{
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <typename T>
QByteArray bytesOf(T value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Firebird's time of day counts ten-thousandths of a second and is added unchanged, so ticks must
// be in that unit too.
QVariant momentOf(qint64 firebirdDay, qint64 ticks)
{
    return TDateTime::fromTicks((firebirdDay - FirebirdDayOfZero) * TDateTime::TicksPerDay + ticks);
}

// The reverse of momentOf(): noon on day 1 gives the date 15019 and the time 432,000,000.
ISC_TIMESTAMP timestampOf(TDateTime moment)
{
    return {ISC_DATE(moment.datePart().ticks() / TDateTime::TicksPerDay + FirebirdDayOfZero),
            ISC_TIME(moment.timePart().ticks())};
}

// Firebird's scale is zero or negative: 12345 with scale -2 is 12345 / 100, or 123.45. Without a
// scale the integer stays exact.
template <typename Integer>
QVariant scaled(Integer value, int scale)
{
    return scale == 0 ? QVariant(value) : QVariant(double(value) / std::pow(10.0, -scale));
}

// Expects the type without its nullable bit, as describe() leaves it. Character data in the octets
// charset counts as binary, and an integer with a scale as a real.
TFieldType fieldTypeOf(unsigned type, int subType, int scale, unsigned charSet)
{
    switch (type) {
    case SQL_TEXT: return charSet == CharSetOctets ? ftBlob : ftFixedChar;
    case SQL_VARYING: return charSet == CharSetOctets ? ftBlob : ftString;
    case SQL_SHORT: return scale == 0 ? ftSmallint : ftFloat;
    case SQL_LONG: return scale == 0 ? ftInteger : ftFloat;
    case SQL_INT64: return scale == 0 ? ftLargeint : ftFloat;
    case SQL_FLOAT:
    case SQL_DOUBLE: return ftFloat;
    case SQL_BOOLEAN: return ftBoolean;
    case SQL_TYPE_DATE: return ftDate;
    case SQL_TYPE_TIME: return ftTime;
    case SQL_TIMESTAMP: return ftDateTime;
    case SQL_BLOB: return subType == isc_blob_text ? ftMemo : ftBlob;
    default: return ftUnknown;
    }
}

} // namespace

Statement::Statement(Attachment& attachment, ITransaction* transaction, const QString& sql)
    : attachment_(attachment), status_(attachment.status())
{
    const QByteArray text = attachment.encode(sql);
    handle_.reset(attachment.handle()->prepare(&status_, transaction, unsigned(text.size()), text.constData(),
                                               SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA));
    hasCursor_ = handle_->getFlags(&status_) & IStatement::FLAG_HAS_CURSOR;
    input_ = describe(handle_->getInputMetadata(&status_));
    // Kept as the server declared them, because bind() may later give input_ other types. The
    // declared type still decides about blobs, booleans and "? IS NULL".
    parameters_ = input_.layout;
    output_ = describe(handle_->getOutputMetadata(&status_));
    nameColumns();
}

Statement::~Statement()
{
    client::finishQuietly(handle_, status_, &IStatement::free);
}

// Takes over the reference to the metadata. The lowest bit of a type only says that it is nullable
// and is cleared, so 449 becomes 448, SQL_VARYING. The low byte of the charset is the character
// set itself; the collation stands above it.
Statement::Message Statement::describe(IMessageMetadata* metadata)
{
    Message message{client::Ref<IMessageMetadata>(metadata)};
    for (unsigned i = 0; i < metadata->getCount(&status_); ++i)
        message.layout.push_back({.type = metadata->getType(&status_, i) & ~1u,
                                  .subType = metadata->getSubType(&status_, i),
                                  .scale = metadata->getScale(&status_, i),
                                  .length = metadata->getLength(&status_, i),
                                  .charSet = metadata->getCharSet(&status_, i) & 0xFF,
                                  .offset = metadata->getOffset(&status_, i),
                                  .nullOffset = metadata->getNullOffset(&status_, i)});
    message.buffer.fill(0, metadata->getMessageLength(&status_));
    return message;
}

// The name is the alias that the query gives, while table and origin say where the value comes
// from, which RowWriter relies on. A computed column has no table and is never required. Sizes are
// in characters, so 40 bytes of UTF-8 give 10, and a scale of -2 is stored as 2.
void Statement::nameColumns()
{
    IMessageMetadata* metadata = output_.metadata.get();
    const auto name = [&](const char* bytes) { return attachment_.decode(QByteArrayView(bytes)).trimmed(); };
    std::vector<Column> columns;
    for (unsigned i = 0; i < output_.layout.size(); ++i) {
        const Slot& slot = output_.layout[i];
        const TFieldType type = fieldTypeOf(slot.type, slot.subType, slot.scale, slot.charSet);
        const bool text = type == ftString || type == ftFixedChar;
        const QString table = name(metadata->getRelation(&status_, i));
        columns.push_back({.name = name(metadata->getAlias(&status_, i)),
                           .type = type,
                           .size = text ? int(slot.length / (slot.charSet == CharSetUtf8 ? 4 : 1)) : 0,
                           .scale = type == ftFloat ? -slot.scale : 0,
                           .required = !table.isEmpty() && !metadata->isNullable(&status_, i),
                           .table = table,
                           .origin = name(metadata->getField(&status_, i))});
    }
    // Left null for a statement that returns nothing, which run() takes as having no output.
    // Otherwise the rows of all runs share this one description.
    if (!columns.empty())
        columns_ = std::make_shared<const Columns>(std::move(columns));
}

ResultSet Statement::run(ITransaction* transaction, const Args& args, int maxRows, BlobReader* blobs)
{
    bind(transaction, args);
    // Read only after bind(), which may have replaced the input metadata.
    IMessageMetadata* in = args.isEmpty() ? nullptr : input_.metadata.get();
    IMessageMetadata* out = columns_ ? output_.metadata.get() : nullptr;
    ResultSet result{columns_};

    // A statement without a cursor can still return one row, as an INSERT with RETURNING does; it
    // arrives in the output buffer with the execution itself.
    if (!hasCursor_) {
        handle_->execute(&status_, transaction, in, input_.buffer.data(), out, output_.buffer.data());
        result.affected = int(handle_->getAffectedRecords(&status_));
        if (out)
            result.rows.push_back(readRow(transaction, blobs));
        return result;
    }

    client::Ref<IResultSet> cursor(handle_->openCursor(&status_, transaction, in, input_.buffer.data(), out, 0));
    // The limit is tested before fetching, so no row is fetched in vain: 0 fetches none, and -1
    // never equals a size and fetches them all.
    while (std::ssize(result.rows) != maxRows &&
           cursor->fetchNext(&status_, output_.buffer.data()) == IStatus::RESULT_OK)
        result.rows.push_back(readRow(transaction, blobs));
    // Closed openly so that a failure is reported. When a fetch throws, the Ref releases the
    // cursor instead.
    client::finish(cursor, status_, &IResultSet::close);
    return result;
}

// Works in two passes: the first encodes the values and notes the slot each one wants, the second
// copies them into the message. They cannot be merged, because the offsets are known only once the
// shapes of all the slots are settled.
void Statement::bind(ITransaction* transaction, const Args& args)
{
    if (args.size() != std::ssize(parameters_))
        throw EDatabaseError(Format("O comando espera %d valores e recebeu %d", int(parameters_.size()), args.size()));

    // Starts from the shape of the last run, so a null, which needs no particular type, keeps its
    // slot as it was and forces no rebuilding.
    std::vector<Slot> wanted = input_.layout;
    QVarLengthArray<QByteArray, 16> encoded(args.size());
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QVariant& value = args[i];
        const unsigned declared = parameters_[i].type;
        const ValueKind kind = KindOf(value);
        // The slot gets a type and a length but no scale, so the server does the scaling: the
        // integer 5 sent to a NUMERIC(9,2) is stored as 5.00.
        const auto send = [&](unsigned type, auto raw) {
            encoded[i] = bytesOf(raw);
            wanted[i] = {.type = type, .length = sizeof raw};
        };
        if (kind == ValueKind::Null || declared == SQL_NULL) // "? IS NULL" looks at the flag only
            continue;

        const bool raw = kind == ValueKind::Bytes;
        // The content is written first, in the same transaction, and only the blob's id goes into
        // the message. Bytes go as they are; anything else becomes text in the connection's
        // charset.
        if (declared == SQL_BLOB) {
            const QByteArray bytes = raw ? value.toByteArray() : attachment_.encode(AsString(value));
            encoded[i] = bytesOf(writeBlob(transaction, bytes, !raw));
            wanted[i] = parameters_[i];
        } else if (declared == SQL_BOOLEAN && kind == ValueKind::Boolean) {
            // Only for a parameter declared as boolean; for any other type a boolean takes the
            // last branch and goes as text.
            send(SQL_BOOLEAN, FB_BOOLEAN(value.toBool()));
        } else if (kind == ValueKind::Integer) {
            send(SQL_INT64, ISC_INT64(value.toLongLong()));
        } else if (kind == ValueKind::Real) {
            send(SQL_DOUBLE, value.toDouble());
        } else if (kind == ValueKind::Moment) {
            send(SQL_TIMESTAMP, timestampOf(AsDateTime(value)));
        } else {
            const QByteArray bytes = raw ? value.toByteArray() : attachment_.encode(AsString(value));
            // Checked after encoding: in UTF-8 an accented letter counts as two.
            if (bytes.size() > LongestText)
                throw EDatabaseError(Format("Texto longo demais para o campo (%d caracteres)", bytes.size()));
            // A varying text is its length in two bytes, then its bytes. The slot's length is
            // rounded up to steps of 256: 10 bytes take 256, 300 take 512, and the longest are cut
            // back to LongestText.
            encoded[i] = bytesOf(ISC_USHORT(bytes.size())) + bytes;
            // Room to spare, so that the message rarely changes shape between runs.
            wanted[i] = {.type = SQL_VARYING,
                         .length = std::min(unsigned(bytes.size() / 256 + 1) * 256, LongestText),
                         .charSet = raw                  ? CharSetOctets
                                    : attachment_.utf8() ? CharSetUtf8
                                                         : CharSetWin1252};
        }
    }

    reshapeInput(wanted);
    // Taken after reshapeInput(), which may have replaced the buffer and moved the offsets.
    char* message = input_.buffer.data();
    for (qsizetype i = 0; i < args.size(); ++i) {
        // -1 marks a null. The flag is written on each run, since the buffer still holds the last
        // one's.
        const ISC_SHORT nullFlag = args[i].isNull() ? -1 : 0;
        std::memcpy(message + input_.layout[i].nullOffset, &nullFlag, sizeof nullFlag);
        // Copies nothing for a null. What an earlier, longer text left behind the new one does no
        // harm, because the length in front says where the text ends.
        std::memcpy(message + input_.layout[i].offset, encoded[i].constData(), encoded[i].size());
    }
}

void Statement::reshapeInput(const std::vector<Slot>& wanted)
{
    const auto shape = [](const Slot& slot) { return std::tuple(slot.type, slot.scale, slot.length, slot.charSet); };
    // Offsets are left out of the comparison, as they only follow from the shapes. An equal shape
    // keeps both metadata and buffer, which is the usual case when a statement is repeated.
    if (std::ranges::equal(wanted, input_.layout, {}, shape, shape))
        return;
    const client::Ref<IMetadataBuilder> builder(client::master()->getMetadataBuilder(&status_, wanted.size()));
    for (unsigned i = 0; i < wanted.size(); ++i) {
        builder->setType(&status_, i, wanted[i].type | 1); // the odd type is the nullable one
        builder->setSubType(&status_, i, wanted[i].subType);
        builder->setScale(&status_, i, wanted[i].scale);
        builder->setLength(&status_, i, wanted[i].type == SQL_NULL ? 1 : wanted[i].length);
        builder->setCharSet(&status_, i, wanted[i].charSet);
    }
    // The builder lays out the message, so the offsets are read back from it, and a new zeroed
    // buffer of the right length comes with them.
    input_ = describe(builder->getMetadata(&status_));
}

// Decodes the output buffer from left to right, so a BlobReader receives the blobs of a row in
// column order.
Row Statement::readRow(ITransaction* transaction, BlobReader* blobs)
{
    QVariantList values;
    values.reserve(std::ssize(output_.layout));
    for (int position = 0; position < std::ssize(output_.layout); ++position)
        values.append(readValue(transaction, output_.layout[position], position, blobs));
    return Row(columns_, std::move(values));
}

QVariant Statement::readValue(ITransaction* transaction, const Slot& slot, int position, BlobReader* blobs)
{
    // A null returns before any blob is opened, so a BlobReader hears nothing of that column.
    if (load<ISC_SHORT>(output_.buffer.constData() + slot.nullOffset) != 0)
        return {};
    const char* data = output_.buffer.constData() + slot.offset;
    switch (slot.type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        // A fixed text fills its whole slot; a varying one begins with its length in two bytes.
        QByteArrayView bytes = slot.type == SQL_TEXT ? QByteArrayView(data, slot.length)
                                                     : QByteArrayView(data + 2, load<ISC_USHORT>(data));
        // Binary data leaves before the trimming below, since a trailing byte 32 may be part of
        // it.
        if (slot.charSet == CharSetOctets)
            return bytes.toByteArray();
        // The server pads a CHAR with blanks to its declared length: "AB   " is read as "AB".
        while (slot.type == SQL_TEXT && bytes.endsWith(' '))
            bytes.chop(1);
        if (bytes.size() == 1 && uchar(bytes.front()) < 128) // flags, mostly: one shared text each
            return asciiCharacter(bytes.front());
        return attachment_.decode(bytes);
    }
    // Widened to int, so that SMALLINT and INTEGER give the same kind of QVariant.
    case SQL_SHORT: return scaled<int>(load<ISC_SHORT>(data), slot.scale);
    case SQL_LONG: return scaled<int>(load<ISC_LONG>(data), slot.scale);
    case SQL_INT64: return scaled<qint64>(load<ISC_INT64>(data), slot.scale);
    // Through its shortest digits, or 0.1 would read 0.100000001490116.
    case SQL_FLOAT: {
        char digits[32];
        // to_chars writes no terminating zero, so the length comes from the end pointer that it
        // returns.
        const auto end = std::to_chars(digits, digits + sizeof digits, load<float>(data)).ptr;
        return QByteArray(digits, end - digits).toDouble();
    }
    case SQL_DOUBLE: return load<double>(data);
    case SQL_BOOLEAN: return load<FB_BOOLEAN>(data) != 0;
    case SQL_TYPE_DATE: return momentOf(load<ISC_DATE>(data), 0);
    // A time alone is placed on day 0, which leaves only the time of day in the value.
    case SQL_TYPE_TIME: return momentOf(FirebirdDayOfZero, load<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto stamp = load<ISC_TIMESTAMP>(data);
        return momentOf(stamp.timestamp_date, stamp.timestamp_time);
    }
    case SQL_BLOB: {
        const ISC_QUAD id = load<ISC_QUAD>(data);
        // The bytes go straight to the reader and the row holds only their number. Text blobs are
        // still decoded into the row.
        if (blobs && slot.subType != isc_blob_text) {
            // Counted from the pieces that came, because the size announced to begin() is 0 when
            // the server does not tell it.
            qint64 read = 0;
            readBlob(
                transaction, id, true, [&](qint64 size) { blobs->begin(position, size); },
                [&](QByteArrayView piece) {
                    blobs->take(piece);
                    read += piece.size();
                });
            return read;
        }
        // Into one buffer of the blob's size, rather than one that grows and copies itself as the pieces come.
        QByteArray bytes;
        // The size only reserves room, so a wrong or unknown one costs copying but loses no data.
        readBlob(
            transaction, id, false, [&](qint64 size) { bytes.reserve(qsizetype(size)); },
            [&](QByteArrayView piece) { bytes.append(piece); });
        return slot.subType == isc_blob_text ? QVariant(attachment_.decode(bytes)) : QVariant(bytes);
    }
    default: return {};
    }
}

// Calls begin once, before any piece, even for an empty blob, and then take for each piece in
// order. A piece is valid only during the call, because the next one overwrites the same buffer.
template <typename Begin, typename Take>
void Statement::readBlob(ITransaction* transaction, ISC_QUAD id, bool askSize, const Begin& begin, const Take& take)
{
    client::Ref<IBlob> blob(attachment_.handle()->openBlob(&status_, transaction, &id, 0, nullptr));
    char segment[BlobPiece];
    unsigned got = 0;
    // Any answer but "no data" brings a piece, also the one saying that a segment did not fit and
    // goes on. Errors do not come here as results; the status throws them.
    bool more = blob->getSegment(&status_, sizeof segment, segment, &got) != IStatus::RESULT_NO_DATA;
    // Its size costs a question more, which most blobs, of one small piece, are spared.
    if (askSize || (more && got >= BlobSegment)) {
        const unsigned char item = isc_info_blob_total_length;
        unsigned char answer[16] = {};
        blob->getInfo(&status_, 1, &item, sizeof answer, answer);
        // The item, the length of its value in two bytes, then the value; all least significant byte first.
        const short length = short(isc_portable_integer(answer + 1, 2));
        // For 70,000 bytes the answer may be the item, then 4 0, then 112 17 1 0. Any other item,
        // or a length outside 1 to 8, counts as an unknown size and gives 0.
        begin(answer[0] == item && length > 0 && length <= 8 ? isc_portable_integer(answer + 3, length) : 0);
    } else {
        // The first piece stands for the whole here. Should more pieces follow, the number was
        // only a low estimate, which the caller that did not ask for the size can bear.
        begin(more ? got : 0);
    }
    // The first piece is already in hand, so each round passes one on before it reads the next.
    for (; more; more = blob->getSegment(&status_, sizeof segment, segment, &got) != IStatus::RESULT_NO_DATA)
        take(QByteArrayView(segment, got));
    client::finish(blob, status_, &IBlob::close);
}

// Answers the id of a new blob, which belongs to this transaction until a statement run in it
// stores the id in a row.
ISC_QUAD Statement::writeBlob(ITransaction* transaction, const QByteArray& bytes, bool text)
{
    // A text blob must say what its bytes are, or the server stores them untranslated.
    const auto charSet = static_cast<unsigned char>(attachment_.utf8() ? CharSetUtf8 : CharSetWin1252);
    // Each item is a tag, the length 1 and a value. Source and target name the same charset, that
    // of the connection, in which bind() encoded the text.
    const unsigned char asText[] = {isc_bpb_version1, isc_bpb_source_type, 1, isc_blob_text, isc_bpb_source_interp, 1,
                                    charSet,          isc_bpb_target_type, 1, isc_blob_text, isc_bpb_target_interp, 1,
                                    charSet};
    ISC_QUAD id{};
    // For binary content the length 0 makes the server ignore the parameters.
    client::Ref<IBlob> blob(
        attachment_.handle()->createBlob(&status_, transaction, &id, text ? sizeof asText : 0, asText));
    // 70,000 bytes go as 32,000, 32,000 and 6,000. Empty content sends no piece and leaves an
    // empty blob, which is not the same as NULL.
    for (qsizetype at = 0; at < bytes.size(); at += BlobSegment)
        blob->putSegment(&status_, unsigned(std::min(BlobSegment, bytes.size() - at)), bytes.constData() + at);
    // The blob must be closed before its id is used, as closing completes it.
    client::finish(blob, status_, &IBlob::close);
    return id;
}

} // namespace kq
