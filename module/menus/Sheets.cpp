/*
 * Offers the printed sheets for preview under one submenu of the care menu, each with a fixed
 * visit or admission. The preview template builds an entry from a sheet class, a caption and a
 * code, and choosing the entry creates that sheet and calls GeraRelatorio on it. A further sheet
 * needs one more line in the list, provided that its class has that method.
 */
#include "MenuEntries.h"

#include "reports/sheets/Sheets.h"

using namespace kq;

namespace host {
namespace {

/// Previews the sheet of one visit, or admission, of the sample hospital. The sheet frees itself as it closes.
template <typename Sheet>
MenuEntry preview(const QString& caption, int code)
{
    // The code is captured by value, because the action runs long after this function has
    // returned.
    return {.menu = Menu::Care,
            .submenu = "&Fichas",
            .caption = caption,
            .unattended = true,
            .action = [code](MainWindow& window) { CreateForm<Sheet>(&window)->GeraRelatorio(code, false, 1); }};
}

// The letter after each ampersand is unique within the submenu, which is why Velmora uses its l:
// the v belongs to "Ficha verde".
const MenuEntries entries{
    preview<TfrmRelProntoAtendimento>("&Pronto atendimento", 2),
    preview<TfrmRelProntoAtendimentoMorvado>("Pronto atendimento &Morvado", 7),
    preview<TfrmRelProntoAtendimentoQuelvirana>("Pronto atendimento &Quelvirana", 4),
    preview<TfrmRelProntoAtendimentoTordesa>("Pronto atendimento &Tordesa", 8),
    preview<TfrmRelProntoAtendimentoVelmora>("Pronto atendimento Ve&lmora", 5),
    preview<TfrmRelFichaVerde>("Ficha &verde", 9),
    preview<TfrmRelFichaVerdeVelmora>("&Ficha verde Velmora", 6),
    preview<TfrmRelPa241>("Ambulatorial com os &cinco últimos atendimentos", 4),
    preview<TfrmRelPa571>("Ambulatorial com as três últimas &datas", 4),
    preview<TfrmRelPa301>("&Ambulatorial com lista da enfermagem", 9),
    preview<TfrmRelpa511>("Am&bulatorial com medicamentos e materiais", 1),
    preview<TfrmRelPa541>("Ambulatorial de &urgência", 6),
    preview<TfrmRelPa572>("&Identificação do atendimento", 5),
    preview<TfrmRelPa52>("Relatório da &enfermagem", 5),
    preview<TfrmRelFichaSutura>("Ficha de &sutura", 2),
    preview<TfrmRelPa10>("Ficha de &gastos", 2),
    preview<TfrmImpressoRaiosX>("&Raios-X", 8),
    preview<TfrmImpressoExamesInternados>("E&xames de internados", 4),
};

} // namespace
} // namespace host
