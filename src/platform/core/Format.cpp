/*
 * Expands printf-like patterns into text. FormatList scans the pattern once from left to right and
 * hands the letter, the precision and the next value of a placeholder to convert, then pads what
 * comes back. Values are used up in order, and any left over are ignored.
 */
#include "platform/core/Format.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

namespace kq {
namespace {

[[noreturn]] void throwBadPattern(QStringView pattern)
{
    throw EConvertError("Formato inválido ou incompatível com os valores: " + pattern.toString());
}

QString fixed(const char* wholePattern, double value, int precision)
{
    // A negative precision means that none was given. Precision 3 makes the pattern "0.000";
    // precision 0 makes "0.", whose point FormatFloat swallows, so 7 gives "7".
    return FormatFloat(wholePattern + QString(precision < 0 ? 2 : precision, '0'), value);
}

std::optional<QString> convert(QChar letter, int precision, const QVariant& value)
{
    switch (letter.toLower().unicode()) {
    case 's': return precision < 0 ? AsString(value) : AsString(value).left(precision);
    case 'd': {
        const qint64 number = AsInt64(value);
        // The sign stays out of the padding: -5 with precision 3 gives "-005". Removing it from
        // the text instead of negating the number also works for the lowest qint64.
        return (number < 0 ? "-" : "") + QString::number(number).remove('-').rightJustified(precision, '0');
    }
    case 'f': return fixed("0.", AsFloat(value), precision);
    case 'n': return fixed("#,##0.", AsFloat(value), precision);
    case 'm': return fixed("R$ #,##0.", AsFloat(value), precision);
    default: return std::nullopt;
    }
}

} // namespace

QString FormatList(QStringView pattern, const QVariantList& values)
{
    QString text;
    qsizetype at = 0;
    qsizetype nextValue = 0;
    const auto take = [&](char c) { return at < pattern.size() && pattern[at] == QChar(c) && ++at; };
    const auto takeNumber = [&] {
        int number = 0;
        while (at < pattern.size() && pattern[at].isDigit())
            number = number * 10 + pattern[at++].digitValue();
        return number;
    };

    while (at < pattern.size()) {
        if (!take('%')) {
            text += pattern[at++];
        } else if (take('%')) {
            text += '%';
        } else {
            const bool leftAligned = take('-');
            const int width = takeNumber();
            const int precision = take('.') ? takeNumber() : -1;
            // A pattern that ends inside a placeholder, or has more placeholders than values, must
            // be caught before both are indexed below.
            if (at == pattern.size() || nextValue == values.size())
                throwBadPattern(pattern);
            const std::optional<QString> piece = convert(pattern[at++], precision, values[nextValue++]);
            if (!piece)
                throwBadPattern(pattern);
            // The width is a minimum: a longer piece is not cut.
            text += leftAligned ? piece->leftJustified(width) : piece->rightJustified(width);
        }
    }
    return text;
}

} // namespace kq
