#pragma once

#include "components/ConfigSystem.h"
#include "components/KQSearch.h"
#include "forms/uModeloMdiChild.h"

namespace kq {

/// The base of registration windows, which edit one row of one table. A descendant's constructor gives KQDataSet1 its
/// command, binds the two edits, sets up KQSearch1 and adds its own controls with AddControls.
///
/// As an MDI child the window takes one record after another. Modally it runs from inside CreateForm for one record,
/// and a save writes the key into `ObjRETORNO`.
class TfrmModeloCadastro : public TfrmModeloMdiChild {
    Q_OBJECT

public:
    explicit TfrmModeloCadastro(QWidget* owner, bool isModal = false, int Codigo = 0,
                                TOperacaoEfetuada TipoOperacaoEfetuada = TOperacaoEfetuada::Novo,
                                TKQCustomDBEdit* ObjRETORNO = nullptr);

    TKQSearch* KQSearch1 = new TKQSearch(this, "KQSearch1");
    TKQDataSet* KQDataSet1 = new TKQDataSet(this, "KQDataSet1");
    QWidget* PanelModeloCadastro = new QWidget(this);
    TKQDBEdit* KQDBEdit1 = new TKQDBEdit(this, "KQDBEdit1", "Descrição:");
    TKQDBEdtBtn* KQDBEdtBtn1 = new TKQDBEdtBtn(this, "KQDBEdtBtn1", "Código:");
    /// Hide it for a table that has no active flag at all.
    TCheckBox* CheckBoxAtivo = new TCheckBox(this, "CheckBoxAtivo", "Ativo");
    TBitBtn* BitBtn1 = new TBitBtn(this, "BitBtn1", "&Gravar", TImage::Save);
    TBitBtn* BitBtn2 = new TBitBtn(this, "BitBtn2", "&Excluir", TImage::Delete);

    void FormCreate() override;
    void Present() override;

    virtual void BitBtn1Click();
    virtual void BitBtn2Click();
    virtual void KQDBEdtBtn1Exit();
    virtual void KQDBEdtBtn1ButtonClick();
    virtual void KQDataSet1NewRecord(TDataSet& DataSet);
    virtual void KQDataSet1AfterEdit(TDataSet& DataSet);
    virtual void KQDataSet1AntesDeGravar(TDataSet& DataSet);
    /// Runs only once the posted row is in the database, so that a refused save changes nothing else.
    virtual void KQDataSet1AfterPost(TDataSet& DataSet);
    virtual void KQDataSet1AfterClose(TDataSet&) { LimpaTodosOsLockups(); }
    static void KQDataSet1ReconcileError(TClientDataSet& DataSet, const EReconcileError& E, TUpdateKind UpdateKind,
                                         TReconcileAction& Action);
    /// Finds out whether the table has the column FIELD_ACTIVE. Without it the flag is a configuration value.
    void AjustaCampoAtivo();

protected:
    /// Puts controls below the code and the description, above the buttons.
    void AddControls(QLayout* controls);

    // Only the answers of the two posso… hooks count. They show their own messages.
    virtual bool executeAfterSave() { return false; }
    virtual bool executeAfterDelete() { return false; }
    virtual bool executeBeforeSave() { return false; }
    virtual bool executeBeforeDelete() { return false; }
    virtual bool executeBeforeValidation() { return true; }
    virtual bool possoGravarCadastro() { return true; }
    virtual bool possoExcluirCadastro() { return true; }
    virtual void executeBeforeModal() {}

    void recordSaved(TKQDataSet& DataSet) override;

    bool FIS_TABLE_FIELD_ACTIVE = false;
    int FCD_CADASTRO;
    TOperacaoEfetuada FTP_OPERACAO;
    bool FIS_MODAL;
    QPointer<TKQCustomDBEdit> FObjetoRetornoCad;
    QVariant FcodigoItemCadastro;
    QString FIELD_ACTIVE;

private:
    TField& keyField() const;
    QString tableName() const;
    TConfigSystem activeSetting() const;
    void loadModalRecord();
    void startNextRecord();

    QVariant loadedKey_; ///< The code that the key edit looked up last.
};

} // namespace kq
