#pragma once

#include <QString>

#include <optional>

namespace kq {

/// Who and where this program is running. What the system does not tell is empty.
struct Workstation {
    QString computerName;
    QString ipAddress;
    QString macAddress;
    QString userName;
    QString systemVersion;

    static Workstation current();
    /// Nothing brings back the real identity.
    static void replace(std::optional<Workstation> identity);
};

} // namespace kq
