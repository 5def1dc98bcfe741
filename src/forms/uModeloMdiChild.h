#pragma once

#include "components/KQDataSet.h"
#include "components/KQLockup.h"
#include "forms/FormRecords.h"
#include "forms/SharedOperations.h"
#include "forms/child/DataSetOperations.h"
#include "forms/child/GridOperations.h"
#include "forms/child/ListLoaders.h"
#include "forms/child/MenusAndTrees.h"
#include "platform/system/Desktop.h"
#include "platform/ui/Form.h"

namespace kq {

/// The base of every working window. Enter and the arrows move the focus, Esc closes, and closing frees the window.
/// Descendants that override a Form… handler call the inherited one first.
class TfrmModeloMdiChild : public TForm,
                           public SharedOperations,
                           public DataSetOperations,
                           public GridOperations,
                           public ListLoaders,
                           public MenusAndTrees {
    Q_OBJECT

public:
    explicit TfrmModeloMdiChild(QWidget* owner = nullptr, const QString& name = {});

    TTipoForm TipoForm() const { return FTipoForm; }
    /// In the order of TImage.
    static QList<QIcon> ImageLstPadraoMdiChild() { return StandardImages(); }

    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;
    void FormDestroy() override { CloseAllDataSets(); }
    void CloseAllDataSets();
    /// True makes the window as tall as the main window has room for.
    void SetHeightForm(bool Value);
    static int GetWindowsTaskBarHeight() { return Desktop::taskBarHeight(); }
    /// False when the system refuses.
    static bool SetComputerTime(TDateTime Value);
    void CadastraForm() {}
    TCabecalhoRelatorio GetInfoCabecalhoRelatorio() const
    {
        return ReportHeader::GetInfoCabecalhoRelatorio(objectName());
    }

    // Keys and focus (child/KeysAndFocus.cpp)
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    virtual bool TrocarFocoComEnter();
    virtual bool TrocarFocoComSeta(int Key);
    QWidgetList GetTabOrderListNoForm() const;
    TPosicaoControle TestaPosicaoControle(QWidget* ControleAtual, QWidget* ControleATestar) const;
    /// Brings the control's pages forward first. Accepts null.
    static void ControlSetFocus(QWidget* Control) { SetFocus(Control); }
    static void SetaPrimeiroControleDoProximoTabSheet(QTabWidget* TC);

    // The common look (child/Look.cpp)
    /// `Prop` names a Qt property, in any case. Throws EConvertError when it does not take the value.
    static void SetaPropEmTodoForm(TForm* Form, const QString& Prop, const QVariant& Value);
    void SetaCorDosEditNoForm(const QColor& Color) { SetaPropEmTodoForm(this, "ColorOnEnter", Color); }
    void SetaUpperNoForm();
    void SetaBevels();
    static void SetaCorFonteHints() { MyShowHint(); }
    /// From now on the application's tool tips are large and bold on white.
    static void MyShowHint();
    /// Edits and memos that are read-only turn flat and grey and lose their tab stop.
    static void SetEditSomenteLeitura(QObject* Component);
    static void SetEditSomenteLeitura(const QObjectList& Components);
    void SetEditsSomenteLeitura() { SetEditSomenteLeitura(Components()); }
    /// Those that are no longer read-only look normal again.
    static void UnSetEditSomenteLeitura(QObject* Component);
    static void UnSetEditSomenteLeitura(const QObjectList& Components);
    void UnSetEditSomenteLeitura() { UnSetEditSomenteLeitura(Components()); }
    static void SetUnsetEditSomenteLeitura(QObject* Component);
    static void SetUnsetEditSomenteLeitura(const QObjectList& Components);

    // Records (child/Records.cpp)
    /// Checks the required fields, posts and applies. On false the user was told, and what was typed is still there.
    bool GravarRegistro(TKQDataSet& DataSet);
    /// Checks for dependent rows, asks, deletes and applies. On false the row is still there.
    bool DeletarRegistro(TKQDataSet& DataSet);
    /// Is a NOT NULL column that the window shows empty? `ControlNull` gets the first such control in tab order.
    bool CamposObrigatoriosNulos(TKQDataSet& ClientDataSet, QWidget*& ControlNull);
    bool CamposObrigatoriosNulos(TKQDataSet& ClientDataSet);
    /// Null, after telling the user, when no control shows the field.
    QWidget* GetControlByField(const QString& Field) const;
    using DataSetOperations::FecharTabelas;
    /// Every TKQDataSet of the window but KQDataSet1.
    void FecharTabelas();
    /// Each data-aware combo of this dataset writes its first item into its field.
    void InicializaKQComboBox(TDataSet& DataSet);

    void LimpaTodosOsLockups();
    /// Only those that are bound and hold a code.
    static void LimpaTodosOsLockups(const QList<TKQLockup*>& Lockups);
    /// The first error ends the walk and goes to the log.
    void ProcuraRegistrosLockups();
    static void ProcuraRegistrosLockups(const QList<TKQLockup*>& Lockups);

    // The printed forms of a visit (reports/sheets/SheetChoice.cpp)
    /// One sheet by its number: 10, 511, 541, 571 or 572. Any other does nothing.
    void GeraImpressosProntoAtendimento(int CD_RELATORIO, int CD_ATENDIMENTO, int Copias, bool Imprimir);
    /// The sheets that this installation uses for such a visit and insurer, which may be none.
    void ImprimeProntoAtendimento(int Codigo, TTipoAtendimentoExterno TP_ATENDIMENTO, int CD_CONVENIO, bool isImprimir);

    // Bills on paper (billing/windows/printing). Each prints at once, or previews.
    /// The mirror of an admission's bill, or its two TISS guides.
    void FatVisualizaImprimeFaturaInt(int CD_FATURA, bool isGUIA_TISS, bool isImprimir);
    /// The mirror of an emergency-care bill. Asking for its TISS guide gives nothing.
    void FatVisualizaImprimeFaturaPA(int CD_FATURA, bool isGUIA_TISS, bool isImprimir);
    /// Previews the findings of the bill checks.
    void FatVisualizaValidacaoFatura(const QString& Lista);

protected:
    /// GravarRegistro has put the dataset's row into the database.
    virtual void recordSaved(TKQDataSet& /*DataSet*/) {}

    TTipoForm FTipoForm = TTipoForm::Filho;
    bool FHeightForm = false;

private:
    static void followServerDate();
};

} // namespace kq
