#pragma once

#include <QList>

namespace kq {

/// A list of codes.
class TKQIntList : public QList<qint64> {
public:
    using QList::QList;

    void Add(qint64 value) { append(value); }
    /// 0 beyond the ends.
    qint64 Get(int Index) const { return value(Index); }
    int GetCount() const { return int(size()); }
};

} // namespace kq
