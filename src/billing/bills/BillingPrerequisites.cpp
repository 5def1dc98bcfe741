/*
 * Checks whether the settings of an insurer and of the hospital are complete enough to bill, and
 * words the first gap for the user. One insurer check judges a record that the caller has loaded;
 * the other starts from an admission or visit, asks the insurer's saved row and may open the
 * configuration window before it turns to the hospital's settings. The TISS version check stands
 * apart: it only answers and shows no box.
 */
#include "billing/bills/BillingPrerequisites.h"

#include "billing/insurers/Insurers.h"
#include "billing/insurers/Professionals.h"
#include "care/Admissions.h"
#include "care/Visits.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "session/Statements.h"

namespace kq {
namespace {

// A kind without a title of its own is shown by its suffix, the same text that completes the
// CD_TB_ and PERC_ column names.
QString titleOf(const InsurerTable& table)
{
    switch (table.kind) {
    case TTipoTabelaFaturamento::Diarias: return "DIÁRIAS";
    case TTipoTabelaFaturamento::Taxas: return "TAXAS";
    case TTipoTabelaFaturamento::Outros: return "OUTROS PROCEDIMENTOS";
    default: return table.suffix;
    }
}

/// Empty when there is none.
QString firstGapOf(const TConvenioInfo& insurer)
{
    // A package insurer is judged by its package table alone; the checks below do not apply to it.
    if (insurer.FL_IS_CONV_PACOTE)
        return insurer.CD_TB_PACOTE > 0 ? "" : "Tabela de PACOTES";
    // Each entry holds pointers to the record's table and percentage fields, so an entry added to
    // InsurerTables() is checked here without further code. The table is tested before its
    // percentage: with both at 0, the missing table is what gets reported.
    for (const InsurerTable& table : InsurerTables()) {
        if (insurer.*table.table <= 0)
            return "Tabela de " + titleOf(table);
        if (insurer.*table.percentage <= 0)
            return "Percentual da tabela de " + titleOf(table);
    }
    if (!TissDomains::FatIsAposentoRelacionadoTISS(insurer.CD_CONVENIO))
        return "Relacionamento de tipo de aposento do hospital com tipo TISS";
    if (insurer.VL_FILME <= 0)
        return "Valor do m² do filme";
    return insurer.VL_INSTRUMENTADOR > 0 ? "" : "Percentual do instrumentador";
}

/// Asks the row rather than the record, in which a missing percentage already reads as 100.
bool lacksTables(const TConvenioInfo& insurer)
{
    if (insurer.FL_IS_CONV_PACOTE)
        return insurer.CD_TB_PACOTE <= 0;
    QStringList gaps;
    // Each table adds a pair of tests, and all are joined by OR, so a single null column makes the
    // query return the row. Column names cannot be bound and are therefore formatted in. A stored
    // 0 is no gap here, although firstGapOf reports it.
    for (const InsurerTable& table : InsurerTables())
        gaps << Format("CD_TB_%s IS NULL OR PERC_%s IS NULL", table.suffix, table.suffix);
    return !Statements::ResultIsEmpty(Format("SELECT 1 FROM CONVENIOS WHERE COD = ? AND (%s)", gaps.join(" OR ")),
                                      {insurer.CD_CONVENIO});
}

/// Names the insurer by its name whatever its kind: the question is for the clerk, who knows insurers by name.
bool wantsToConfigure(const TConvenioInfo& insurer)
{
    return Dialogs::Confirm(
        Format("O convênio [%d - %s] não está corretamente configurado!\r\n\r\nDeseja configurar agora?",
               insurer.CD_CONVENIO, insurer.CONVENIO),
        "Configuração de Convênios!", Dialogs::Buttons::YesNoDefaultNo);
}

/// Empty when the hospital's own settings are complete. Only admissions have a specialty.
QString hospitalProblem(std::optional<int> specialty)
{
    if (Professionals::FatGetMedicoHospital() <= 0)
        return "É necessário configurar o médico referente ao hospital nas configurações do sistema.";
    if (Statements::ResultIsEmpty("SELECT 1 FROM SETORES WHERE IS_FAT_CENTRO_CIRURGICO = 'T'"))
        return "É necessário configurar o setor referente ao Centro Cirúrgico nas configurações do sistema.";
    // An empty optional skips this test, while an admission whose specialty is 0 is still looked
    // up.
    if (specialty &&
        Statements::ResultIsEmpty("SELECT 1 FROM FAT_CONF_ESPECIALIDADE_TISS WHERE CD_ESPECIALIDADE = ?", {*specialty}))
        return "É necessário configurar a especialidade TISS para a especialidade do internamento!\r\n\r\nVerifique!";
    return {};
}

// Relies on the declared order of the enumeration: everything up to and including
// PropriaProcedimentos is restricted except the three named, and everything after it is not.
// Reordering or inserting enumerators changes the answer.
bool isRestricted(TFatTipoTabelaDominioTiss table)
{
    using enum TFatTipoTabelaDominioTiss;
    return table <= PropriaProcedimentos && table != Brasindice && table != RolAns && table != Simpro;
}

} // namespace

bool BillingPrerequisites::FatIsConvenioConfigurado(const TConvenioInfo& Convenio)
{
    const QString gap = firstGapOf(Convenio);
    if (!gap.isEmpty())
        Dialogs::Information(Format("%s não configurado(a) para o convênio %s!", gap, Convenio.CONVENIO),
                             "Configuração inexistente!");
    return gap.isEmpty();
}

bool BillingPrerequisites::FatCheckDependenciasLancaBoletim(int CD_MOVIMENTO, const QString& TP_FATURA)
{
    int code = 0;
    std::optional<int> specialty;
    // An admission supplies insurer and specialty; a visit supplies only the insurer and leaves
    // the specialty empty, which hospitalProblem relies on.
    if (TP_FATURA == "I") {
        const TInternaInfo admission = Admissions::GetInternaInfo(-1, CD_MOVIMENTO);
        code = admission.CD_CONVENIO;
        specialty = admission.CD_ESPECIALIDADE;
    } else {
        code = Visits::GetPAInfo(CD_MOVIMENTO).COD_CONV;
    }

    const TConvenioInfo insurer = Insurers::GetConvenioInfo(code);
    // The question appears only when something is lacking. Declining it goes straight on to the
    // hospital's settings.
    if (lacksTables(insurer) && wantsToConfigure(insurer)) {
        configureInsurer(code);
        // The whole check runs again with the insurer read afresh, so the clerk is asked again
        // while gaps remain. If that run fails, the answer is false at once, except for a package
        // insurer, which goes on to the hospital's settings. The flag tested is the one loaded
        // before the window opened.
        if (!FatCheckDependenciasLancaBoletim(CD_MOVIMENTO, TP_FATURA) && !insurer.FL_IS_CONV_PACOTE)
            return false;
    }

    const QString problem = hospitalProblem(specialty);
    if (!problem.isEmpty())
        Dialogs::Information(problem, "Configuração inválida!");
    return problem.isEmpty();
}

bool BillingPrerequisites::FatCheckRestricoesConfVersaoTiss(int CD_CONVENIO, const QString& Versao)
{
    static const QStringList restrictedVersions{"2_02_02", "2_02_03", "3_02_00", "3_02_01"};
    // "3.02.00" becomes "3_02_00", so both spellings match. The copy is needed because replace
    // changes the text in place. Any version off the list is answered without loading the insurer.
    if (!restrictedVersions.contains(QString(Versao).replace('.', '_')))
        return false;
    const TConvenioInfo insurer = Insurers::GetConvenioInfo(CD_CONVENIO);
    // One restricted table among the three is enough.
    return isRestricted(insurer.TipoTissSADT) || isRestricted(insurer.TipoTissHonorarios) ||
           isRestricted(insurer.TipoTissOutros);
}

} // namespace kq
