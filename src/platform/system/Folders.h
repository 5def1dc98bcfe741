#pragma once

#include <QString>

namespace kq {

/// The standard folder that Windows knows by this CSIDL number, or its nearest equivalent; "" when there is none.
QString SpecialFolder(int csidl);

/// Where the system keeps its shared libraries.
QString SystemFolder();

} // namespace kq
