#pragma once

#include "platform/core/DateTime.h"

#include <QVariant>

// Reading a database value. NULL is the invalid QVariant and reads as "", 0 or 30/12/1899. So does blank text;
// other text that is not what was asked for throws EConvertError.
namespace kq {

QString AsString(const QVariant& value);
/// Reals are rounded. A value beyond 32 bits throws.
int AsInteger(const QVariant& value);
qint64 AsInt64(const QVariant& value);
double AsFloat(const QVariant& value);
TDateTime AsDateTime(const QVariant& value);

enum class ValueKind { Null, Boolean, Integer, Real, Moment, Bytes, Text };
ValueKind KindOf(const QVariant& value);

inline QVariant NullIfZero(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

inline QVariant NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

inline QVariant NullIfEmpty(TDateTime date)
{
    return date.isEmpty() ? QVariant() : QVariant::fromValue(date);
}

/// The database's flag: "T" or "F".
inline QString FlagText(bool value)
{
    return value ? "T" : "F";
}

} // namespace kq
