/*
 * Rounds and writes numbers by working on their decimal digits as text. FixedPoint does the
 * rounding, and RoundTo and FormatFloat build on it; FormatFloat then adds the grouping, the comma
 * and the text around the digits. The functions that read text do not throw: they answer with an
 * empty optional or the caller's fallback.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Errors.h"

#include <QRegularExpression>

#include <cmath>

namespace kq {

QString FixedPoint(double value, int decimals)
{
    if (!std::isfinite(value))
        throw EConvertError("O valor não é um número válido");
    decimals = std::max(decimals, 0);

    // A double holds fifteen decimal digits for certain; round those, not the binary fraction.
    const QString scientific = QString::number(std::abs(value), 'e', 14);
    QString digits = scientific[0] + scientific.mid(2, 14);
    // The exponent starts at index 17, after "d." with fourteen digits and the "e". `kept` counts
    // the digits that survive: for 2.675 with two decimals it is 3, and 267 followed by a 5
    // becomes 268. For 0.005 it is 0, and the leading 5 alone rounds up to 1, which gives "0.01".
    const int kept = scientific.mid(17).toInt() + 1 + decimals;
    if (kept >= digits.size())
        digits = digits.leftJustified(kept, '0');
    else
        digits = kept < 0 ? "0" : QString::number(digits.left(kept).toLongLong() + (digits[kept] >= '5'));

    // Keeps -0.001 with two decimals from being written as "-0.00".
    const bool zero = digits.count('0') == digits.size();
    digits = digits.rightJustified(decimals + 1, '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, '.');
    return value < 0 && !zero ? '-' + digits : digits;
}

double RoundTo(double value, int decimals)
{
    return FixedPoint(value, decimals).toDouble();
}

QString FormatFloat(const QString& pattern, double value)
{
    static const QRegularExpression shape(R"(([#0,]*[#0])(?:\.([#0]*))?)");
    const QRegularExpressionMatch match = shape.match(pattern);
    if (!match.hasMatch())
        return FloatToStr(value);
    const QStringView wholePattern = match.capturedView(1);
    const QStringView fractionPattern = match.capturedView(2);

    QString plain = FixedPoint(value, int(fractionPattern.size()));
    const bool negative = plain.startsWith('-');
    plain.remove('-');
    QString whole = plain.section('.', 0, 0).rightJustified(wholePattern.count(u'0'), '0');
    QString fraction = plain.section('.', 1);
    // Zeros may go only from places marked #: 1.5 gives "1,5" with "0.##" but "1,50" with "0.00".
    while (fraction.size() > fractionPattern.count(u'0') && fraction.endsWith('0'))
        fraction.chop(1);
    // Works from the right, so that an inserted point does not shift the places still to come.
    if (wholePattern.contains(u','))
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, '.');

    // The sign goes before the copied text, as in "-R$ 1,00".
    return (negative ? "-" : "") + pattern.left(match.capturedStart()) + whole +
           (fraction.isEmpty() ? "" : ',' + fraction) + pattern.mid(match.capturedEnd());
}

QString FloatToStr(double value)
{
    return QString::number(value, 'g', 15).replace('.', ',');
}

std::optional<double> TryStrToFloat(const QString& text)
{
    bool ok = false;
    const double value = QString(text).replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(value) && !text.contains('.') ? std::optional(value) : std::nullopt;
}

int StrToIntDef(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

qint64 StrToInt64Def(const QString& text, qint64 fallback)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace kq
