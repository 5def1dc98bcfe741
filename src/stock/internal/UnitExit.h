#pragma once

#include "platform/core/DateTime.h"

namespace kq {

/// One physical unit leaving a sub-stock.
struct UnitExit {
    int barcode = 0;
    int product = 0;
    int transaction = 0;
    int subStock = 0;
    TDateTime date; ///< Its time of day is dropped.
    QString movementCode;
};

/// The INSERT of its movement line, unconfirmed and without a value.
QString InsertStatementOf(const UnitExit& exit);

} // namespace kq
