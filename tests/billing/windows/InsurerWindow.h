/*
 * Fixture that works the insurer window through its controls' object names, sending real clicks
 * and keys so that the window reacts as it would to a user. The helpers build on find, which turns
 * a name into a control, and on window, which openWindow or choose must set before any other
 * helper is used.
 */
#pragma once

#include "billing/windows/uConfiguraConvenio.h"
#include "components/KQComboBox.h"
#include "components/KQSearchWindow.h"
#include "support/Windows.h"

#include <QTabBar>
#include <QTest>

namespace kq::test {

/// The insurer window on the sample hospital, where insurer 8 is complete, 6 bills by package and 9 is not set up.
class InsurerWindowTest : public SampleWindowTest {
protected:
    void openWindow() { window = open<TfrmConfiguraConvenio>(); }

    // Opens the window only if there is none, then types the code and Enter, so a second call
    // changes the insurer within the same window.
    void choose(int insurer)
    {
        if (!window)
            openWindow();
        Fill(window->KQLkpCD_CONVENIO, Format("%d\n", insurer));
    }

    // Matches the type as well as the name. It throws instead of returning null, so a wrong name
    // is reported by name and the callers can use the result unchecked.
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            throw Exception("The window has no " + name);
        return found;
    }

    // Clicks the middle of the tab instead of setting the index, then lets pending events run
    // before checking the page.
    void turnTo(const QString& page)
    {
        QTabBar* tabs = window->PageCtrlPrincipal->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(window->PageCtrlPrincipal->indexOf(find(page))).center());
        Settle();
        EXPECT_EQ(shownPage(), page);
    }

    QString shownPage() const { return window->PageCtrlPrincipal->currentWidget()->objectName(); }
    void fill(const QString& control, const QString& text) { Fill(find(control), text); }
    void click(const QString& control) { Click(find(control)); }
    QString text(const QString& edit) const { return find<TKQEdit>(edit)->Text(); }
    bool checked(const QString& box) const { return find<QCheckBox>(box)->isChecked(); }
    void save() { Click(window->btnGravar); }

    /// Gives the insurer the sample's seven tables.
    void fillTables()
    {
        int table = 0;
        // The order gives the codes: DIARIA gets 1, TAXA 2 and so on up to OUTROS with 7.
        for (const QString kind : {"DIARIA", "TAXA", "MATERIAIS", "MEDICAMENTOS", "SADT", "HONORARIOS", "OUTROS"})
            fill("KQLkpCD_TB_" + kind, Format("%d\n", ++table));
    }

    /// F6, then these keys in the search window.
    void search(const QString& keys)
    {
        // Must be in place before F6 is pressed, because the keys are typed while the search
        // window is open.
        const auto driver = WhenModal<TKQSearchWindow>([&](auto&) { Type(keys); });
        Press(Qt::Key_F6);
    }

    /// What a grid shows, each row joined by "|".
    QStringList listed(const QString& grid) const
    {
        // Reads the displayed text, so numbers come formatted, such as "150,00".
        const QAbstractItemModel* model = find<TKQDBGrid>(grid)->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            lines << cells.join('|');
        }
        return lines;
    }

    /// Opens the grid's menu on that row, counted from 0, and clicks the entry.
    void fromMenu(const QString& grid, int row, const QString& entry)
    {
        auto* view = find<TKQDBGrid>(grid);
        // Makes the row current, since the menu opened by the keyboard acts on the current row.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
        Press(Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = view->findChild<QMenu*>();
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(menu->isVisible());
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Closed in either case, as an entry that is disabled or not found triggers nothing.
        menu->close();
        Settle();
    }

    // Becomes null by itself when the window is destroyed, which is what choose() checks.
    QPointer<TfrmConfiguraConvenio> window;
};

} // namespace kq::test
