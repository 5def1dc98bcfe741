/*
 * Stores a moment as one signed count of ticks from 30/12/1899 and converts it to and from
 * calendar fields and Brazilian text. Splitting goes through datePart and timePart, which keep the
 * time of day positive even before day zero. The Try functions report bad text as an empty
 * optional, and the throwing ones wrap them, so the parsing rules stand in one place. Formatting
 * walks a pattern run by run and asks patternField for each piece.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <QLocale>
#include <QRegularExpression>

namespace kq {
namespace {

constexpr qint64 JulianDayZero = 2'415'019; // 30/12/1899
constexpr qint64 TicksPerMillisecond = TDateTime::TicksPerSecond / 1000;

// Built on first use and independent of the system's language.
const QLocale& brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString padded(int number, qsizetype width)
{
    return QString::number(number).rightJustified(width, '0');
}

/// What a run of one pattern letter stands for; nothing when the letter has no meaning.
std::optional<QString> patternField(char16_t letter, qsizetype run, QDate date, QTime time)
{
    // For fields of one or two digits a longer run counts as two, so "hhh" prints like "hh".
    const qsizetype width = std::min<qsizetype>(run, 2);
    switch (letter) {
    case 'y': return run <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
    // A run of three cuts the name to three letters; 99 is longer than any name and keeps it
    // whole.
    case 'm': return run <= 2 ? padded(date.month(), width) : MonthName(date.month()).toLower().left(run == 3 ? 3 : 99);
    case 'd': return run <= 2 ? padded(date.day(), width) : brazil().dayName(date.dayOfWeek()).left(run == 3 ? 3 : 99);
    case 'h': return padded(time.hour(), width);
    case 'n': return padded(time.minute(), width);
    case 's': return padded(time.second(), width);
    case 'z': return padded(time.msec(), run == 1 ? 1 : 3);
    default: return std::nullopt;
    }
}

TDateTime orThrow(std::optional<TDateTime> value, const char* complaint, const QString& text)
{
    if (!value)
        throw EConvertError(Format(complaint, text));
    return *value;
}

} // namespace

// An invalid date counts as day zero, which is how a time alone is stored. 01/01/1900 06:00 is 2
// days of 864000000 ticks plus 21600000 ms of 10 ticks each.
TDateTime::TDateTime(QDate date, QTime time)
    : ticks_((date.isValid() ? date.toJulianDay() - JulianDayZero : 0) * TicksPerDay +
             time.msecsSinceStartOfDay() * TicksPerMillisecond)
{
}

// Takes the count as it is, including tenths of a millisecond, which QTime cannot hold.
TDateTime TDateTime::fromTicks(qint64 ticks)
{
    TDateTime value;
    value.ticks_ = ticks;
    return value;
}

QDate TDateTime::date() const
{
    // datePart first goes back to midnight, because plain division would round towards zero. Six
    // hours before day zero is -216000000 ticks: the time part is 18:00, the date part -864000000,
    // and the day 29/12/1899.
    return QDate::fromJulianDay(JulianDayZero + datePart().ticks_ / TicksPerDay);
}

QTime TDateTime::time() const
{
    // Tenths of a millisecond are dropped.
    return QTime::fromMSecsSinceStartOfDay(int(timePart().ticks_ / TicksPerMillisecond));
}

TDateTime::operator QVariant() const
{
    return QVariant::fromValue(*this);
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        throw EConvertError(Format("%.2d/%.2d/%.4d não é uma data válida", day, month, year));
    return TDateTime(QDate(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    // Hour 24 throws here, although Validators::IsHoraValida accepts 24:00.
    if (!QTime::isValid(hour, minute, second, millisecond))
        throw EConvertError(Format("%.2d:%.2d:%.2d não é uma hora válida", hour, minute, second));
    return TDateTime(QDate(), QTime(hour, minute, second, millisecond));
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return TDateTime(EncodeDate(year, month, day).date(), EncodeTime(hour, minute, second).time());
}

QString MonthName(int month)
{
    static const QStringList names{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // A month outside 1 to 12 gives an empty text, since value() checks the index.
    return names.value(month - 1);
}

QString FormatDateTime(const QString& pattern, TDateTime value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString text;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar first = pattern[i];
        if (first == '\'' || first == '"') {
            const qsizetype close = pattern.indexOf(first, i + 1);
            // A quote that is never closed copies the rest of the pattern.
            const qsizetype end = close < 0 ? pattern.size() : close;
            text += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == first.toLower())
            ++run;
        // In "hh:mm" the mm becomes minutes; in "dd/mm/yyyy" it stays the month.
        const char16_t letter = first.toLower() == 'm' && afterHour ? u'n' : first.toLower().unicode();
        const std::optional<QString> field = patternField(letter, run, date, time);
        text += field ? *field : pattern.mid(i, run);
        // Separators leave the flag alone, so the colon in "hh:mm" does not break the link, while
        // the next field after the hour clears it.
        if (field)
            afterHour = letter == 'h';
        i += run;
    }
    return text;
}

QString DateToStr(TDateTime value)
{
    return FormatDateTime("dd/mm/yyyy", value);
}

QString DateTimeToStr(TDateTime value)
{
    // Milliseconds are not shown, but they do make the time appear: half a second after midnight
    // prints 00:00:00.
    return value == value.datePart() ? DateToStr(value) : FormatDateTime("dd/mm/yyyy hh:nn:ss", value);
}

std::optional<TDateTime> TryStrToDate(const QString& text)
{
    static const QRegularExpression shape(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})\s*$)");
    const QRegularExpressionMatch match = shape.match(text);
    int year = match.captured(3).toInt();
    // Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950. A four-digit year stays as
    // typed.
    if (match.capturedLength(3) == 2)
        year += year < 50 ? 2000 : 1900;
    // Text that does not match leaves all three numbers 0, which is no valid date, so no separate
    // test is needed.
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    return date.isValid() ? std::optional(TDateTime(date)) : std::nullopt;
}

std::optional<TDateTime> TryStrToTime(const QString& text)
{
    static const QRegularExpression shape(R"(^\s*(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:[.,:](\d{1,3}))?)?\s*$)");
    const QRegularExpressionMatch match = shape.match(text);
    // The fraction is filled on the right, so ".5" means 500 ms and ".05" means 50 ms.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                     match.captured(4).leftJustified(3, '0').toInt());
    // Unlike in TryStrToDate, the match must be tested, because text that fails it would read as a
    // valid 00:00.
    return match.hasMatch() && time.isValid() ? std::optional(TDateTime(QDate(), time)) : std::nullopt;
}

std::optional<TDateTime> TryStrToDateTime(const QString& text)
{
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    const auto date = TryStrToDate(parts.value(0));
    // A date alone means midnight. For empty text value() supplies empty parts, and the date test
    // below rejects them.
    const auto time = parts.size() == 1 ? TDateTime() : TryStrToTime(parts.value(1));
    if (!date || !time || parts.size() > 2)
        return std::nullopt;
    return TDateTime(date->date(), time->time());
}

TDateTime StrToDate(const QString& text)
{
    return orThrow(TryStrToDate(text), "'%s' não é uma data válida", text);
}

TDateTime StrToTime(const QString& text)
{
    return orThrow(TryStrToTime(text), "'%s' não é uma hora válida", text);
}

TDateTime StrToDateTime(const QString& text)
{
    return orThrow(TryStrToDateTime(text), "'%s' não é uma data e hora válida", text);
}

} // namespace kq
