/*
 * Sorts the stored error number into cases a caller can react to: duplicate key, conflict with
 * another transaction, lost connection. Each test is a list lookup, so the default 0, which is in
 * no list, answers false to all three.
 */
#include "platform/db/DatabaseError.h"

#include <ibase.h>

#include <algorithm>

namespace kq {
namespace {

bool isOneOf(long code, std::initializer_list<long> codes)
{
    return std::ranges::count(codes, code) > 0;
}

} // namespace

bool EDatabaseError::isDuplicateKey() const
{
    return isOneOf(errorCode_, {isc_unique_key_violation, isc_no_dup});
}

bool EDatabaseError::isConflict() const
{
    return isOneOf(errorCode_, {isc_deadlock, isc_update_conflict, isc_lock_conflict, isc_lock_timeout});
}

bool EDatabaseError::isConnectionLost() const
{
    return isOneOf(errorCode_, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                                isc_shutdown, isc_att_shutdown, isc_bad_db_handle});
}

} // namespace kq
