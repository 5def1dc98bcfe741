/*
 * Starts the database client through its master interface.
 */
#include "components/ClientLibraries.h"

#include "platform/db/internal/Client.h"

namespace kq {

void Create_FBCLIENT25()
{
    client::master();
}

} // namespace kq
