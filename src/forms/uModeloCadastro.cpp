/*
 * Edits one row of one table, chosen by the code in the key edit. Opening appends an empty row;
 * after that the code decides which row is loaded, and dataset events bring the active box, the
 * lookups and the remembered codes in line with it. Saving and deleting run through the
 * descendant's hooks and then either start another row or close the window. Handlers are wired in
 * the constructor, but the dataset opens only in FormCreate, when the descendant's constructor has
 * already given it a command.
 */
#include "forms/uModeloCadastro.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"

#include <QToolButton>

namespace kq {

TfrmModeloCadastro::TfrmModeloCadastro(QWidget* owner, bool isModal, int Codigo, TOperacaoEfetuada TipoOperacaoEfetuada,
                                       TKQCustomDBEdit* ObjRETORNO)
    : TfrmModeloMdiChild(owner), FCD_CADASTRO(Codigo), FTP_OPERACAO(TipoOperacaoEfetuada), FIS_MODAL(isModal),
      FObjetoRetornoCad(ObjRETORNO)
{
    setCaption("Modelo de cadastro");
    setClientSize(379, 131);
    SetHint(CheckBoxAtivo, "Informe o status do ítem cadastrado");
    SetHint(BitBtn1, "|Gravar o registro atual");
    SetHint(BitBtn2, "|Excluir o registro atual");
    // The code comes first, because leaving it loads a record over whatever was typed.
    PanelModeloCadastro->setLayout(VBox({HBox({KQDBEdtBtn1, KQDBEdit1})}));
    PanelModeloCadastro->layout()->setContentsMargins({});
    setLayout(VBox({PanelModeloCadastro, Stretch, HBox({CheckBoxAtivo, Stretch, BitBtn1, BitBtn2})}));

    KQSearch1->SetControl(KQDBEdtBtn1);
    KQSearch1->StartCondition = scContains;
    KQDataSet1->UpdateMode = upWhereKeyOnly;
    KQDataSet1->OnNewRecord = [this](TDataSet& dataSet) { KQDataSet1NewRecord(dataSet); };
    KQDataSet1->AfterEdit = [this](TDataSet& dataSet) { KQDataSet1AfterEdit(dataSet); };
    KQDataSet1->OnAntesDeGravar = [this](TDataSet& dataSet) { KQDataSet1AntesDeGravar(dataSet); };
    KQDataSet1->AfterClose = [this](TDataSet& dataSet) { KQDataSet1AfterClose(dataSet); };
    KQDataSet1->OnReconcileError = KQDataSet1ReconcileError;
    // The handler goes through a lambda, so a descendant's override is reached, and FormCreate can
    // switch it off by assigning null.
    KQDBEdtBtn1->OnExit = [this] { KQDBEdtBtn1Exit(); };
    KQDBEdtBtn1->OnButtonClick = [this] { KQDBEdtBtn1ButtonClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void TfrmModeloCadastro::AddControls(QLayout* controls)
{
    // The cast holds only while the constructor gives the panel a box layout.
    static_cast<QBoxLayout*>(PanelModeloCadastro->layout())->addLayout(controls);
}

TField& TfrmModeloCadastro::keyField() const
{
    // The key is whatever column the code edit is bound to, so a descendant must bind it before
    // FormCreate runs.
    return KQDataSet1->FieldByName(KQDBEdtBtn1->DataField());
}

QString TfrmModeloCadastro::tableName() const
{
    return GetTableNameFromSQL(KQDataSet1->GetCommandText()).trimmed();
}

TConfigSystem TfrmModeloCadastro::activeSetting() const
{
    // Table name and key value together give each row its own flag.
    return {KQDataSet1->SQLConnection(), tableName(), "FL_ATIVO", keyField().AsString()};
}

void TfrmModeloCadastro::AjustaCampoAtivo()
{
    if (!tableName().isEmpty())
        FIS_TABLE_FIELD_ACTIVE = FieldExists(tableName(), FIELD_ACTIVE);
}

void TfrmModeloCadastro::FormCreate()
{
    TfrmModeloMdiChild::FormCreate();
    if (IsBlank(FIELD_ACTIVE))
        FIELD_ACTIVE = "FL_ATIVO";
    // The inherited FormCreate sets TTipoForm::Filho, so this has to follow it.
    FTipoForm = TTipoForm::Cadastro;
    // Must run before a row is loaded, since KQDataSet1AfterEdit chooses between column and
    // setting by its result.
    AjustaCampoAtivo();
    KQDataSet1->Open();
    KQDataSet1->Append();
    if (!FIS_MODAL)
        return;

    // Replaces the MDI child style that the base constructor set.
    setFormStyle(fsNormal);
    Position = poDesktopCenter;
    if (FTP_OPERACAO == TOperacaoEfetuada::Visualizar) {
        SetaPropEmTodoForm(this, "ENABLED", false);
        SetaEstadoRegistro(*KQDataSet1, {FCD_CADASTRO});
    } else if (FTP_OPERACAO == TOperacaoEfetuada::Novo || FTP_OPERACAO == TOperacaoEfetuada::Editar) {
        // The caller fixes the code, so neither typing, searching nor leaving the edit may load
        // another row. SetEditSomenteLeitura restyles only edits that are read-only already, hence
        // this order.
        KQDBEdtBtn1->setReadOnly(true);
        KQDBEdtBtn1->OnExit = nullptr;
        KQDBEdtBtn1->button()->setEnabled(false);
        SetEditSomenteLeitura(KQDBEdtBtn1);
        loadModalRecord();
    }
}

void TfrmModeloCadastro::loadModalRecord()
{
    const bool isNew = FTP_OPERACAO == TOperacaoEfetuada::Novo;
    // Novo ignores the Codigo passed in and takes a generated one; Editar with Codigo 12 asks for
    // row 12.
    SetaEstadoRegistro(*KQDataSet1, {isNew ? GeraProximoRegistro(*KQDataSet1, keyField().FieldName()) : FCD_CADASTRO});
    SelectFirst();
}

void TfrmModeloCadastro::Present()
{
    if (!FIS_MODAL)
        return TfrmModeloMdiChild::Present();
    executeBeforeModal();
    ShowModal();
}

void TfrmModeloCadastro::startNextRecord()
{
    if (FIS_MODAL && FTP_OPERACAO == TOperacaoEfetuada::Novo)
        return loadModalRecord(); // the user cannot type a code here
    KQDataSet1->Append();
    SelectFirst();
}

void TfrmModeloCadastro::BitBtn1Click()
{
    const Hourglass busy(BitBtn1);
    KQDataSet1->UpdateRecord();
    executeBeforeValidation();
    if (!possoGravarCadastro())
        return;
    // Taken before the cleaning and the hook, so the return control gets the code as it stood
    // here, while FcodigoItemCadastro is read after both.
    const QVariant keyBeforeHook = keyField().Value();
    LimpaOsCamposDaTabela(*KQDataSet1);
    executeBeforeSave();
    FcodigoItemCadastro = keyField().Value();
    if (!GravarRegistro(*KQDataSet1))
        return;
    executeAfterSave();

    // Only a window that is neither modal nor in Editar goes on to another row. A modal Novo
    // closes after one save, so its branch in startNextRecord serves deletion alone.
    if (FTP_OPERACAO != TOperacaoEfetuada::Editar && !FIS_MODAL)
        return startNextRecord();
    if (FObjetoRetornoCad)
        FObjetoRetornoCad->setValue(keyBeforeHook);
    Close();
}

void TfrmModeloCadastro::BitBtn2Click()
{
    const Hourglass busy(BitBtn2);
    if (!possoExcluirCadastro())
        return;
    executeBeforeDelete();
    if (!DeletarRegistro(*KQDataSet1))
        return;
    executeAfterDelete();
    if (FTP_OPERACAO == TOperacaoEfetuada::Editar)
        Close();
    else
        startNextRecord();
}

void TfrmModeloCadastro::KQDBEdtBtn1Exit()
{
    TField& key = keyField();
    // Integer keys other than ftLargeint are numbered here: 0 becomes the next number, while a
    // text or large code stays as typed.
    const bool generated = KindOf(key.DataType()) == ValueKind::Integer && key.DataType() != ftLargeint;
    if (generated && key.AsInteger() == 0)
        KQDBEdtBtn1->setValue(GeraProximoRegistro(*KQDataSet1, key.FieldName()));
    const QVariant code = key.Value();
    if (code == loadedKey_ && KQDataSet1->Editing())
        return; // only passing through: reloading would drop what was typed
    SetaEstadoRegistro(*KQDataSet1, {code});
    // Set after the load because KQDataSet1NewRecord clears it. When code 7 is left twice, the
    // first exit loads it and the second returns above if the row is still being edited.
    loadedKey_ = code;
}

void TfrmModeloCadastro::KQDBEdtBtn1ButtonClick()
{
    if (KQSearch1->Show())
        SelectNext(); // leaving the code loads the record
}

void TfrmModeloCadastro::KQDataSet1NewRecord(TDataSet& DataSet)
{
    LimpaTodosOsLockups();
    InicializaKQComboBox(DataSet);
    CheckBoxAtivo->setChecked(true);
    FcodigoItemCadastro = keyField().Value();
    // With no code remembered, the next exit from the key edit looks its code up again.
    loadedKey_.clear();
}

void TfrmModeloCadastro::KQDataSet1AfterEdit(TDataSet& DataSet)
{
    if (FIS_TABLE_FIELD_ACTIVE) {
        // An empty column counts as active, as only "F" clears the box; a setting must be exactly
        // "T".
        CheckBoxAtivo->setChecked(DataSet.FieldByName(FIELD_ACTIVE).AsString() != "F");
    } else if (!CheckBoxAtivo->isHidden()) {
        TConfigSystem setting = activeSetting();
        // Loading a row that has no setting yet stores "T", so merely viewing it can write to the
        // configuration.
        if (setting.GetValor().isEmpty())
            setting.SetValor("T");
        CheckBoxAtivo->setChecked(setting.GetValor() == "T");
    }
    ProcuraRegistrosLockups();
    FcodigoItemCadastro = loadedKey_ = keyField().Value();
}

void TfrmModeloCadastro::KQDataSet1AntesDeGravar(TDataSet& DataSet)
{
    if (FIS_TABLE_FIELD_ACTIVE)
        DataSet.FieldByName(FIELD_ACTIVE).setValue(FlagText(CheckBoxAtivo->isChecked()));
    FcodigoItemCadastro = keyField().Value();
}

void TfrmModeloCadastro::recordSaved(TKQDataSet& DataSet)
{
    // Other datasets saved through GravarRegistro arrive here too and must not touch the active
    // flag or the lookups.
    if (&DataSet == KQDataSet1)
        KQDataSet1AfterPost(DataSet);
}

void TfrmModeloCadastro::KQDataSet1AfterPost(TDataSet&)
{
    if (!FIS_TABLE_FIELD_ACTIVE && !CheckBoxAtivo->isHidden()) {
        // Relies on the key field still standing on the saved row; startNextRecord moves on only
        // later.
        activeSetting().SetValor(FlagText(CheckBoxAtivo->isChecked()));
        CheckBoxAtivo->setChecked(false);
    }
    LimpaTodosOsLockups();
}

void TfrmModeloCadastro::KQDataSet1ReconcileError(TClientDataSet&, const EReconcileError& E, TUpdateKind,
                                                  TReconcileAction& Action)
{
    Action = raAbort;
    Dialogs::Information(
        Format("Houve um erro na tentativa de gravação do registro:\r\n\r\n[ %s ]\r\n\r\nA operação foi cancelada!",
               E.Message()),
        "Erro na gravação do registro!");
}

} // namespace kq
