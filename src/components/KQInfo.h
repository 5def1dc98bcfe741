#pragma once

#include "platform/system/Workstation.h"

namespace kq {

/// This workstation, as it was when the object was made. What it does not tell is empty.
class TKQInfo {
public:
    QString GetComputerName() const { return station_.computerName; }
    QString GetIPAddress() const { return station_.ipAddress; }
    QString GetMAC() const { return station_.macAddress; }
    /// The account of the operating system, not the product's user.
    QString GetUserName() const { return station_.userName; }
    QString GetWindowsVersion() const { return station_.systemVersion; }

private:
    Workstation station_ = Workstation::current();
};

} // namespace kq
