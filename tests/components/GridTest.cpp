/*
 * Opens a small form with a grid bound to a hand-filled data set and drives it with real clicks
 * and key presses, to check that the two follow each other. Listing builds the form and condenses
 * the grid's state into one string, so rows, selection and sorting are compared in a single
 * expectation. The tests act on one side, widget or data set, and read the effect on the other.
 * The last one swaps the three sample rows for 2,500, enough for the grid to show just a part of
 * them.
 */
#include "forms/uModeloMdiChild.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace kq::test {
namespace {

class Listing : public TfrmModeloMdiChild {
public:
    explicit Listing(QWidget* owner) : TfrmModeloMdiChild(owner)
    {
        rows->AddField("COD", ftInteger);
        rows->AddField("NOME", ftString, 20);
        rows->AddCalculatedField("DOBRO", ftInteger);
        rows->CreateDataSet();
        // Unsorted the codes read 10 9 100, by number 9 10 100, and as text they would read 10 100
        // 9, so a wrong comparison shows. By name they read 100 10 9, the same as by descending
        // code, which is why shown() adds the sorted column. The last row appended, 100, is the
        // current one.
        for (const Args& row : {Args{10, "Bia"}, Args{9, "Caio"}, Args{100, "Ana"}})
            rows->AppendRecord(row);
        grid->bind(rows, {{"COD", "Código", 60}, {"NOME", "Nome", 200}, {"DOBRO", "Dobro", 60}});
        grid->OnTitleClick = [](const TColumn& column) { SortItensDBGrid(column); };
        menu->AddItem("Excluir", [this] { rows->Delete(); });
        menu->attachTo(grid);
        setLayout(VBox({grid}));
    }

    /// The codes as shown, the selected one marked, then the sorted column and its direction.
    QString shown() const
    {
        // A closed data set leaves no rows and no sort indicator, so the result is then an empty
        // string.
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts << grid->model()->index(row, 0).data().toString() +
                         (grid->selectionModel()->isRowSelected(row) ? "*" : "");
        if (const QHeaderView* titles = grid->horizontalHeader(); titles->isSortIndicatorShown())
            texts << grid->Columns()[titles->sortIndicatorSection()].FieldName +
                         (titles->sortIndicatorOrder() == Qt::AscendingOrder ? "+" : "-");
        return texts.join(' ');
    }

    TKQDataSet* rows = new TKQDataSet(this);
    TKQDBGrid* grid = new TKQDBGrid(this, "grid");
    TPopupMenu* menu = new TPopupMenu(this, "menu");
};

using GridTest = WindowTest;

TEST_F(GridTest, TitlesSortAndRememberTheirDirection)
{
    Listing* list = open<Listing>();
    // DOBRO is calculated, so a click on its title changes nothing, neither before nor after a
    // sort. The last click returns to COD after NOME and finds it still descending, since the
    // direction is reversed when the column is already the sorted one.
    const std::pair<int, QString> clicks[] = {{2, "10 9 100*"},       {0, "9 10 100* COD+"},  {0, "100* 10 9 COD-"},
                                              {1, "100* 10 9 NOME+"}, {2, "100* 10 9 NOME+"}, {0, "100* 10 9 COD-"}};
    const QHeaderView* titles = list->grid->horizontalHeader();
    for (const auto& [column, expected] : clicks) {
        // The click lands 20 pixels inside the section, clear of the border that a header uses for
        // resizing.
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, {titles->sectionViewportPosition(column) + 20, 5});
        EXPECT_EQ(list->shown(), expected);
    }
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(list->shown(), "9 10 100* COD+");
    list->LimpaIndiceDataset(*list->rows);
    EXPECT_EQ(list->shown(), "10 9 100*");
}

TEST_F(GridTest, TheSelectedRowIsTheCurrentRecord)
{
    Listing* list = open<Listing>();
    Press(Qt::Key_Up);
    EXPECT_EQ(list->rows->FieldByName("NOME").AsString(), "Caio");
    list->rows->First();
    EXPECT_EQ(list->shown(), "10* 9 100");

    // Shift+F10 opens the popup menu, Down reaches its one item and Return runs it. That deletes
    // record 10, and the next one, 9, becomes current.
    Press(Qt::Key_F10, Qt::ShiftModifier);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(list->shown(), "9* 100");

    list->rows->Close();
    EXPECT_EQ(list->shown(), "");
    // The sorting shortcut must also do nothing when the data set is closed.
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(list->shown(), "");
}

TEST_F(GridTest, ManyRowsComeAsTheUserScrollsOrTheCurrentRecordGoesOn)
{
    Listing* list = open<Listing>();
    const QAbstractItemModel* shown = list->grid->model();
    const auto selected = [&] { return list->grid->currentIndex().siblingAtColumn(0).data().toInt(); };
    list->rows->EmptyDataSet();
    for (int code = 1; code <= 2'500; ++code)
        list->rows->AppendRecord({code, "Nome"});
    EXPECT_EQ(shown->rowCount(), 2'500); // appended one by one, each shown as it came
    EXPECT_EQ(selected(), 2'500);

    // Other rows, as a search's filter gives them, come a batch at a time.
    list->rows->First();
    list->rows->OnFilterRecord = [](TDataSet& rows, bool& accept) { accept = rows.FieldByName("COD").AsInteger() > 1; };
    list->rows->setFiltered(true);
    const int before = shown->rowCount();
    // 2,499 rows pass the filter. Were they all shown already, the steps below would prove nothing
    // about fetching more.
    ASSERT_LT(before, 2'499);
    EXPECT_EQ(selected(), 2);
    ToggleSortOrder(*list->rows, list->rows->FieldByName("NOME")); // the same rows in another order
    EXPECT_EQ(shown->rowCount(), before);

    list->rows->setRecNo(before); // the last row shown: the next key goes past it
    Press(Qt::Key_Down);
    EXPECT_EQ(list->rows->RecNo(), before + 1);
    const int after = shown->rowCount();
    EXPECT_GT(after, before);
    list->grid->verticalScrollBar()->setValue(list->grid->verticalScrollBar()->maximum());
    EXPECT_GT(shown->rowCount(), after);

    list->rows->setRecNo(2'400);
    EXPECT_EQ(selected(), list->rows->FieldByName("COD").AsInteger());
    list->rows->First();
    list->grid->setFocus();
    // Going to the last record must bring in the rows still outstanding, so that it has a row to
    // be selected in.
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(list->rows->RecNo(), 2'499);
    EXPECT_EQ(shown->rowCount(), 2'499);
    EXPECT_EQ(selected(), list->rows->FieldByName("COD").AsInteger());
}

} // namespace
} // namespace kq::test
