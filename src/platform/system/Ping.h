#pragma once

#include <QString>

#include <chrono>

namespace kq {

/// Sends one ICMP echo request over IPv4 and tells whether the reply came in time. Throws Exception when the name
/// is unknown or this user may not send such requests.
bool Ping(const QString& host, std::chrono::milliseconds timeout);

} // namespace kq
