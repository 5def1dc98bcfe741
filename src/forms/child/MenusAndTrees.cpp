#include "forms/child/MenusAndTrees.h"

#include "platform/core/Text.h"

#include <QMenu>
#include <QTreeWidget>

namespace kq {
namespace {

QTreeWidgetItem* firstNode(QTreeWidget* tree, bool reveal, const std::function<bool(const QTreeWidgetItem&)>& wanted)
{
    QTreeWidgetItemIterator node(tree);
    while (*node && !wanted(**node))
        ++node;
    if (*node && reveal)
        tree->scrollToItem(*node);
    return *node;
}

} // namespace

void MenusAndTrees::SetStatusItensMenu(QMenu* Menu, bool Enabled)
{
    for (QAction* item : Menu->actions())
        SetStatusItemMenu(item, Enabled);
}

void MenusAndTrees::SetStatusItemMenu(QAction* Item, bool Enabled)
{
    if (QMenu* subMenu = Item->menu(); subMenu && !subMenu->actions().isEmpty())
        SetStatusItensMenu(subMenu, Enabled);
    else
        Item->setEnabled(Enabled);
}

QTreeWidgetItem* MenusAndTrees::GetNodeByAbsoluteIndex(QTreeWidget* ATree, int AbsoluteIndex, bool AVisible)
{
    int index = 0;
    return firstNode(ATree, AVisible, [&](const QTreeWidgetItem&) { return index++ == AbsoluteIndex; });
}

QTreeWidgetItem* MenusAndTrees::GetNodeByText(QTreeWidget* ATree, const QString& AValue, bool AVisible,
                                              bool AValueExactly)
{
    return firstNode(ATree, AVisible, [&](const QTreeWidgetItem& node) {
        return AValueExactly ? SameText(node.text(0), AValue) : node.text(0).contains(AValue, Qt::CaseInsensitive);
    });
}

} // namespace kq
