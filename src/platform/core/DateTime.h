#pragma once

#include <QDate>
#include <QTime>
#include <QVariant>

#include <compare>
#include <optional>

namespace kq {

/// A date and time of day without time zone. The default value, 30/12/1899 00:00, means "not filled in";
/// a time without a date is a moment of that day.
class TDateTime {
public:
    /// Firebird's resolution.
    static constexpr qint64 TicksPerSecond = 10'000;
    static constexpr qint64 TicksPerDay = 86'400 * TicksPerSecond;

    constexpr TDateTime() = default;
    explicit TDateTime(QDate date, QTime time = QTime(0, 0));
    static TDateTime fromTicks(qint64 ticks);

    qint64 ticks() const { return ticks_; }
    QDate date() const;
    QTime time() const;
    int year() const { return date().year(); }
    int month() const { return date().month(); }
    int day() const { return date().day(); }

    TDateTime datePart() const { return fromTicks(ticks_ - timePart().ticks_); }
    TDateTime timePart() const { return fromTicks((ticks_ % TicksPerDay + TicksPerDay) % TicksPerDay); }

    /// Any date of 1899 counts as not filled in.
    bool isEmpty() const { return year() == 1899; }

    TDateTime addSeconds(qint64 seconds) const { return fromTicks(ticks_ + seconds * TicksPerSecond); }
    TDateTime addDays(qint64 days) const { return fromTicks(ticks_ + days * TicksPerDay); }
    TDateTime addMonths(int months) const { return TDateTime(date().addMonths(months), time()); }

    /// The difference in days, the time of day being the fraction.
    double operator-(TDateTime earlier) const { return double(ticks_ - earlier.ticks_) / TicksPerDay; }
    auto operator<=>(const TDateTime&) const = default;

    operator QVariant() const;

private:
    qint64 ticks_ = 0;
};

using TDate = TDateTime;
using TTime = TDateTime;

// These three throw EConvertError for a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second = 0, int millisecond = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second = 0);

/// "Janeiro" for 1.
QString MonthName(int month);

/// Pattern letters, in either case: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, zzz. Right after an
/// hour, m means minutes. Quoted text is copied. Names of days and months are Portuguese, in lower case.
QString FormatDateTime(const QString& pattern, TDateTime value);
QString DateToStr(TDateTime value);
/// dd/mm/yyyy, followed by hh:mm:ss unless it is midnight.
QString DateTimeToStr(TDateTime value);

// Dates are read as d/m/yyyy or d/m/yy, times as h:mm[:ss[.zzz]].
std::optional<TDateTime> TryStrToDate(const QString& text);
std::optional<TDateTime> TryStrToTime(const QString& text);
/// A date, optionally followed by a time.
std::optional<TDateTime> TryStrToDateTime(const QString& text);

// The same, throwing EConvertError.
TDateTime StrToDate(const QString& text);
TDateTime StrToTime(const QString& text);
TDateTime StrToDateTime(const QString& text);

} // namespace kq

Q_DECLARE_TYPEINFO(kq::TDateTime, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(kq::TDateTime)
