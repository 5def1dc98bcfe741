// What the bill and lot printouts read.
#include "billing/windows/printing/uImpFaturaContaHospitalar.h"

namespace kq {
namespace {

// The sixth procedure of a bill and those after it go to the "Complemento" tables.
constexpr int ProceduresOnFirstPage = 5;

// Read by both KQDsRelatorioPrincipal and KQDsReport, which therefore get the same rows in the
// same order, with the items of a group next to each other.
const QString BillItems =
    "SELECT * FROM PP_FAT_IMP_FATURA_CONTA(:CD_FATURA) ORDER BY CD_GRUPO_PAI, NM_GRUPO_PAI, CD_GRUPO, NM_ITEM";

// Groups under '01.000' and '02.000' are merged into one line per parent, the others keep a line
// per group. Under '03.000' the group's name gets ' DE QUARTO' or ' DE SALA' depending on the
// parent's name, so the same group may give two lines. IS DISTINCT FROM, unlike <>, is also true
// for a null parent code, which thus keeps its plain group name instead of falling through to the
// ' DE SALA' branch.
const QString BillTotals = R"(
    SELECT CD_GRUPO_PAI, DESCRICAO, SUM(VL_TOTAL_ITEM) AS VL_TOTAL, 0 AS CD_AGRUPADOR_RELATORIO
    FROM (SELECT CD_GRUPO_PAI, VL_TOTAL_ITEM,
                 CASE WHEN CD_GRUPO_PAI IN ('01.000', '02.000') THEN NM_GRUPO_PAI
                      WHEN CD_GRUPO_PAI IS DISTINCT FROM '03.000' THEN NM_GRUPO
                      WHEN NM_GRUPO_PAI = 'MATERIAL E MEDICAMENTO DE QUARTO' THEN NM_GRUPO || ' DE QUARTO'
                      ELSE NM_GRUPO || ' DE SALA' END AS DESCRICAO
          FROM PP_FAT_IMP_FATURA_CONTA(:CD_FATURA))
    GROUP BY 1, 2 ORDER BY 1, 2)";

// The items without a professional's sequence. CarregaIdentificacaoEquipeProcExame reads those
// that have one, so between them the two queries cover each item of the bill once.
const QString BillExpenses = "SELECT * FROM PP_FAT_IMP_FATURA_CONTA(:CD_FATURA) WHERE CD_SEQ_ITEM_PROFISSIONAL IS NULL"
                             " ORDER BY CD_DESPESA_REALIZADA, DT_INICIAL_ITEM, NM_ITEM";

/// Left joins, so that an item whose table row is gone still counts in the totals.
const QString WithLotItems = R"(
    WITH ITENS AS (
        SELECT G.CD_GRUPO, G.NM_GRUPO, D.NM_REDUZIDO, I.QT_ITEM, I.VL_TOTAL_ITEM
        FROM FAT_FATURAMENTO F
        JOIN FAT_FATURAMENTO_ITENS I ON I.CD_FATURAMENTO = F.ID
        LEFT JOIN FAT_CONF_TABELAS_DET_VALOR D ON D.CD_TABELA = I.CD_TABELA AND D.CD_ITEM = I.CD_ITEM
        LEFT JOIN FAT_GRUPO_FATURAMENTO G ON G.CD_GRUPO = COALESCE(D.CD_GRUPO, I.CD_GRUPO)
        WHERE F.CD_FECHAMENTO_LOTE = :CD_LOTE AND F.TP_FECHAMENTO IN ('C', 'P')))";

/// Sums the items' totals, not their unit values, so that quantities count and the groups add up to the lot's total.
const QString LotItemsByGroup = WithLotItems + R"(
    SELECT CD_GRUPO, NM_GRUPO, SUM(QT_ITEM) AS QT_TOTAL_ITENS, SUM(VL_TOTAL_ITEM) AS VL_TOTAL_ITENS
    FROM ITENS GROUP BY 1, 2 ORDER BY 1)";

/// Materials and medicines are summed by group, everything else by item.
const QString LotTotals = WithLotItems + R"(
    SELECT CD_GRUPO, NM_GRUPO || IIF(CD_GRUPO IN ('03.001', '03.002'), '', COALESCE(' - ' || NM_REDUZIDO, '')) AS NM_GRUPO,
           SUM(VL_TOTAL_ITEM) AS VL_TOTAL
    FROM ITENS GROUP BY 1, 2
    UNION ALL
    SELECT '09.000', 'TOTAL DO LOTE', SUM(VL_TOTAL_ITEM) FROM ITENS
    ORDER BY 1, 2)";

/// The professional's code comes before the patient in the order, so that two professionals of the same name still
/// form a group each.
const QString LotByProfessional = R"(
    SELECT COMPETENCIA, TP_ATENDIMENTO, CD_PROFISSIONAL, NM_PROFISSIONAL, CRM_PROFISSIONAL, CPF_PROFISSIONAL,
           CD_CONVENIO, NM_CONVENIO, CD_FATURA, CD_CLIENTE, NM_CLIENTE, DT_INTERNACAO, DT_ALTA,
           SUM(VL_TOTAL_ITEM) AS VL_TOTAL_ITEM
    FROM PP_FAT_GERA_DADOS_TISS(:CD_LOTE)
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 HAVING SUM(VL_TOTAL_ITEM) > 0
    ORDER BY TP_ATENDIMENTO, NM_PROFISSIONAL, CD_PROFISSIONAL, NM_CLIENTE)";

// Only the items of group '04.004' are summed. The hospital's total and the bill's total are taken
// as they come on the rows and are part of the grouping, so they are not multiplied by the number
// of items.
const QString LotLaboratory = R"(
    SELECT COMPETENCIA, CD_CONVENIO, NM_CONVENIO, CD_FATURA, CD_CLIENTE, NM_CLIENTE, CD_GRUPO, NM_GRUPO,
           VL_TOTAL_DIARIAS + VL_TOTAL_TAXAS_ALUGUEIS + VL_TOTAL_MATERIAIS + VL_TOTAL_MEDICAMENTOS
               + VL_TOTAL_GASES_MEDICINAIS AS VL_TOTAL_HOSPITAL,
           VL_TOTAL_FATURA, SUM(VL_TOTAL_ITEM) AS VL_TOTAL_ITEM
    FROM PP_FAT_GERA_DADOS_TISS(:CD_LOTE) WHERE CD_GRUPO = '04.004'
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)";

// addProcedure fills these by position, so a column added or moved here needs the same change
// there. Date and times are text because they arrive already formatted, and empty when missing.
const std::vector<Column> ProcedureColumns = {{"CD_SEQUENCIA_REFERENCIA", ftInteger},
                                              {"DATA", ftString, 10},
                                              {"HR_INICIAL", ftString, 5},
                                              {"HR_FINAL", ftString, 5},
                                              {"CD_TABELA", ftString, 2},
                                              {"CD_PROCEDIMENTO", ftString, 10},
                                              {"NM_PROCEDIMENTO", ftString, 100},
                                              {"QT_PROCEDIMENTO", ftFloat},
                                              {"CD_TP_VIA_ACESSO", ftString, 10},
                                              {"VL_UNITARIO", ftFloat},
                                              {"VL_TOTAL", ftFloat}};

// Also filled by position in addProcedure. CD_SEQUENCIA_REFERENCIA carries the same value as in
// the procedure's row and ties the two together; the professional's CPF goes into both
// CD_OPERADORA_CPF and CPF.
const std::vector<Column> TeamColumns = {{"CD_SEQUENCIA_REFERENCIA", ftInteger}, {"NR_GRAU_PARTICIPACAO", ftString, 2},
                                         {"CD_OPERADORA_CPF", ftString, 15},     {"NM_PROFISSIONAL", ftString, 100},
                                         {"NM_CONSELHO", ftString, 100},         {"NR_CONSELHO", ftString, 30},
                                         {"UF_CONSELHO", ftString, 2},           {"CPF", ftString, 15}};

// GeraVisualizaInconsistenciaFatura fills only MENSAGEM and leaves the first two null.
const std::vector<Column> ProblemColumns = {
    {"CD_FATURA", ftInteger}, {"NM_PACIENTE", ftString, 100}, {"MENSAGEM", ftString, 200}};

/// A handler for AfterOpen that runs only when there is a row.
TDataSet::Event withFirstRow(const TDataSet::Event& handler)
{
    // The handler is copied into the closure, so the caller's may be a temporary. When the result
    // is empty the handler is skipped, and whatever it would have set keeps its former value.
    return [handler](TDataSet& dataSet) {
        if (!dataSet.IsEmpty())
            handler(dataSet);
    };
}

} // namespace

// Gives the reports a named way to the rows: "Report" is offered as "frxDBDsReport", while
// "GeralItensValor" keeps its bare name.
void TfrmImpFaturaContaHospitalar::offerToReports(TDataSet* dataSet, const QString& name)
{
    new TfrxDBDataset(this, name == u"GeralItensValor" ? name : "frxDBDs" + name, dataSet);
}

// The key is held by reference and read each time the query opens, so a changed bill or lot number
// reaches it without further wiring. Pass a member of the form, never a literal or a local
// variable, which would be gone by then.
TKQDataSet* TfrmImpFaturaContaHospitalar::addQuery(const QString& name, const int& key, const QString& sql)
{
    auto* query = new TKQDataSet(this, "KQDs" + name, sql);
    // Each of these queries has its key as the first parameter, which is why the index is enough
    // whether it is called CD_FATURA or CD_LOTE.
    query->BeforeOpen = [query, &key](TDataSet&) { query->Params()[0].Value = key; };
    offerToReports(query, name);
    return query;
}

// Nothing is opened here. The handlers set below copy values from the first row once a query
// opens, and the names of print jobs and the patient's details are taken from those copies.
void TfrmImpFaturaContaHospitalar::createQueries()
{
    KQDsRelatorioPrincipal = addQuery("RelatorioPrincipal", FCD_FATURA, BillItems);
    KQDsReport = addQuery("Report", FCD_FATURA, BillItems);
    KQDsResumoEspelho = addQuery("ResumoEspelho", FCD_FATURA, BillTotals);
    KQDsOutrasDespesas = addQuery("OutrasDespesas", FCD_FATURA, BillExpenses);
    KQDsResumoFechamento =
        addQuery("ResumoFechamento", FCD_LOTE, "SELECT * FROM PP_REL_FAT_RESUMO_FECHAMENTO(:CD_LOTE)");
    KQDsGeralItensValor = addQuery("GeralItensValor", FCD_LOTE, LotItemsByGroup);
    KQDsResumoFechamentoGrupo = addQuery("ResumoFechamentoGrupo", FCD_LOTE, LotTotals);
    KQDsResumoMedico =
        addQuery("ResumoMedico", FCD_LOTE,
                 "SELECT * FROM PP_REL_FAT_RESUMO_MEDICO(:CD_LOTE) ORDER BY TP_ATENDIMENTO, CD_PROFISSIONAL");
    KQDsLoteProfissionais = addQuery("LoteProfissionais", FCD_LOTE, LotByProfessional);
    KQDsResumoLaboratorio = addQuery("ResumoLaboratorio", FCD_LOTE, LotLaboratory);

    // The patient's code is stored first because the details are then fetched with it. The visit,
    // code and name are what NomeiaReport puts in the job's name.
    KQDsRelatorioPrincipal->AfterOpen = withFirstRow([this](TDataSet& bill) {
        FCD_CLIENTE = bill.FieldByName("CD_CLIENTE").AsInteger();
        FNM_CLIENTE = bill.FieldByName("NM_CLIENTE").AsString();
        FCD_ATENDIMENTO = bill.FieldByName("CD_ATENDIMENTO").AsInteger();
        FInfoCliente = GetDetalhesCliente(FCD_CLIENTE);
    });
    // Refreshes only the patient's details; the fields used by NomeiaReport are left to the main
    // query.
    KQDsReport->AfterOpen = withFirstRow(
        [this](TDataSet& bill) { FInfoCliente = GetDetalhesCliente(bill.FieldByName("CD_CLIENTE").AsInteger()); });
    // The lot's insurer comes from whichever summary is read, so that no summary's job is named after insurer 0.
    KQDsResumoFechamento->AfterOpen = KQDsResumoMedico->AfterOpen = KQDsLoteProfissionais->AfterOpen =
        withFirstRow([this](TDataSet& lot) {
            FCD_CONVENIO = lot.FieldByName("CD_CONVENIO").AsInteger();
            FNM_CONVENIO = lot.FieldByName("NM_CONVENIO").AsString();
        });
}

// Only defines the columns. The rows come later, from CarregaIdentificacaoEquipeProcExame and
// GeraVisualizaInconsistenciaFatura, each of which calls CreateDataSet before appending.
void TfrmImpFaturaContaHospitalar::createMemoryTables()
{
    const auto add = [this](const QString& name, const std::vector<Column>& columns) {
        auto* table = new TDataSet(this, "cds" + name);
        for (const Column& column : columns)
            table->AddField(column.name, column.type, column.size);
        offerToReports(table, name);
        return table;
    };
    // The first-page table and its complement have the same columns, so addProcedure can fill
    // either.
    cdsProcExame = add("ProcExame", ProcedureColumns);
    cdsProcExameComplemento = add("ProcExameComplemento", ProcedureColumns);
    cdsIdentificacaoEquipe = add("IdentificacaoEquipe", TeamColumns);
    cdsIdentificacaoEquipeComplemento = add("IdentificacaoEquipeComplemento", TeamColumns);
    cdsConsistenciaContaConvenios = add("ConsistenciaContaConvenios", ProblemColumns);
}

// Reads the bill in FCD_FATURA, so SetCD_FATURA has to come first. A bill with seven procedures
// puts five in cdsProcExame and two in cdsProcExameComplemento, in sequence order.
void TfrmImpFaturaContaHospitalar::CarregaIdentificacaoEquipeProcExame()
{
    // All four are created, even when a short bill leaves the complements without rows, since the
    // reports may still open them.
    for (TDataSet* table :
         {cdsProcExame, cdsIdentificacaoEquipe, cdsProcExameComplemento, cdsIdentificacaoEquipeComplemento})
        table->CreateDataSet();
    for (const Row& item : Rows("SELECT * FROM PP_FAT_IMP_FATURA_CONTA(?) WHERE CD_SEQ_ITEM_PROFISSIONAL IS NOT NULL"
                                " ORDER BY CD_SEQ_ITEM_PROFISSIONAL",
                                {FCD_FATURA})) {
        // Counts the rows already there: with 0 to 4 the item still fits, with 5 it goes to the
        // complement. Its team follows it to the matching table, so a procedure and its
        // professional are not split between pages.
        if (cdsProcExame->RecordCount() < ProceduresOnFirstPage)
            addProcedure(item, *cdsProcExame, *cdsIdentificacaoEquipe);
        else
            addProcedure(item, *cdsProcExameComplemento, *cdsIdentificacaoEquipeComplemento);
    }
}

// Appends one procedure and at most one team member, both under the same sequence.
void TfrmImpFaturaContaHospitalar::addProcedure(const Row& item, TDataSet& procedures, TDataSet& team)
{
    // A null moment becomes an empty text, so the form shows a blank instead of a made-up date or
    // hour.
    const auto moment = [&](const char* pattern, const char* column) {
        return item.isNull(column) ? QString() : FormatDateTime(pattern, item.dateTime(column));
    };
    const QVariant sequence = item.value("CD_SEQ_ITEM_PROFISSIONAL");
    // The starting moment is used twice, once for its date and once for its hour. Of the end only
    // the hour is kept, as there is no column for its date.
    procedures.AppendRecord({sequence, moment("dd/mm/yyyy", "DT_INICIAL_ITEM"), moment("hh:mm", "DT_INICIAL_ITEM"),
                             moment("hh:mm", "DT_FINAL_ITEM"), item.value("CD_TABELA_TISS"),
                             SomenteNumeros(item.text("CD_ITEM_TEXT")), item.value("NM_ITEM"), item.value("QT_ITEM"),
                             item.value("CD_TP_VIA_ACESSO"), item.value("VL_UNIT_ITEM"), item.value("VL_TOTAL_ITEM")});
    // The doctor who stands for the hospital itself is not listed in the team, so such a procedure
    // is printed without a professional.
    if (item.integer("CD_PROFISSIONAL") == GetCD_MEDICO_HOSPITAL())
        return;
    const QString cpf = SomenteNumeros(item.text("CPF_PROFISSIONAL"));
    team.AppendRecord({sequence, item.value("CD_TP_PROFISSIONAL"), cpf, item.value("NM_PROFISSIONAL"),
                       item.value("CONSELHO_PROFISSIONAL"), item.value("CRM_PROFISSIONAL"),
                       item.value("UF_CONSELHO_PROFISSIONAL"), cpf});
}

} // namespace kq
