#pragma once

#include <QString>

namespace kq {

/// What is missing or suspicious before a bill goes to the insurer. Each check answers its findings, every one ended
/// by a line break, or an empty text. CD_ATENDIMENTO is an admission.
class BillChecks {
public:
    /// Card, guides, complementary data and items without value. Emergency care is not checked.
    static QString FatCheckIconsistenciaFatura(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO);

    static QString FatCheckDadosCartaoBeneficiario(int CD_ATENDIMENTO);
    static QString FatCheckDadosGuiasConvenios(int CD_ATENDIMENTO);
    static QString FatCheckDadosComplementares(int CD_ATENDIMENTO);
    /// Takes the key of a *bill*, although its findings call it an attendance.
    static QString FatCheckDadosProfissionais(int CD_ATENDIMENTO);
    /// A professional's participation is listed only when the insurer pays that professional directly.
    /// Items are matched to their table's row by table and item: an item code repeats from table to table.
    static QString FatResumoItensZeradosFatura(int CD_FATURA);
    /// Checks nothing.
    static QString FatCheckViaHonorariosFatura(int /*CD_FATURA*/) { return {}; }
};

} // namespace kq
