#include "platform/system/Clock.h"

#include <QDateTime>

#include <ctime>

namespace kq {
namespace {
Clock* replacement = nullptr;
}

TDateTime Clock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    return TDateTime(local.date(), local.time());
}

bool Clock::set(TDateTime localTime)
{
    const QDateTime moment(localTime.date(), localTime.time());
    const timespec time{.tv_sec = moment.toSecsSinceEpoch(), .tv_nsec = moment.time().msec() * 1'000'000L};
    return moment.isValid() && clock_settime(CLOCK_REALTIME, &time) == 0;
}

Clock& Clock::current()
{
    static Clock real;
    return replacement ? *replacement : real;
}

void Clock::replace(Clock* clock)
{
    replacement = clock;
}

} // namespace kq
