/*
 * Adds a page's sheet to the window's page control, adapts it to packages, and gives the pages two
 * small helpers.
 */
#include "billing/windows/internal/InsurerPage.h"

namespace kq {

void InsurerPage::addSheet(const QString& name, const QString& caption, QLayout* content)
{
    sheet = form.PageCtrlPrincipal->AddPage(name, caption, content);
}

void InsurerPage::showPackageLayout(bool packages)
{
    for (QWidget* control : disabledForPackages)
        control->setEnabled(!packages);

    QTabWidget* pages = form.PageCtrlPrincipal;
    const int index = pages->indexOf(sheet);
    // A tab needs changing only when its visibility equals `packages`: visible while packages is
    // true, it gets hidden; hidden while false, it gets shown again.
    if (!hiddenForPackages || pages->isTabVisible(index) != packages)
        return;
    if (pages->currentIndex() == index)
        pages->setCurrentIndex(0); // Qt would show the next page, which may be about to be hidden too
    pages->setTabVisible(index, !packages);
}

void DefaultToFullPercentage(TField& percentage)
{
    if (percentage.AsFloat() == 0)
        percentage.setValue(100);
}

TPopupMenu* NewGridMenu(TKQDBGrid* grid, const QString& name)
{
    auto* menu = new TPopupMenu(grid, name);
    menu->attachTo(grid);
    // Decided at each opening, since the rows may have changed since the last one.
    menu->OnPopup = [menu, grid] {
        for (QAction* entry : menu->actions())
            entry->setEnabled(!grid->DataSet()->IsEmpty());
    };
    return menu;
}

} // namespace kq
