#include "session/windows/uPassword.h"

#include "components/KQComboBox.h"
#include "components/KQDataSet.h"
#include "components/KQEdit.h"
#include "components/KQInfo.h"
#include "components/Vendor.h"
#include "forms/uMDIModelo.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/PictureBox.h"
#include "session/Passwords.h"
#include "session/Structure.h"
#include "session/Uconecta.h"

namespace kq {

QPointer<TfrmPassword> frmPassword;

namespace {

/// False when the program is ending.
bool askForLogin(bool lock)
{
    TfrmPassword* window = frmPassword = CreateForm<TfrmPassword>(nullptr);
    window->somenteBloqueio = lock;
    window->Position = poMainFormCenter;
    window->ShowModal();
    if (frmPassword)
        frmPassword->Release();
    return !Application::Terminated();
}

} // namespace

void TFrmConecta::startSystemLogin()
{
    if (!MDIChilCriado())
        return SQLCnPrincipal->Close();
    if (!SQLCnPrincipal->Connected())
        return;
    // A database that lacks the structure this program needs would fail at every step, and no one logs in.
    if (!Structure::BringUp())
        return SQLCnPrincipal->Close();
    AtualizaSoftware();
    if (Application::Terminated())
        return;
    // Only now, so that a newer program stored by another workstation has been taken over.
    if (!Structure::CanWorkOn())
        return SQLCnPrincipal->Close();
    if (askForLogin(false))
        FkqInfoSystemConnected = true;
}

void TfrmMDIModelo::bloqueiaTela()
{
    if ((frmPassword && frmPassword->isVisible()) || !askForLogin(true))
        return;
    DisableMenuByUser();
    StatusBarUserSubestoque();
}

TfrmPassword::TfrmPassword(QWidget* owner)
    : TfrmModeloMdiChild(owner, "frmPassword"), imgLogoKQ(new TPictureBox(this)),
      KQComboBxUsuarios(new TKQComboBox(this, "KQComboBxUsuarios", "Usuário:")),
      KQEdtSenha(new TKQEdit(this, "KQEdtSenha", "Senha:")),
      btnLogin(new TBitBtn(this, "btnLogin", "Login", TImage::Ok)),
      // By code among equal names, so that each keeps its place in the list.
      KQDsUsuarios(new TKQDataSet(
          this, "KQDsUsuarios",
          "SELECT COD, NOME, SENHA, SISTEMA_PERMITIDO FROM USUARIO WHERE FL_ATIVO = 'T' ORDER BY NOME, COD"))
{
    setCaption("Login");
    setFormStyle(fsNormal);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setClientSize(384, 94);
    Position = poDesktopCenter;

    imgLogoKQ->setFixedSize(Scaled(*this, 78), Scaled(*this, 78));
    imgLogoKQ->setStretch(true);
    TKQControl::AlignLabelsLeft({KQComboBxUsuarios, KQEdtSenha});
    KQEdtSenha->setPasswordChar('#');
    KQEdtSenha->OnExit = [this] { KQEdtSenhaExit(); };
    btnLogin->OnClick = [this] { btnLoginClick(); };

    setLayout(HBox({imgLogoKQ, VBox({KQComboBxUsuarios, KQEdtSenha, HBox({Stretch, btnLogin})})}));
}

void TfrmPassword::FormCreate()
{
    TfrmModeloMdiChild::FormCreate();
    KQEdtSenha->setCharCase(ecNormal); // the support password has lower-case letters
    imgLogoKQ->setPicture(Vendor::current().logo(imgLogoKQ->size()));

    for (KQDsUsuarios->Open(); !KQDsUsuarios->Eof(); KQDsUsuarios->Next())
        KQComboBxUsuarios->editor()->addItem(KQDsUsuarios->FieldByName("NOME").AsString());
    KQDsUsuarios->First();
    KQDsUsuarios->Locate("COD", {GetLastUserConnected()});
    KQComboBxUsuarios->setItemIndex(KQDsUsuarios->RecNo() - 1);

    takePasswordFromGenerator();
    ControlSetFocus(KQComboBxUsuarios);
}

void TfrmPassword::takePasswordFromGenerator()
{
    const QString name = TrimUpper(SemEspaco(KQComboBxUsuarios->Text()));
    if (name != "KQINFORMATICA" && name != "KQSOFTWARE")
        return;
    if (const std::optional<QString> password = Desktop::foreignControlText("KQSenha Generator", "TEdit"))
        KQEdtSenha->setText(password->left(255));
}

void TfrmPassword::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && !somenteBloqueio)
        Application::Terminate();
    if (Key == Qt::Key_Escape || (Key == Qt::Key_F4 && Shift.testFlag(Qt::AltModifier)))
        Key = 0;
    else
        TfrmModeloMdiChild::FormKeyDown(Key, Shift);
}

void TfrmPassword::KQEdtSenhaExit()
{
    if (!IsBlank(KQEdtSenha->Text()))
        btnLogin->click();
}

void TfrmPassword::btnLoginClick()
{
    if (passed_)
        return;
    // By place in the list, since two users may share a name.
    KQDsUsuarios->setRecNo(KQComboBxUsuarios->ItemIndex() + 1);
    if (!PossoLogar())
        return;
    SaveLogon(KQDsUsuarios->FieldByName("COD").AsInteger());
    passed_ = true;
    Close();
}

bool TfrmPassword::PossoLogar()
{
    // The test that grants the support user's rights also picks the password, or the two could disagree.
    const bool support = GetUserInfo(KQDsUsuarios->FieldByName("COD").AsInteger()).UsuarioSuporte;
    if (!KQDsUsuarios->IsEmpty() && (support ? supportPasswordMatches() : ownPasswordMatches()))
        return true;
    Dialogs::Information("Senha inválida, verifique se a digitou corretamente (ex.: MAIÚSCULAS, minúsculas...)!");
    KQEdtSenha->Clear();
    ControlSetFocus(KQEdtSenha);
    return false;
}

bool TfrmPassword::supportPasswordMatches()
{
    const QString password = KQPasswdPrincipal.GetPassword().trimmed();
    const QString supportStation = TrimMac(KQPasswdPrincipal.GetWorkstation());
    if (!supportStation.isEmpty() && supportStation == TrimMac(TKQInfo().GetMAC()))
        KQEdtSenha->setText(password);
    return !password.isEmpty() && KQEdtSenha->Text().trimmed() == password;
}

bool TfrmPassword::ownPasswordMatches()
{
    const QString stored = KQDsUsuarios->FieldByName("SENHA").AsString();
    if (!PasswordMatches(KQEdtSenha->Text(), stored))
        return false;
    if (IsBlank(stored))
        Dialogs::Information("É necessário cadastrar uma senha para este usuário, para cadastrar uma senha, acesse o "
                             "menu: \r\nCONFIGURAÇÕES / USUÁRIO / ALTERAÇÃO DE SENHA.");
    return true;
}

} // namespace kq
