/*
 * Turns a QVariant into the text, number or date that the caller wants. KindOf sorts the many
 * types into a few kinds, and the readers branch on those; a kind without a direct conversion goes
 * by way of its text. AsString and AsDateTime call each other, but AsDateTime does not ask for the
 * text of a Moment, so they cannot loop.
 */
#include "platform/core/Value.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <QDateTime>

#include <cmath>
#include <utility>

namespace kq {
namespace {

[[noreturn]] void throwNotAnInteger(const QVariant& value)
{
    throw EConvertError(Format("'%s' não é um número inteiro válido", value));
}

} // namespace

ValueKind KindOf(const QVariant& value)
{
    // Must come before the type, because a null variant can still carry one.
    if (value.isNull())
        return ValueKind::Null;
    switch (value.typeId()) {
    case QMetaType::Bool: return ValueKind::Boolean;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ValueKind::Integer;
    case QMetaType::Float:
    case QMetaType::Double: return ValueKind::Real;
    case QMetaType::QByteArray: return ValueKind::Bytes;
    case QMetaType::QString: return ValueKind::Text;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return ValueKind::Moment;
    default: return value.metaType() == QMetaType::fromType<TDateTime>() ? ValueKind::Moment : ValueKind::Text;
    }
}

QString AsString(const QVariant& value)
{
    switch (KindOf(value)) {
    case ValueKind::Boolean: return FlagText(value.toBool());
    case ValueKind::Real: return FloatToStr(value.toDouble());
    case ValueKind::Moment: return DateTimeToStr(AsDateTime(value));
    case ValueKind::Bytes: return FromWin1252(value.toByteArray());
    default: return value.toString();
    }
}

qint64 AsInt64(const QVariant& value)
{
    switch (KindOf(value)) {
    case ValueKind::Null:
    case ValueKind::Boolean:
    case ValueKind::Integer: return value.toLongLong();
    case ValueKind::Real:
        // Written as a negation so that NaN, which fails every comparison, throws too. The bound
        // lies below 2^63, about 9.22e18, so llround cannot overflow; it takes 2.5 to 3 and -2.5
        // to -3.
        if (!(std::abs(value.toDouble()) < 9e18))
            throwNotAnInteger(value);
        return std::llround(value.toDouble());
    default:
        bool ok = false;
        const QString text = AsString(value);
        const qint64 number = text.toLongLong(&ok);
        // A failed parse leaves 0, which is the answer wanted for blank text. The text "12,5"
        // throws, although the real 12.5 is rounded.
        if (!ok && !IsBlank(text))
            throwNotAnInteger(value);
        return number;
    }
}

int AsInteger(const QVariant& value)
{
    const qint64 number = AsInt64(value);
    // Checked before the cast, which would silently turn 2147483648 into a negative number.
    if (!std::in_range<int>(number))
        throwNotAnInteger(value);
    return int(number);
}

double AsFloat(const QVariant& value)
{
    const ValueKind kind = KindOf(value);
    // Numbers skip the text, which would cut a real to fifteen digits.
    if (kind != ValueKind::Text && kind != ValueKind::Bytes && kind != ValueKind::Moment)
        return value.toDouble();
    const QString text = AsString(value);
    const std::optional<double> number = TryStrToFloat(text);
    if (!number && !IsBlank(text))
        throw EConvertError(Format("'%s' não é um número válido", text));
    return number.value_or(0);
}

TDateTime AsDateTime(const QVariant& value)
{
    // Must come first: KindOf calls a TDateTime a Moment as well, but that branch below reads Qt's
    // own date types.
    if (value.metaType() == QMetaType::fromType<TDateTime>())
        return value.value<TDateTime>();
    switch (KindOf(value)) {
    case ValueKind::Moment: return TDateTime(value.toDate(), value.toTime());
    case ValueKind::Null:
    case ValueKind::Integer:
    // A number counts days, so 1.5 is one and a half times TicksPerDay, and null counts as zero.
    case ValueKind::Real: return TDateTime::fromTicks(std::llround(value.toDouble() * TDateTime::TicksPerDay));
    default:
        const QString text = AsString(value);
        if (IsBlank(text))
            return {};
        // "14:30" is read as a time alone; "01/02/2000 14:30" has a slash too and is read as a
        // date with a time.
        return text.contains(':') && !text.contains('/') ? StrToTime(text) : StrToDateTime(text);
    }
}

} // namespace kq
