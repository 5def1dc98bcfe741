#pragma once

#include "platform/core/Value.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <vector>

namespace kq {

/// Values of a statement's parameters, in order of appearance. The invalid QVariant is NULL.
using Args = QVariantList;

/// Firebird's columns arrive as ftString, ftFixedChar, ftSmallint, ftInteger, ftLargeint, ftFloat (NUMERIC too),
/// ftBoolean, ftDate, ftTime, ftDateTime, ftMemo or ftBlob. The others are for callers and in-memory datasets.
enum class TFieldType {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftVariant = 32,
};
using enum TFieldType;

/// The kind of value that a field of this type holds; Null when it may hold any.
ValueKind KindOf(TFieldType type);

struct Column {
    QString name;
    TFieldType type = ftUnknown;
    int size = 0;  ///< Characters, for text.
    int scale = 0; ///< Decimals, for NUMERIC and DECIMAL.
    bool required = false;
    QString table;  ///< Where the column comes from; empty for an expression.
    QString origin; ///< Its name there.
};

class Columns {
public:
    explicit Columns(std::vector<Column> columns);

    const std::vector<Column>& all() const { return columns_; }
    /// Without regard to case; -1 when there is none.
    int indexOf(const QString& name) const;

private:
    std::vector<Column> columns_;
    QHash<QString, int> positions_;
};

/// One row of a query. A row that was not found is false and reads as "", 0, 30/12/1899 and false in every column.
/// Asking for a column that the query lacks throws EDatabaseError.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const Columns> columns, QVariantList values);

    explicit operator bool() const { return !values_.isEmpty(); }
    const QVariantList& values() const { return values_; }

    const QVariant& value(int position) const;
    const QVariant& value(const QString& column) const;
    bool isNull(const QString& column) const { return value(column).isNull(); }

    /// CHAR columns come without their padding.
    QString text(const QString& column) const { return AsString(value(column)); }
    int integer(const QString& column) const { return AsInteger(value(column)); }
    qint64 int64(const QString& column) const { return AsInt64(value(column)); }
    double real(const QString& column) const { return AsFloat(value(column)); }
    TDateTime dateTime(const QString& column) const { return AsDateTime(value(column)); }
    /// True only for exactly "T".
    bool flag(const QString& column) const { return text(column) == u"T"; }

private:
    std::shared_ptr<const Columns> columns_;
    QVariantList values_;
};

/// Takes a query's binary blobs piece by piece as they are read, so that none is held whole by the query: each row
/// then holds the number of bytes of the blob in its place. Whatever it throws ends the query.
class BlobReader {
public:
    virtual ~BlobReader() = default;
    /// Before the pieces of the blob in the column at `position`, which holds `size` bytes in all.
    virtual void begin(int position, qint64 size) = 0;
    virtual void take(QByteArrayView piece) = 0;
};

/// All that a statement answered. No cursor stays open.
struct ResultSet {
    std::shared_ptr<const Columns> columns; ///< Null when the statement has no result.
    std::vector<Row> rows;
    int affected = 0; ///< Rows inserted, changed or deleted.

    Row first() const { return rows.empty() ? Row(columns, {}) : rows.front(); }
};

} // namespace kq
