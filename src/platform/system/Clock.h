#pragma once

#include "platform/core/DateTime.h"

namespace kq {

/// The workstation's clock. Everything reads the time through Now() and Today(), so that a test can fix it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual TDateTime now() const;
    /// False when the system refuses, as it does for an ordinary user.
    virtual bool set(TDateTime localTime);

    static Clock& current();
    /// Null brings back the real clock. The caller keeps the replacement alive.
    static void replace(Clock* clock);
};

inline TDateTime Now()
{
    return Clock::current().now();
}

inline TDateTime Today()
{
    return Now().datePart();
}

} // namespace kq
