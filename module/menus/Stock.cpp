/*
 * Plays a receipt, an inventory and a kit on one product, once the user agrees. Each step runs
 * only if the one before succeeded, and the story is shown only after the last.
 */
#include "MenuEntries.h"

#include "StockRound.h"
#include "platform/system/Clock.h"
#include "platform/ui/Dialogs.h"

using namespace kq;

namespace host {
namespace {

constexpr int Dipyrone = 1;

void playStockRound(MainWindow&)
{
    if (!Dialogs::Confirm("Gravar uma entrada, um inventário e um kit de demonstração?"))
        return;
    // The second argument changes with the month, "DP2405" in May 2024 for example.
    StockRound round(Dipyrone, "DP" + FormatDateTime("yymm", Today()));
    if (round.receive(10, 12.5) && round.count() && round.closeInventory() && round.scanKit())
        Dialogs::Information(round.story().join("\r\n\r\n"), "Entrada, inventário e kit");
}

const MenuEntries entries{
    {.menu = Menu::Stock, .caption = "&Entrada, inventário e kit", .unattended = true, .action = playStockRound},
};

} // namespace
} // namespace host
