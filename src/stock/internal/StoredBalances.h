#pragma once

namespace kq {

/// Stores the product's balance at the end of every month up to the one before the current month, from where what is
/// stored ends or a later change took it, so that the positions and prices read next walk that month at most. Another
/// workstation that is storing the same product is waited for, after which the work is done.
void StoreMonthBalances(int product);

} // namespace kq
