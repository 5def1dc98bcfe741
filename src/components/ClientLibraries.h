#pragma once

// The database libraries that a module program needs before it connects. The driver is part of this package and the
// client is the system's, so there is nothing to put beside the program: each call only starts the client up.
namespace kq {

void Create_FBCLIENT25();

inline void Create_DBEXPINT()
{
    Create_FBCLIENT25();
}

inline void Create_DBXFB()
{
    Create_FBCLIENT25();
}

} // namespace kq
