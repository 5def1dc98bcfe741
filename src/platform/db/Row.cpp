/*
 * Maps field types to kinds of value and reads a row by position or by column name. A name is
 * first turned into a position through the Columns that the row points to, and that position then
 * indexes the values.
 */
#include "platform/db/Row.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"

namespace kq {
namespace {
// value() returns a reference, so its null must outlive the call.
const QVariant Null;
}

ValueKind KindOf(TFieldType type)
{
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftFmtMemo: return ValueKind::Text;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return ValueKind::Integer;
    case ftFloat:
    case ftCurrency:
    case ftBCD: return ValueKind::Real;
    case ftDate:
    case ftTime:
    case ftDateTime: return ValueKind::Moment;
    case ftBlob:
    case ftGraphic: return ValueKind::Bytes;
    case ftBoolean: return ValueKind::Boolean;
    default: return ValueKind::Null;
    }
}

Columns::Columns(std::vector<Column> columns) : columns_(std::move(columns))
{
    // Backwards, so that the first of two columns of one name wins.
    for (int i = int(columns_.size()) - 1; i >= 0; --i)
        positions_.insert(UpperCase(columns_[i].name), i);
}

int Columns::indexOf(const QString& name) const
{
    // Keys are in capitals: "ID" is found at once, "id" only by the second lookup.
    const int position = positions_.value(name, -1);
    return position >= 0 ? position : positions_.value(UpperCase(name), -1);
}

Row::Row(std::shared_ptr<const Columns> columns, QVariantList values)
    : columns_(std::move(columns)), values_(std::move(values))
{
}

const QVariant& Row::value(int position) const
{
    // ResultSet::first() on an empty result gives a row with columns but no values; a known name
    // then reads as null here.
    return position >= 0 && position < values_.size() ? values_[position] : Null;
}

const QVariant& Row::value(const QString& column) const
{
    if (!columns_)
        return Null;
    const int position = columns_->indexOf(column);
    if (position < 0)
        throw EDatabaseError(Format("Campo '%s' não encontrado", column));
    return value(position);
}

} // namespace kq
