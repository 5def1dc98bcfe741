/*
 * Edits one row of an insurer's table above a grid of that insurer's rows, as a GridPageDesign
 * describes. The constructor makes the two datasets and the key lookup; the descendant then calls
 * layOut, which builds the grid and the sheet. `loaded_` remembers the insurer and key that the
 * row dataset holds, so leaving the key, the menu, saving and deleting can all call loadRow
 * without losing typed values. A successful save or delete ends in rowWritten, which blanks the
 * row and reopens the list.
 */
#include "billing/windows/internal/GridPage.h"

#include "platform/core/Format.h"
#include "platform/ui/Hourglass.h"

namespace kq {
namespace {

// Puts the insurer's parameter before the key's, the order in which loadRow passes its values.
// With CD_TISS as key field the condition reads CD_CONVENIO = :CD_CONVENIO AND CD_TISS = :CD_TISS.
QString rowCommandOf(const GridPageDesign& design)
{
    return Format("SELECT * FROM %s WHERE %s = :%s AND %s = :%s", design.table, design.insurerColumn,
                  design.insurerColumn, design.key.field, design.key.field);
}

} // namespace

GridPage::GridPage(TfrmConfiguraConvenio& window, const GridPageDesign& design, TKQSearch* search)
    : InsurerPage(window), row(new TKQDataSet(&form, design.row, rowCommandOf(design))),
      list(new TKQDataSet(&form, design.list, design.listSql)),
      key(NewLookup(row, design.key, search, [this] { keyFound(); })), focusedByEditar(key), design_(design)
{
    hiddenForPackages = true;
    key->OnExit = [this] { loadRow(); };
    // Both datasets get the same formats, so each field named in twoDecimals or threeDecimals has
    // to be in the row's table and in the list's SQL.
    row->AfterOpen = list->AfterOpen = [this](TDataSet& rows) {
        SetDisplayFormat(rows, design_.twoDecimals, "#,0.00");
        SetDisplayFormat(rows, design_.threeDecimals, "#,0.000");
    };
    row->OnNewRecord = [this](TDataSet&) {
        for (const TParam& column : design_.defaults)
            row->FieldByName(column.Name).setValue(column.Value);
    };
    list->BeforeClose = GridOperations::LimpaIndiceDataset;
}

void GridPage::layOut(const LayoutItems& values)
{
    auto* grid = new TKQDBGrid(&form, design_.grid);
    grid->bind(list, design_.columns);
    grid->OnTitleClick = [](const TColumn& column) { GridOperations::SortItensDBGrid(column); };
    fillMenu(*NewGridMenu(grid, design_.menu));

    QHBoxLayout* line = HBox(values);
    line->addLayout(newButtons());
    addSheet(design_.sheet, design_.caption, VBox({key, line, grid}));
    sheet->OnShow = [this] {
        AtualizaGrid(true);
        SetFocus(key);
    };
    sheet->OnExit = [this] { AtualizaGrid(false); };
}

QLayout* GridPage::newButtons()
{
    QHBoxLayout* buttons = HBox({});
    const auto add = [&](const QString& name, const QString& caption, TImage image, void (GridPage::*work)()) {
        auto* button = new TBitBtn(&form, name, caption, image);
        button->OnClick = [this, button, work] {
            const Hourglass busy(button);
            (this->*work)();
        };
        buttons->addWidget(button, 0, Qt::AlignBottom);
    };
    add(design_.saveButton, "Gravar", TImage::Save, &GridPage::saveRow);
    if (!design_.deleteButton.isEmpty())
        add(design_.deleteButton, "Excluir", TImage::Delete, &GridPage::deleteRow);
    return buttons;
}

void GridPage::fillMenu(TPopupMenu& menu)
{
    const auto edit = [this] {
        loadListedRow();
        SetFocus(focusedByEditar);
    };
    const auto remove = [this] {
        loadListedRow();
        deleteRow();
    };
    menu.AddItem("Editar", edit, TImage::Edit);
    menu.AddItem("Excluir", remove, TImage::Delete);
}

void GridPage::clear()
{
    startBlankRow();
    AtualizaGrid(false);
}

void GridPage::AtualizaGrid(bool open)
{
    list->Close();
    // Without an insurer the list stays closed, and the grid with it.
    if (!open || form.insurer() < 1)
        return;
    list->Params()[0].Value = form.insurer();
    list->Open();
}

void GridPage::startBlankRow()
{
    loaded_.clear();
    DataSetOperations::AppendTabelas({row});
    key->ClearResult(); // only this one: the insurer and its tables keep showing their names
    rowLoaded();
}

void GridPage::loadRow()
{
    // With insurer 7 and key 3 loaded, leaving the key again returns here and keeps what was
    // typed. Emptying the key after that still goes on, because `loaded_` is not empty.
    const QVariantList wanted{form.insurer(), key->Value()};
    if (wanted == loaded_ || (loaded_.isEmpty() && wanted.last().isNull()))
        return;
    // Emptied first, so that if the next call throws, the same key is tried again.
    loaded_.clear();
    DataSetOperations::SetaEstadoRegistro(*row, wanted);
    loaded_ = wanted;
    rowLoaded();
    key->FindRecord();
}

void GridPage::loadListedRow()
{
    key->setValue(list->FieldByName(design_.key.field).Value());
    loadRow();
}

void GridPage::saveRow()
{
    if (!form.requireInsurer())
        return;
    loadRow(); // or a key typed over the loaded one would rename that row
    // Follows loadRow, so a descendant writes its values into the row that is really saved.
    beforeSave();
    if (form.GravarRegistro(*row))
        rowWritten();
}

void GridPage::deleteRow()
{
    if (!form.requireInsurer())
        return;
    loadRow();
    if (form.DeletarRegistro(*row))
        rowWritten();
}

void GridPage::rowWritten()
{
    startBlankRow();
    AtualizaGrid(true);
    SetFocus(key);
}

} // namespace kq
