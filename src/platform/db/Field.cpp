/*
 * Converts values on their way into and out of a dataset's current row. A write passes through
 * converted() before the dataset receives it, so a failed conversion throws while the row is still
 * untouched. Reads fetch the stored value by the field's index and turn it into text on request.
 */
#include "platform/db/Field.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"

#include <utility>

namespace kq {

bool TField::IsBlob() const
{
    return DataType() == ftMemo || DataType() == ftFmtMemo || KindOf(DataType()) == ValueKind::Bytes;
}

QVariant TField::Value() const
{
    return dataSet_.currentValues().value(index_);
}

void TField::setValue(const QVariant& value)
{
    dataSet_.setFieldValue(*this, converted(value));
}

QVariant TField::converted(const QVariant& value) const
{
    const ValueKind kind = KindOf(DataType());
    if (value.isNull())
        return {};
    if (kind == ValueKind::Null)
        return value;
    if (kind == ValueKind::Text)
        return kq::AsString(value);
    if (kind == ValueKind::Bytes)
        return value.toByteArray();
    // Must follow the text and bytes cases, which keep blank strings as they are.
    if (KindOf(value) == ValueKind::Text && IsBlank(value.toString()))
        return {};

    switch (DataType()) {
    // Only exactly "T" becomes true; "t" is stored as false and raises no error.
    case ftBoolean: return kq::AsString(value) == "T";
    case ftLargeint: return AsInt64(value);
    case ftSmallint:
        // 40000 fits an int but not 16 bits, so it is refused here.
        if (!std::in_range<qint16>(kq::AsInteger(value)))
            throw EConvertError(Format("'%s' está fora dos limites do campo", value));
        return kq::AsInteger(value);
    case ftDate: return kq::AsDateTime(value).datePart();
    case ftTime: return kq::AsDateTime(value).timePart();
    case ftDateTime: return kq::AsDateTime(value);
    // Leaves ftInteger, ftWord and ftAutoInc as int, and ftFloat, ftCurrency and ftBCD as double.
    default: return kind == ValueKind::Integer ? QVariant(kq::AsInteger(value)) : QVariant(kq::AsFloat(value));
    }
}

QString TField::textOf(const QVariant& value) const
{
    if (DataType() == ftTime && !value.isNull())
        return FormatDateTime("hh:nn:ss", kq::AsDateTime(value));
    return kq::AsString(value);
}

QString TField::displayTextOf(const QVariant& value) const
{
    // The value's kind decides, not the column's type; whatever is neither moment nor number
    // ignores the pattern.
    const ValueKind kind = KindOf(value);
    if (DisplayFormat.isEmpty())
        return textOf(value);
    if (kind == ValueKind::Moment)
        return FormatDateTime(DisplayFormat, kq::AsDateTime(value));
    if (kind == ValueKind::Integer || kind == ValueKind::Real)
        return FormatFloat(DisplayFormat, value.toDouble());
    return textOf(value);
}

} // namespace kq
