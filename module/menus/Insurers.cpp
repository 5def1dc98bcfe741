/*
 * Offers two insurer windows, one among the registries and one under billing. Both open through
 * openForm, so the entries need no function of their own.
 */
#include "MenuEntries.h"

#include "billing/windows/uCadTabelaCobranca.h"
#include "billing/windows/uConfiguraConvenio.h"

using namespace kq;

namespace host {
namespace {

const MenuEntries entries{
    {.menu = Menu::Registries,
     .caption = "&Tabelas de cobrança",
     .unattended = true,
     .action = openForm<TfrmCadTabelaCobranca>},
    {.menu = Menu::Billing,
     .caption = "Configurações de con&vênios",
     .unattended = true,
     .action = openForm<TfrmConfiguraConvenio>},
};

} // namespace
} // namespace host
