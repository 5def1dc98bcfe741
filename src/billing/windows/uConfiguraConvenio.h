#pragma once

#include "forms/uModeloMdiChild.h"

namespace kq {

/// Sets up how an insurer is billed. As an MDI child it takes one insurer after another. Given an insurer's code, it
/// runs modally from inside CreateForm, and saving or cancelling closes it.
///
/// The window keeps the insurer's row; its pages are in internal/. Their controls are found by name with findChild.
class TfrmConfiguraConvenio : public TfrmModeloMdiChild {
    Q_OBJECT

public:
    explicit TfrmConfiguraConvenio(QWidget* owner, int CONVENIO = 0);

    TKQDataSet* const KQDsPrincipal = new TKQDataSet(this, "KQDsPrincipal", "SELECT * FROM CONVENIOS WHERE COD = :COD");
    TKQLockup* const KQLkpCD_CONVENIO = newInsurerLookup();
    TPageControl* const PageCtrlPrincipal = new TPageControl(this, "PageCtrlPrincipal");
    TBitBtn* const btnGravar = new TBitBtn(this, "btnGravar", "Gravar", TImage::Save);
    TBitBtn* const btnCancelar = new TBitBtn(this, "btnCancelar", "Cancelar", TImage::Cancel);

    void FormCreate() override;
    void Present() override;

    /// Saves all or nothing. After a failure the window is as the user left it.
    void btnGravarClick();
    void btnCancelarClick();

    /// The insurer being edited; 0 while none is chosen.
    int insurer() const;
    /// Without an insurer, tells the user and answers false.
    bool requireInsurer();
    bool worksWithPackages() const { return packages_; }
    /// Hides and disables what an insurer that bills by package has no use for, or brings it back.
    void atualizaStatusComponentes(bool packages);

private:
    TKQLockup* newInsurerLookup();
    QGroupBox* newSurcharges();
    bool runsModally() const { return FCodConvenio > 0; }

    void KQLkpCD_CONVENIOAfterFind(bool Found);
    void refuseInsurer(const QString& text, const QString& caption);
    void KQDsPrincipalAfterOpen();
    void KQDsPrincipalAfterEdit();
    void KQDsPrincipalNewRecord();
    void fillEmptyColumns();
    void clearPages();
    void LoadParamsValues(int code);

    bool PossoGravar();
    bool saveAll();
    void editAgain();
    void AtualizaValoresCHUCOGrupo();
    void SaveParamsValues();
    void leaveInsurer();

    const int FCodConvenio;
    int loaded_ = 0; ///< The insurer that every page has loaded.
    QVariantList asRead_;
    bool packages_ = false;
};

/// The window that is running modally; otherwise null.
extern QPointer<TfrmConfiguraConvenio> frmConfiguraConvenio;

} // namespace kq
