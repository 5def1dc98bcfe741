// The two windows that the package's own messages send the user to.

#include "MenuEntries.h"

#include "components/KQEdit.h"
#include "forms/uModeloMdiChild.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layouts.h"
#include "session/Passwords.h"
#include "session/Uconecta.h"

#include <QTimer>

using namespace kq;

namespace host {
namespace {

/// Labelled edits, taken as they are typed, above the buttons Gravar and Cancelar.
class SettingsForm : public TfrmModeloMdiChild {
public:
    using TfrmModeloMdiChild::TfrmModeloMdiChild;

    // Relies on edits_ being complete. The descendants add their edits while their members are
    // initialised, which is over before this runs.
    void FormCreate() override
    {
        auto* saveButton = new TBitBtn(this, "btnGravar", "&Gravar", TImage::Save);
        auto* cancelButton = new TBitBtn(this, "btnCancelar", "&Cancelar", TImage::Cancel);
        saveButton->OnClick = [this] { save(); };
        cancelButton->OnClick = [this] { Close(); };
        TKQControl::AlignLabelsLeft(edits_);
        setClientSize(420, 0);
        setLayout(VBox({VBox({edits_.begin(), edits_.end()}), HBox({Stretch, saveButton, cancelButton})}));

        TfrmModeloMdiChild::FormCreate();
        // Done after the base's FormCreate so that this setting has the last word. Passwords,
        // paths and user names must keep the case in which they are typed.
        for (TKQControl* edit : edits_)
            SetCharCase(edit, ecNormal);
    }

protected:
    // Can be called from the member initialisers of a descendant, because edits_ belongs to this
    // base and already exists by then. The order of the calls is the order of the edits on the
    // form.
    TKQEdit* addEdit(const QString& name, const QString& label, const QString& text = {})
    {
        auto* edit = new TKQEdit(this, name, label);
        edit->setText(text);
        edits_ << edit;
        return edit;
    }

    TKQEdit* addPassword(const QString& name, const QString& label)
    {
        TKQEdit* edit = addEdit(name, label);
        edit->setPasswordChar('#');
        return edit;
    }

    // Must close the form itself once the settings are taken. After a refusal it just returns, so
    // the user can correct what was typed.
    virtual void save() = 0;

private:
    QList<TKQControl*> edits_;
};

// Each edit starts with the stored value, except the password. Since save() writes all the values,
// the password has to be typed again at each change.
class ConnectionForm : public SettingsForm {
public:
    ConnectionForm(QWidget* owner, MainWindow& window) : SettingsForm(owner), window_(window)
    {
        setCaption("Configura conexão");
        Tag = TagWithoutConnection;
        SetHint(host_, "Em branco para abrir o arquivo neste computador, sem servidor");
    }

private:
    void save() override
    {
        // ServerCharSet has no edit and is carried over from stored_, or saving would lose it. The
        // password is not trimmed, as a space may be part of it. A port that is not a number
        // becomes 0.
        TKQCprInfo::write("Principal", {.Host = host_->Text().trimmed(),
                                        .Port = port_->Text().toInt(),
                                        .DatabaseFile = file_->Text().trimmed(),
                                        .UserName = user_->Text().trimmed(),
                                        .Password = password_->Text(),
                                        .ServerCharSet = stored_.ServerCharSet,
                                        .ClientVersion = 2});
        // An open connection is left as it is, and the user is told when the new one applies.
        // Without one, the timer is started and the program need not be reopened.
        if (FrmConecta->SQLCnPrincipal->Connected())
            Dialogs::Information("A nova conexão será usada na próxima vez que o sistema for aberto.");
        else
            window_.TimerConexao->start();
        Close();
    }

    MainWindow& window_;
    // Must stay declared before the edits. Members are initialised in the order of their
    // declaration, and the edits read their first texts from here.
    const TDatabaseParams stored_ = TKQCprInfo::getDatabaseKQSoftware();
    TKQEdit* host_ = addEdit("edtServidor", "Servidor:", stored_.Host);
    // A stored port of 0 is shown as 3050, and any other as it is.
    TKQEdit* port_ = addEdit("edtPorta", "Porta:", QString::number(stored_.Port ? stored_.Port : 3050));
    TKQEdit* file_ = addEdit("edtArquivo", "Banco de dados:", stored_.DatabaseFile);
    TKQEdit* user_ = addEdit("edtUsuario", "Usuário:", stored_.UserName);
    /// Never filled in, or anyone could have the stored one sent to a server of their own.
    TKQEdit* password_ = addPassword("edtSenha", "Senha:");
};

class PasswordForm : public SettingsForm {
public:
    explicit PasswordForm(QWidget* owner) : SettingsForm(owner) { setCaption("Alteração de senha"); }

private:
    // One outcome per click: a wrong current password is reported first, then a blank or unequal
    // new one. Only the hash of the new password is written, and the form closes only if the
    // update succeeds.
    void save() override
    {
        const TUserInfo user = GetUserInfo();
        if (!PasswordMatches(current_->Text(), user.Senha))
            Dialogs::Information("A senha atual não confere, verifique!");
        else if (IsBlank(wanted_->Text()) || wanted_->Text() != again_->Text())
            Dialogs::Information("Digite a mesma nova senha nos dois campos, verifique!");
        else if (ExecQuery("UPDATE USUARIO SET SENHA = ? WHERE COD = ?", {HashPassword(wanted_->Text()), user.Codigo}))
            Close();
    }

    TKQEdit* current_ = addPassword("edtAtual", "Senha atual:");
    TKQEdit* wanted_ = addPassword("edtNova", "Nova senha:");
    TKQEdit* again_ = addPassword("edtConfirmacao", "Confirmação:");
};

/// Not through ExibeForm, which refuses while no connection is configured.
void openConnectionForm(MainWindow& window)
{
    // The result is an index into MDIChildren, so 0 is a window that exists and only a negative
    // value means none. The window already open is shown instead of a second one. The text must
    // match the class name.
    if (const int open = window.ExisteForm("ConnectionForm"); open >= 0)
        window.MDIChildren()[open]->Show();
    else
        CreateForm<ConnectionForm>(&window, window);
}

// Only the connection window carries TagWithoutConnection. Changing the password needs the user's
// record and an update, and so a connection.
const MenuEntries entries{
    {.menu = Menu::Settings,
     .caption = "&Configura conexão",
     .unattended = true,
     .tag = TagWithoutConnection,
     .action = openConnectionForm},
    {.menu = Menu::Settings, .submenu = "&Usuário", .caption = "&Alteração de senha", .action = openForm<PasswordForm>},
};

} // namespace
} // namespace host
