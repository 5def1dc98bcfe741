#pragma once

#include <QString>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace kq {

class MenusAndTrees {
public:
    // Items that open a sub-menu stay as they are; the items in it are set.
    static void SetStatusItensMenu(QMenu* Menu, bool Enabled);
    static void SetStatusItemMenu(QAction* Item, bool Enabled);

    // Nodes are walked depth first; null when there is none. `AVisible` expands the parents and scrolls to the node.
    static QTreeWidgetItem* GetNodeByAbsoluteIndex(QTreeWidget* ATree, int AbsoluteIndex, bool AVisible);
    /// The first whose text contains, or equals, the value without regard to case.
    static QTreeWidgetItem* GetNodeByText(QTreeWidget* ATree, const QString& AValue, bool AVisible, bool AValueExactly);
};

} // namespace kq
