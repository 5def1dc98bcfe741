#pragma once

#include <QAction>

namespace kq {

/// A menu entry that works without connection or login. A child window with this `Tag` does not keep the program open.
inline constexpr int TagWithoutConnection = 9999;
/// A menu entry that only the support user sees.
inline constexpr int TagSupportOnly = -1;

inline int TagOf(const QAction* item)
{
    return item->property("Tag").toInt();
}

inline void SetTag(QAction* item, int tag)
{
    item->setProperty("Tag", tag);
}

} // namespace kq
