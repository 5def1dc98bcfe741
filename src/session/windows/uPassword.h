#pragma once

#include "components/Installation.h"
#include "forms/uModeloMdiChild.h"

namespace kq {

class TBitBtn;
class TKQComboBox;
class TKQDataSet;
class TKQEdit;
class TPictureBox;

/// The login, which is also the screen lock. Only an accepted password closes it; outside the lock, Esc ends the
/// program. TFrmConecta::startSystemLogin and TfrmMDIModelo::bloqueiaTela open it.
class TfrmPassword : public TfrmModeloMdiChild {
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget* owner = nullptr);

    TPictureBox* const imgLogoKQ;
    TKQComboBox* const KQComboBxUsuarios;
    TKQEdit* const KQEdtSenha;
    TBitBtn* const btnLogin;
    /// The active users, in the order of the list.
    TKQDataSet* const KQDsUsuarios;
    TKQPassword KQPasswdPrincipal;

    bool somenteBloqueio = false;

    void FormCreate() override;
    void FormCloseQuery(bool& CanClose) override { CanClose = passed_; }
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void btnLoginClick();
    void KQEdtSenhaExit();
    /// Checks the typed password against the current row of KQDsUsuarios, and tells the user when it is wrong.
    bool PossoLogar();
    static QString SemEspaco(QString S) { return S.remove(' '); }

private:
    void takePasswordFromGenerator();
    bool supportPasswordMatches();
    bool ownPasswordMatches();

    bool passed_ = false;
};

/// The login window that was opened last, until it is freed.
extern QPointer<TfrmPassword> frmPassword;

} // namespace kq
