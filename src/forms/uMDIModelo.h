#pragma once

#include "components/Modules.h"
#include "forms/MenuTags.h"
#include "platform/system/Desktop.h"
#include "platform/ui/Form.h"
#include "session/SessionRecords.h"

#include <array>

class QLabel;
class QMenuBar;
class QStatusBar;
class QTimer;

namespace kq {

class TPictureBox;

/// A window class as a value: its name and how to create one.
template <typename... Args>
struct TClassReference {
    QString ClassName;
    std::function<TForm*(QWidget* owner, Args...)> Create;

    template <typename T>
    static TClassReference of()
    {
        return {UnqualifiedName(typeid(T)), [](QWidget* owner, Args... args) { return CreateForm<T>(owner, args...); }};
    }
};

using TFormClass = TClassReference<>;
/// A report window also takes the access code.
using TFormRelClass = TClassReference<int>;
using TActionClients = QList<QAction*>;

/// Base of every module program's main window. Shortly after its creation it connects and runs the login.
/// A descendant sets its caption and fills `MainMenu` in its constructor, and loads its data in KQAfterConnect.
/// While the window lives, errors that nobody caught go to the program's log and are not shown.
class TfrmMDIModelo : public TForm {
    Q_OBJECT

public:
    explicit TfrmMDIModelo(QWidget* owner = nullptr);
    ~TfrmMDIModelo() override;

    QMenuBar* const MainMenu;
    /// The module's background picture.
    TPictureBox* const imgModeloBase;
    QStatusBar* const StatusBar1;
    /// The focused control's hint, the clock, the user and the sub-stock.
    const std::array<QLabel*, 4> Panels;
    QTimer* const TimerRelogio;
    /// Fires once. Start it again for another attempt to connect.
    QTimer* const TimerConexao;

    /// False while a process must not be interrupted: closing is then refused.
    bool PossoFecharAplicacao = true;

    void FormCreate() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormClose(TCloseAction& Action) override;
    // Without effect; module programs call them from their own handlers.
    void FormActivate() {}
    void FormMouseActivate() {}

    // Connection and user.
    void TimerConexaoTimer();
    /// Runs once the user has logged in.
    virtual void KQAfterConnect() {}
    /// Whether the installation has a main database at all; the server is not asked.
    static bool PodeConectar();
    /// Asks for a password again and returns when one was accepted. Any user may unlock, and becomes the logged-on one.
    void bloqueiaTela();
    /// Seconds since the last use of the keyboard or the mouse.
    int getTempoInatividade() const { return int(idle_.milliseconds() / 1000); }

    // Menus.
    /// Switches the entries right below the menu bar: with `others` those that need the connection, otherwise those
    /// tagged TagWithoutConnection.
    virtual void StatusMenu(bool enable, bool others);
    /// Switches every action that has no submenu, whatever its tag.
    virtual void StatusMenu(const TActionClients& clients, bool enable, bool others);
    static void SetaStatusMenus(const QMenuBar* menu, bool enable);
    /// Shows the entries tagged TagSupportOnly to the support user and hides them from everyone else.
    void DisableMenuByUser();

    // Child windows. A class that is already open is brought forward instead.
    virtual void ExibeForm(const TFormClass& FormClass);
    void ExibeRel(const TFormRelClass& FormRel, int CD_RESTRICAO);
    /// The window's place in MDIChildren(), or -1.
    int ExisteForm(const QString& FormClassName) const;
    /// Opens a window class that a shared library registers. The library stays loaded until the program ends.
    /// Throws Exception when it cannot be loaded.
    void AbreFormularioBpl(const QString& NomePacote, const QString& NomeClasse);

    // Status bar.
    void TimerRelogioTimer();
    /// Shows the long part of the focused control's hint (see SetHint).
    void MostraHintNaBarra();
    void StatusBarUserSubestoque();
    /// Takes that share out of `Width` and answers it.
    static int redimencionaStatusBar(int& Width, int Percent);

    static void ApplicationEvents1Exception(const std::exception& E);

    static int GetUserConnected();
    static TUserInfo GetUserInfo();
    static int GetKQCODCLIENTE();
    static TKQSystemas GetSistemaEmExecucao();
    /// Whether the installation still holds rows in the old admissions table.
    static bool ISClienteAntigo();
    static QString GetSoftwareVersion();
    static int GetWindowsTaskBarHeight() { return Desktop::taskBarHeight(); }
    static QString GetWindowsSystem32Dir();

private:
    void layOutStatusBar();
    bool openMainConnection();
    void startSession();
    /// The entries of every menu of the menu bars.
    QList<QAction*> menuEntries() const;

    IdleWatch idle_;
    QString idleHint_;
};

} // namespace kq
