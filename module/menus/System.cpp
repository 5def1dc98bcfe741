/*
 * Fills the system menu and the about item of the help menu. The hospital and workstation data are
 * read anew at each choice and only shown, while locking and leaving go straight to methods of the
 * main window.
 */
#include "MenuEntries.h"

#include "components/KQInfo.h"
#include "forms/uSobreModelo.h"
#include "forms/util/Formatting.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "session/Uconecta.h"

using namespace kq;

namespace host {
namespace {

void showAboutBox(MainWindow& window)
{
    auto* about = CreateForm<TfrmSobreModelo>(&window);
    // Returns only when the user has closed the box, so Release() can follow at once.
    about->ShowModal();
    about->Release();
}

void showHospital(MainWindow&)
{
    const TInfoEmpresa hospital = FrmConecta->kqInfoEmpresa();
    Dialogs::Information(Format("%s\r\nCNPJ: %s\r\nCNES: %s\r\n%s - %s", hospital.Fornecedor,
                                Formatting::FormataCNPJ_CPF(hospital.Cgc, true), hospital.CnesHospital, hospital.Cidade,
                                hospital.Estado),
                         "Dados do hospital");
}

void showWorkstation(MainWindow&)
{
    const TKQInfo station;
    Dialogs::Information(Format("Computador: %s\r\nIP: %s\r\nMAC: %s\r\n%s", station.GetComputerName(),
                                station.GetIPAddress(), station.GetMAC(), station.GetWindowsVersion()),
                         "Dados da estação");
}

// Pointers to members can stand as actions because they are called on the window that each action
// receives. Leaving and the about box carry TagWithoutConnection, while the hospital's data is
// taken from FrmConecta and its entry does not.
const MenuEntries entries{
    {.menu = Menu::System, .caption = "Dados do &hospital", .unattended = true, .action = showHospital},
    {.menu = Menu::System, .caption = "Dados da &estação", .tag = TagSupportOnly, .action = showWorkstation},
    {.menu = Menu::System,
     .caption = "&Bloquear tela",
     .shortcut = Qt::CTRL | Qt::Key_L,
     .action = &MainWindow::bloqueiaTela},
    {.menu = Menu::System, .caption = "&Sair", .tag = TagWithoutConnection, .action = &MainWindow::Close},
    {.menu = Menu::Help,
     .caption = "&Sobre...",
     .unattended = true,
     .tag = TagWithoutConnection,
     .action = showAboutBox},
};

} // namespace
} // namespace host
