#pragma once

// Known to the package and to the vendor's signing tool alike, which knows no Qt: hence plain C++.

#include <string_view>

namespace kq {

/// A module program: its ordinal (TKQSystemas, stored in the database), the file name that tells it and its
/// description (UTF-8).
struct ModuleProgram {
    int ordinal;
    std::string_view program;
    const char* description;
};

inline constexpr ModuleProgram ModulePrograms[] = {
    {1, "KQEstoque", "Estoque"},
    {2, "KQRecepcao", "Recepção"},
    {3, "KQAmbulatorio", "Ambulatório"},
    {4, "KQFatConvenios", "Faturamento de Convênios"},
    {5, "KQFatSus", "Faturamento SUS"},
    {6, "KQLaudos", "Laudos"},
    {7, "KQPresEletronica", "Prescrição Eletrônica"},
    {8, "KQInternacao", "Internação"},
    {9, "KQFinanceiro", "Financeiro"},
    {10, "KQProntoAtendimento", "Pronto Atendimento"},
    {11, "KQRaioX", "Raio-X"},
    {12, "KQImobilizado", "Imobilizado"},
    {17, "KQConfigurador", "Configurador"},
};

/// Null for an ordinal that is no module's.
constexpr const ModuleProgram* ModuleProgramOf(int ordinal)
{
    for (const ModuleProgram& module : ModulePrograms)
        if (module.ordinal == ordinal)
            return &module;
    return nullptr;
}

} // namespace kq
