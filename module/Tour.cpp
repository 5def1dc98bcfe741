/*
 * Plays the user for a run without a display: logs in, performs the unattended menu entries and
 * prints what happens. While a Tour lives, message boxes and exceptions come to it instead of the
 * screen, and a timer deals with modal windows. Errors from these sources meet in fail, whose flag
 * decides the answer of run.
 */
#include "Tour.h"

#include "MenuEntries.h"
#include "components/KQComboBox.h"
#include "platform/core/Format.h"
#include "platform/system/Program.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "session/Uconecta.h"
#include "session/windows/uPassword.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

using namespace kq;

namespace host {
namespace {

void printTitle(const QString& title)
{
    std::cout << "* " << title.toStdString() << std::endl;
}

void printDetail(const QString& text)
{
    // Texts may end their lines with "\r\n"; without the "\r", splitting at "\n" leaves clean
    // lines.
    for (const QString& line : QString(text).remove('\r').split('\n'))
        std::cout << "    " << line.toStdString() << std::endl;
}

/// Stands in for the user while it lives.
class Tour {
public:
    explicit Tour(MainWindow& window) : window_(window)
    {
        Dialogs::replace([this](const Dialogs::Message& box) { return answer(box); });
        Application::OnException = [this](const std::exception& error) { fail(MessageOf(error)); };
        window_.printouts.showPreviews = false;
        watch_.callOnTimeout([this] { Application::Guard([this] { dismissModalWindow(); }); });
        // A modal window holds up the action that opened it but still runs an event loop, in which
        // this timer fires. It must therefore run before the first action does.
        watch_.start(20);
    }

    ~Tour()
    {
        // Both hooks point at this object and must not outlive it. The exception handler goes back
        // to the main window's usual one, not to whichever was set before.
        Dialogs::replace({});
        Application::OnException = TfrmMDIModelo::ApplicationEvents1Exception;
    }

    bool run()
    {
        printTitle("Login");
        // Called directly instead of waiting for its timer. A login window that opens meanwhile is
        // filled in by dismissModalWindow before this call returns.
        window_.TimerConexaoTimer();
        if (!FrmConecta->kqInfoSystemConnected())
            return false;
        printDetail(Format("Usuário: %s", window_.GetUserInfo().Nome));

        // Sorts a copy, because the menu actions hold references into the registry. The stable
        // sort follows the menu bar and keeps the registered order within a menu.
        std::vector<MenuEntry> entries = MenuEntries::all();
        std::ranges::stable_sort(entries, {}, &MenuEntry::menu);
        for (const MenuEntry& entry : entries)
            if (entry.unattended)
                perform(entry);

        printTitle("Arquivos");
        printDetail("Bancos de dados, configuração e logs: " + QFileInfo(Program::ExeName()).absolutePath());
        printDetail("Impressos: " + window_.printouts.folder());
        return !failed_;
    }

private:
    void perform(const MenuEntry& entry)
    {
        printTitle(
            QString(entry.submenu.isEmpty() ? entry.caption : entry.submenu + " / " + entry.caption).remove('&'));
        Application::Guard([&] { entry.action(window_); });
        Application::ProcessMessages();
        // Closes what the entry left open, so that the next one does not find its windows.
        for (TForm* child : window_.MDIChildren()) {
            preview(*child);
            close(*child);
        }
    }

    /// A report window shows its report for the choices that it opened with.
    static void preview(TForm& child)
    {
        if (auto* button = child.findChild<TBitBtn*>("btnVisualizar");
            button && child.inherits("kq::TfrmModeloRelatorio"))
            button->click();
    }

    bool answer(const Dialogs::Message& box)
    {
        // A box counts as an error by its icon or by a caption that starts with "Erro", whichever
        // icon that has.
        if (box.icon == Dialogs::Icon::Error || box.caption.startsWith("Erro"))
            fail(box.text);
        else
            printDetail(box.buttons == Dialogs::Buttons::Ok ? box.text : box.text + " [Sim]");
        return true;
    }

    void dismissModalWindow()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast gives null for a null pointer too, so nothing happens when no modal window is
        // open.
        if (auto* login = qobject_cast<TfrmPassword*>(modal))
            logIn(*login);
        else if (modal)
            close(*modal);
    }

    void logIn(TfrmPassword& login)
    {
        login.KQComboBxUsuarios->setItemIndex(0);
        login.btnLogin->click();
        // Still visible after the click means that the login was refused.
        if (login.isVisible()) {
            fail("Sem tela, só é possível entrar enquanto o primeiro usuário não tiver senha.");
            Application::Terminate();
        }
    }

    void close(QWidget& window)
    {
        printDetail("Janela: " + window.windowTitle());
        // Closing may delete the window, which turns this pointer null. Only a window that refused
        // and still exists is reported, then hidden.
        const QPointer<QWidget> open = &window;
        if (!window.close() && open) {
            fail("A janela não fechou.");
            open->hide();
        }
    }

    void fail(const QString& reason)
    {
        failed_ = true;
        printDetail("ERRO: " + reason);
    }

    MainWindow& window_;
    QTimer watch_;
    bool failed_ = false;
};

} // namespace

bool RunTour(MainWindow& window)
{
    return Tour(window).run();
}

} // namespace host
