#include "components/KQSearchWindow.h"

#include "components/internal/SearchIndex.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace kq {

TKQSearchWindow::TKQSearchWindow(QWidget* owner, const TKQSearch& search)
    : TForm(owner, "frmPesquisa"), search_(search), count_(new QLabel), index_(std::make_unique<SearchIndex>())
{
    setCaption(search.CaptionSarch);
    setClientSize(520, 340);
    Position = poDesktopCenter;
    KeyPreview = true;
    KQEdtTexto->setCharCase(ecUpperCase);
    KQComboBxCondicao->setItems({"Começa com", "Igual a", "Contém"});
    KQComboBxCondicao->setItemIndex(int(search.StartCondition));
    setLayout(VBox({HBox({KQEdtTexto, KQComboBxCampo, KQComboBxCondicao}), KQDBGrdRegistros,
                    HBox({count_, Stretch, btnSelecionar, btnCancelar})}));

    rows_->OnFilterPlaces = [this](TDataSet&, bool Reordered) { return listedPlaces(Reordered); };
    KQEdtTexto->OnChange = [this] {
        // The edit's upper-casing changes the text a second time, and a blank at its end changes nothing.
        if (rows_->Active() && SearchIndex::folded(KQEdtTexto->Text()) == wanted_)
            return rows_->First();
        list();
    };
    KQComboBxCondicao->OnChange = [this] { list(); };
    KQComboBxCampo->OnChange = [this] {
        sortBySearchedColumn();
        list();
    };
    KQDBGrdRegistros->OnTitleClick = [this](const TColumn& column) {
        if (const TField* field = column.Field())
            ToggleSortOrder(*rows_, *field);
    };
    KQDBGrdRegistros->OnDblClick = btnSelecionar->OnClick = [this] { choose(); };
    btnCancelar->OnClick = [this] { Close(); };
}

TKQSearchWindow::~TKQSearchWindow() = default;

void TKQSearchWindow::FormCreate()
{
    const QString sql =
        IsBlank(search_.SqlOfSearch) ? "SELECT * FROM " + SqlIdentifier(search_.TableSearch) : search_.SqlOfSearch;
    written_ = search_.DisplayOptions == sdOnlyActive ? search_.selectingActiveField(sql) : sql;
    rows_->setCommandText(written_);
    if (search_.GetParams)
        search_.GetParams(rows_->Params());
    const std::vector<TColumn> columns = columnsToShow();
    const TParams params = rows_->Params();
    rows_->setCommandText(narrowed(written_, columns));
    rows_->Params() = params; // the same markers in the same order

    KQDBGrdRegistros->bind(rows_, columns);
    QStringList titles;
    int start = 0;
    for (const TColumn& column : KQDBGrdRegistros->Columns()) {
        if (SameText(column.FieldName, search_.FieldStartSearch))
            start = int(titles.size());
        titles << column.Title;
    }
    KQComboBxCampo->setItems(titles);
    KQComboBxCampo->setItemIndex(start);
    sortBySearchedColumn();
    if (search_.StartOpened)
        list();
    else
        count_->setText("Digite o texto, ou tecle Enter para listar tudo");
}

std::vector<TColumn> TKQSearchWindow::columnsToShow()
{
    QStringList names = search_.FieldsShow;
    if (names.isEmpty()) {
        rows_->Open();
        for (const TField* field : rows_->Fields())
            names << field->FieldName();
        rows_->Close();
    }
    std::vector<TColumn> columns;
    for (int i = 0; i < names.size(); ++i)
        columns.push_back({names[i], search_.CaptionsFieldShow.value(i, names[i]), search_.LenFields.value(i, 100)});
    return columns;
}

/// Only the columns that the window uses, which on a wide table is most of the reading and of the memory.
QString TKQSearchWindow::narrowed(const QString& sql, const std::vector<TColumn>& columns) const
{
    if (search_.FieldsShow.isEmpty())
        return sql;
    QStringList wanted;
    for (const TColumn& column : columns)
        wanted << column.FieldName;
    wanted << search_.FieldResult;
    if (search_.DisplayOptions == sdOnlyActive)
        wanted << search_.ActiveRecordField.section('.', -1);
    QStringList names;
    for (const QString& name : wanted) {
        if (IsBlank(name) || names.contains(name.trimmed(), Qt::CaseInsensitive))
            continue;
        try {
            names << SqlIdentifier(name);
        } catch (const EDatabaseError&) {
            return sql; // not a name that can be selected from outside
        }
    }
    return "SELECT " + names.join(", ") + " FROM (" + sql + "\n)"; // past a comment that ends the query
}

void TKQSearchWindow::open()
{
    const Hourglass busy;
    try {
        rows_->Open();
    } catch (const EDatabaseError&) {
        if (rows_->CommandText() == written_)
            throw;
        // A query whose columns cannot be picked by name from outside (a join that repeats a name, an expression
        // without one) is read as it is written.
        const TParams params = rows_->Params();
        rows_->setCommandText(written_);
        rows_->Params() = params;
        rows_->Open();
    }
}

const TColumn& TKQSearchWindow::searchedColumn() const
{
    return KQDBGrdRegistros->Columns()[KQComboBxCampo->ItemIndex()];
}

void TKQSearchWindow::sortBySearchedColumn()
{
    const QString& name = searchedColumn().FieldName;
    rows_->AddIndex({name, {name}});
    rows_->setIndexName(name);
}

TDataSet::Places TKQSearchWindow::listedPlaces(bool reordered)
{
    const QString& name = searchedColumn().FieldName;
    if (reordered || !SameText(name, indexed_)) {
        index_->clear();
        // Without a text to look for, a column that the query lacks is not an error.
        const TField* field = wanted_.isEmpty() ? rows_->FindField(name) : &rows_->FieldByName(name);
        const TField* active = search_.DisplayOptions == sdOnlyActive ? search_.activeRecordField(*rows_) : nullptr;
        index_->reserve(rows_->CountInOrder());
        for (int place = 0; place < rows_->CountInOrder(); ++place) {
            const bool listed = !active || search_.isActiveValue(*active, rows_->ValueInOrder(place, *active));
            index_->add(listed && field ? SearchIndex::folded(field->displayTextOf(rows_->ValueInOrder(place, *field)))
                                        : QString(),
                        listed);
        }
        index_->finish();
        indexed_ = field ? name : QString();
    }
    return index_->find(wanted_, TSearchCondition(KQComboBxCondicao->ItemIndex()));
}

void TKQSearchWindow::list()
{
    wanted_ = SearchIndex::folded(KQEdtTexto->Text());
    rows_->setFiltered(true);
    if (!rows_->Active())
        open();
    count_->setText(Format(rows_->RecordCount() == 1 ? "%d registro" : "%d registros", rows_->RecordCount()));
}

void TKQSearchWindow::choose()
{
    if (!rows_->Active())
        return list();
    if (rows_->IsEmpty())
        return;
    const QString& firstShown = KQDBGrdRegistros->Columns().front().FieldName;
    choice_ = rows_->FieldByName(IsBlank(search_.FieldResult) ? firstShown : search_.FieldResult).Value();
    Close();
}

void TKQSearchWindow::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const bool typing = ActiveControl() == KQEdtTexto;
    const bool movesRow = Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_PageUp || Key == Qt::Key_PageDown;
    const bool clicksTitle = Shift == Qt::ControlModifier && Key >= Qt::Key_1 && Key <= Qt::Key_9;
    if (Key == Qt::Key_Escape) {
        Close();
    } else if (Key == Qt::Key_Return && (typing || ActiveControl() == KQDBGrdRegistros)) {
        choose();
    } else if (Key == Qt::Key_Return) {
        SetFocus(KQEdtTexto);
    } else if (typing && (movesRow || clicksTitle)) {
        QKeyEvent press(QEvent::KeyPress, Key, Shift);
        QCoreApplication::sendEvent(KQDBGrdRegistros, &press);
    } else {
        return;
    }
    Key = 0;
}

void TKQSearchWindow::FormClose(TCloseAction& Action)
{
    rows_->Close();
    Action = caFree;
}

} // namespace kq
