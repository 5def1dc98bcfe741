/*
 * Lets GoogleTest print strings, variants and date-times as text; the overloads stand in
 * namespaces where argument-dependent lookup finds them.
 */
#pragma once

#include "platform/core/Value.h"

#include <ostream>

// Readable failure messages.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// NULL stands without quotes, unlike a QString holding that word.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << (value.isNull() ? "NULL" : kq::AsString(value).toStdString());
}

namespace kq {

inline void PrintTo(const TDateTime& value, std::ostream* out)
{
    *out << FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", value).toStdString();
}

} // namespace kq
