/*
 * Builds the menu bar from the registered entries, then reacts to the connection and to idleness.
 * The constructor fills the menus and leaves them in the state for nobody logged in;
 * KQAfterConnect changes that state and registers the database events. A timer compares the user's
 * inactivity with a limit and locks the screen once it is reached.
 */
#include "MainWindow.h"

#include "MenuEntries.h"
#include "platform/db/Events.h"
#include "platform/ui/Application.h"
#include "platform/ui/PictureBox.h"
#include "session/Uconecta.h"

#include <QMenuBar>
#include <QTimer>

using namespace kq;

namespace host {
namespace {

constexpr int IdleSecondsBeforeLock = 15 * 60;

// buildMenus goes by this table, so an area needs a line here for its entries to appear.
constexpr std::pair<Menu, const char*> MenuTitles[] = {
    {Menu::System, "&Sistema"},     {Menu::Registries, "&Cadastros"}, {Menu::Care, "&Atendimento"},
    {Menu::Stock, "&Estoque"},      {Menu::Billing, "&Faturamento"},  {Menu::Finance, "F&inanceiro"},
    {Menu::Reports, "&Relatórios"}, {Menu::Exports, "E&xportações"},  {Menu::Settings, "C&onfigurações"},
    {Menu::Help, "Aj&uda"},
};

/// Finds the menu of that title, or adds it.
QMenu* menuOf(auto* parent, const QString& title)
{
    // The text is compared with its "&", so entries share a submenu only if they spell its title
    // alike, mark included.
    for (const QAction* item : parent->actions())
        if (item->menu() && item->text() == title)
            return item->menu();
    return parent->addMenu(title);
}

/// Two pixels, which stretching turns into a gradient.
QImage background()
{
    QImage picture(1, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, 0xDCE8EC);
    picture.setPixel(0, 1, 0xA9C4CC);
    return picture;
}

} // namespace

MainWindow::MainWindow(QWidget* owner, const QString& printoutFolder) : TfrmMDIModelo(owner), printouts(printoutFolder)
{
    setCaption("Módulo de demonstração");
    imgModeloBase->setPicture(background());
    buildMenus();

    auto* idleTimer = new QTimer(this);
    idleTimer->callOnTimeout([this] { Application::Guard([this] { lockWhenIdle(); }); });
    // With a look every ten seconds, the lock falls between 900 and about 910 seconds of
    // inactivity.
    idleTimer->start(std::chrono::seconds(10));
}

void MainWindow::buildMenus()
{
    for (const auto& [id, title] : MenuTitles) {
        for (const MenuEntry& entry : MenuEntries::all()) {
            if (entry.menu != id)
                continue;
            // Asked for only once an entry matches, which is why an area without entries gets no
            // menu.
            QMenu* menu = menuOf(MainMenu, title);
            QAction* item = (entry.submenu.isEmpty() ? menu : menuOf(menu, entry.submenu))->addAction(entry.caption);
            item->setShortcut(entry.shortcut);
            SetTag(item, entry.tag);
            // The action keeps a reference to the entry inside the registry's vector. Adding or
            // reordering entries after this point would leave it pointing at the wrong place.
            connect(item, &QAction::triggered, this,
                    [this, &entry] { Application::Guard([&] { entry.action(*this); }); });
        }
    }
    StatusMenu(false, true); // until someone has logged in
}

void MainWindow::KQAfterConnect()
{
    StatusMenu(true, true);
    FrmConecta->IBEvents1->Database = FrmConecta->SQLCnPrincipal;
    FrmConecta->IBEvents1->RegisterEvents();
}

void MainWindow::lockWhenIdle()
{
    if (FrmConecta->kqInfoSystemConnected() && getTempoInatividade() >= IdleSecondsBeforeLock)
        bloqueiaTela();
}

} // namespace host
