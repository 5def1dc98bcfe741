#include "components/KQSearchWindow.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace kq {
namespace {

/// Upper case without accents, so that JOAO finds João.
QString folded(QString text)
{
    for (QChar& character : text) {
        if (character.unicode() > 127 && character.decompositionTag() == QChar::Canonical)
            character = character.decomposition().front();
        character = character.toUpper();
    }
    return std::move(text).trimmed();
}

} // namespace

TKQSearchWindow::TKQSearchWindow(QWidget* owner, const TKQSearch& search)
    : TForm(owner, "frmPesquisa"), search_(search), count_(new QLabel)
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

    rows_->OnFilterRecord = [this](TDataSet&, bool& accept) { accept = matches(); };
    KQEdtTexto->OnChange = KQComboBxCondicao->OnChange = [this] { list(); };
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

void TKQSearchWindow::FormCreate()
{
    const QString sql =
        IsBlank(search_.SqlOfSearch) ? "SELECT * FROM " + SqlIdentifier(search_.TableSearch) : search_.SqlOfSearch;
    rows_->setCommandText(search_.DisplayOptions == sdOnlyActive ? search_.selectingActiveField(sql) : sql);
    if (search_.GetParams)
        search_.GetParams(rows_->Params());

    KQDBGrdRegistros->bind(rows_, columnsToShow());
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

bool TKQSearchWindow::matches() const
{
    if (search_.DisplayOptions == sdOnlyActive && !search_.isActiveRecord(*rows_))
        return false;
    if (wanted_.isEmpty())
        return true;
    const QString text = folded(rows_->FieldByName(searchedColumn().FieldName).DisplayText());
    switch (TSearchCondition(KQComboBxCondicao->ItemIndex())) {
    case scEquals: return text == wanted_;
    case scContains: return text.contains(wanted_);
    default: return text.startsWith(wanted_);
    }
}

void TKQSearchWindow::list()
{
    wanted_ = folded(KQEdtTexto->Text());
    rows_->setFiltered(true);
    if (!rows_->Active()) {
        const Hourglass busy;
        rows_->Open();
    }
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
