#pragma once

#include "MainWindow.h"

namespace host {

/// In the order of the menu bar. A menu without entries is left out.
enum class Menu { System, Registries, Care, Stock, Billing, Finance, Reports, Exports, Settings, Help };

struct MenuEntry {
    Menu menu;
    QString submenu = {};
    /// "&" marks the key; give each entry of a menu its own.
    QString caption;
    /// Needs no typing, so the run without a display performs it. That run prints the boxes (answering Yes) and the
    /// windows opened (closing them), turns previews into files, and fails on an error. The action must work again and
    /// again on the same database.
    bool unattended = false;
    /// kq::TagWithoutConnection or kq::TagSupportOnly.
    int tag = 0;
    QKeySequence shortcut = {};
    std::function<void(MainWindow& window)> action;
};

/// Each file of menus/ adds the entries of one area with a static object:
///
///     const MenuEntries entries{
///         {.menu = Menu::Help, .caption = "&Sobre...", .unattended = true, .action = showAboutBox},
///     };
struct MenuEntries {
    MenuEntries(std::initializer_list<MenuEntry> entries) { all().insert(all().end(), entries); }

    static std::vector<MenuEntry>& all()
    {
        static std::vector<MenuEntry> entries;
        return entries;
    }
};

/// The action that opens a child window.
template <typename Form>
void openForm(MainWindow& window)
{
    window.ExibeForm(kq::TFormClass::of<Form>());
}

} // namespace host
