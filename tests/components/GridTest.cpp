#include "forms/uModeloMdiChild.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

#include <QHeaderView>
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
    const std::pair<int, QString> clicks[] = {{2, "10 9 100*"},       {0, "9 10 100* COD+"},  {0, "100* 10 9 COD-"},
                                              {1, "100* 10 9 NOME+"}, {2, "100* 10 9 NOME+"}, {0, "100* 10 9 COD-"}};
    const QHeaderView* titles = list->grid->horizontalHeader();
    for (const auto& [column, expected] : clicks) {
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

    Press(Qt::Key_F10, Qt::ShiftModifier);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(list->shown(), "9* 100");

    list->rows->Close();
    EXPECT_EQ(list->shown(), "");
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(list->shown(), "");
}

} // namespace
} // namespace kq::test
