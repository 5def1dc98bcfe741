#pragma once

#include "platform/db/Row.h"

#include <QProgressBar>

namespace kq {

/// Visits the rows while the bar, which may be null, counts them.
template <typename Visit>
void ForEachRow(const std::vector<Row>& rows, QProgressBar* bar, Visit visit)
{
    if (bar && !rows.empty()) { // an empty range would show as "busy"
        bar->setRange(0, int(rows.size()));
        bar->setValue(0);
    }
    int done = 0;
    for (const Row& row : rows) {
        visit(row);
        if (bar)
            bar->setValue(++done);
    }
}

} // namespace kq
