/*
 * Keeps an in-memory list of keys the user looks up and turns it into an SQL condition.
 * BitBtn1Click copies the lookup's key and description into ClientDataSet1, the popup menu deletes
 * the current row, and GetSQLCondition joins the keys that remain. A key lies in one of two
 * columns, and keyField_ names the one that the grid, the duplicate test and the condition use.
 * SetFrameEnabled(true) opens KQDataSet1 for the lookup, and CloseFrame closes both datasets.
 */
#include "reports/uFrameRegistrosSelecionados.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layouts.h"

namespace kq {
namespace {

constexpr int TextSize = 100;

} // namespace

// Members are built in the order of their declarations, so PopupActionBar1 has to stay declared
// above Excluir2, which is added to it here.
TFrameRegistrosSelecionados::TFrameRegistrosSelecionados(QWidget* owner, const QString& name)
    : TFrame(owner), PanelFrameRegistrosSelecionados(new QWidget(this)),
      KQLockup1(new TKQLockup(this, "KQLockup1", "Código:")), BitBtn1(new TBitBtn(this, "BitBtn1", "OK", TImage::Ok)),
      KQDBGrid1(new TKQDBGrid(this, "KQDBGrid1")), KQDataSet1(new TKQDataSet(this, "KQDataSet1")),
      KQSearch1(new TKQSearch(this, "KQSearch1")), ClientDataSet1(new TDataSet(this, "ClientDataSet1")),
      PopupActionBar1(new TPopupMenu(this, "PopupActionBar1")),
      Excluir2(PopupActionBar1->AddItem(
          "Excluir", [this] { Excluir2Click(); }, TImage::Delete))
{
    setObjectName(name);
    ClientDataSet1->AddField("CODIGO", ftInteger);
    ClientDataSet1->AddField("DESCRICAO", ftString, TextSize);
    ClientDataSet1->AddField("CODIGO_STR", ftString, TextSize);
    // keyField_ is still empty, so this call also binds the grid for the first time.
    setKeyField("CODIGO");

    KQLockup1->setWidthInChars(8);
    KQLockup1->setCharCase(ecUpperCase); // the window does this only for its own edits
    KQLockup1->OnAfterFind = std::bind_front(&TFrameRegistrosSelecionados::KQLockup1AfterFind, this);
    KQLockup1->OnNotActive = [this] { KQLockup1NotActive(); };
    KQLockup1->OnButtonClick = [this] { KQLockup1ButtonClick(); };
    KQSearch1->SetControl(KQLockup1);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    PopupActionBar1->OnPopup = [this] { PopupActionBar1Popup(); };
    PopupActionBar1->attachTo(KQDBGrid1);

    PanelFrameRegistrosSelecionados->setLayout(VBox({HBox({KQLockup1, BitBtn1}), KQDBGrid1}));
    PanelFrameRegistrosSelecionados->layout()->setContentsMargins({});
    setLayout(VBox({PanelFrameRegistrosSelecionados}));
    layout()->setContentsMargins({});
}

void TFrameRegistrosSelecionados::SetFrameEnabled(bool Value)
{
    enabled_ = Value;
    setActive(Value);
    if (!Value)
        return;
    KQDataSet1->Close();
    KQDataSet1->Open();
    // The lookup is bound to this dataset, and the new record gives it a place to write even when
    // the query returns no rows.
    KQDataSet1->Append();
    KQLockup1->ClearResult();
}

// Leaves enabled_ alone: SetFrameEnabled(true) followed by FrameDesativado() gives FrameEnabled()
// true and Ativo() false.
void TFrameRegistrosSelecionados::setActive(bool active)
{
    active_ = active;
    PanelFrameRegistrosSelecionados->setEnabled(active);
}

void TFrameRegistrosSelecionados::setKeyField(const QString& name)
{
    if (std::exchange(keyField_, name) != name)
        KQDBGrid1->bind(ClientDataSet1, {{name, "Código", 70}, {"DESCRICAO", "Descrição", 260}});
}

void TFrameRegistrosSelecionados::BitBtn1Click()
{
    const QVariant key = KQLockup1->Value();
    const TField* field = KQLockup1->Field();
    const bool isText = field && KindOf(field->DataType()) == ValueKind::Text;
    // A text key must not be blank and a number must be at least 1, so 0 and -5 are refused.
    // Without a field the key counts as a number.
    if (isText ? IsBlank(AsString(key)) : AsInt64(key) < 1)
        return backToLookup("Informe o código que deseja incluir no relatório");

    setKeyField(isText ? "CODIGO_STR" : "CODIGO");
    // Needed on the first OK, and again once CloseFrame has closed the list.
    if (!ClientDataSet1->Active())
        ClientDataSet1->CreateDataSet();
    // A key that is already listed is not added twice, but the lookup is still cleared for the
    // next one.
    if (!ClientDataSet1->Locate(keyField_, {key})) {
        const QString description = AsString(KQLockup1->GetResultValue(0)).left(TextSize);
        // Values follow the AddField order: the number 7 gives (7, description, null), the text A1
        // gives (null, description, A1).
        ClientDataSet1->AppendRecord({isText ? QVariant() : key, description, isText ? key : QVariant()});
    }
    KQLockup1->ClearResult();
    KQLockup1->setValue({});
    SetFocus(KQLockup1);
}

void TFrameRegistrosSelecionados::KQLockup1AfterFind(bool Found, const TFields&)
{
    if (!Found)
        backToLookup("Código não encontrado, verifique");
}

void TFrameRegistrosSelecionados::KQLockup1NotActive()
{
    backToLookup("Este registro esta inativo, por favor verifique seu cadastro");
}

void TFrameRegistrosSelecionados::backToLookup(const QString& message)
{
    Dialogs::Information(message);
    SetFocus(KQLockup1);
}

void TFrameRegistrosSelecionados::KQLockup1ButtonClick()
{
    KQSearch1->Show();
}

void TFrameRegistrosSelecionados::PopupActionBar1Popup()
{
    Excluir2->setEnabled(!IsEmpty()); // which also greys its image
}

void TFrameRegistrosSelecionados::Excluir2Click()
{
    if (!IsEmpty())
        ClientDataSet1->Delete();
}

QString TFrameRegistrosSelecionados::GetSQLCondition(const QString& TableName, const QString& FieldName)
{
    // A true condition lets the caller add the result with AND without testing for an empty list.
    if (IsEmpty())
        return "1=1";
    QStringList keys;
    for (int row = 0; row < ClientDataSet1->RecordCount(); ++row)
        keys += SqlLiteral(ClientDataSet1->valueAt(row, ClientDataSet1->FieldByName(keyField_)));
    ClientDataSet1->First();
    return Format("%s.%s in (%s)", SqlIdentifier(TableName), SqlIdentifier(FieldName), keys.join(','));
}

void TFrameRegistrosSelecionados::CloseFrame()
{
    KQDataSet1->Close();
    ClientDataSet1->Close();
}

} // namespace kq
