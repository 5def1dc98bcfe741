#pragma once

#include <QString>
#include <QVariant>

namespace kq {

QString FormatList(QStringView pattern, const QVariantList& values);

/// Fills the pattern in one pass, so that an inserted text is never read as a pattern.
/// `%[-][width][.precision]` then `s` (text), `d` (integer; the precision pads with zeros), `f` (fixed, two decimals
/// by default), `n` (the same, grouped) or `m` (the same, in reais); `%%` is a percent sign.
template <typename... Values>
QString Format(const QString& pattern, const Values&... values)
{
    QVariantList list;
    list.reserve(sizeof...(values));
    (list.append(QVariant(values)), ...);
    return FormatList(pattern, list);
}

} // namespace kq
