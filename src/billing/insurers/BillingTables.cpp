/*
 * Reads the billing tables, their priced items and the relations that tie a hospital item to an
 * item of such a table. Each lookup runs one query and copies the row into a plain record; nothing
 * is cached. The short questions at the end all go through FatGetInfoRelItemHospConv, so they
 * share its way of reporting a missing relation. A relation has two separate flags, active and
 * ignored, and each of the two yes-or-no questions looks at just one of them.
 */
#include "billing/insurers/BillingTables.h"

#include "platform/core/Text.h"
#include "session/Statements.h"

namespace kq {
namespace {

// In the order of TTipoTabelaFaturamento.
constexpr QStringView TableKinds[] = {u"DIA", u"TAX", u"HON", u"MAT", u"SAD", u"OUT", u"MED"};

// Shared by the three relation lookups, which differ in their search and in what they do about a
// missing row. A missing row gives zeros and empty texts here.
TInfoItemConfConvenioHospital relationOf(const Row& row)
{
    return {
        .ID = row.integer("ID"),
        .TP_ITEM = row.text("TP_ITEM"),
        .CD_ITEM_HOSPITAL = row.integer("CD_ITEM_HOSPITAL"),
        .CD_ITEM_TABELA = row.integer("CD_ITEM_TABELA"),
        .CD_TABELA = row.integer("CD_TABELA"),
        .DT_INCLUSAO = row.dateTime("DT_INCLUSAO"),
        .FL_IGNORADO = row.text("FL_IGNORADO"),
        .FL_ATIVO = row.text("FL_ATIVO"),
    };
}

} // namespace

QString BillingTables::FatGetTipoTabelaFaturamento(TTipoTabelaFaturamento TP_TABELA)
{
    // Nenhum has ordinal 7, one past the last of the seven codes, so it falls outside the array
    // and gives an empty text.
    const auto ordinal = size_t(TP_TABELA);
    return ordinal < std::size(TableKinds) ? TableKinds[ordinal].toString() : QString();
}

TTipoTabelaFaturamento BillingTables::FatGetTipoTabelaFaturamento(const QString& TP_TABELA)
{
    const QString wanted = TrimUpper(TP_TABELA);
    // The position found is the enum's value: " mat " becomes "MAT", stands at 3 and gives
    // Materiais. A text that is not found gives the end position, 7, which is Nenhum. Adding a
    // kind therefore means changing the array and the enum together, with Nenhum kept last.
    return TTipoTabelaFaturamento(std::ranges::find(TableKinds, QStringView(wanted)) - TableKinds);
}

TInfoTabelaFaturamento BillingTables::FatGetInfoTabelaFaturamento(int CD_TABELA)
{
    // The left join keeps a table whose CD_TISS has no match; its CD_NM_TISS is then empty.
    const Row row = Statements::FirstRow("SELECT T.*, D.CD_NM_TISS FROM FAT_CONF_TABELAS T"
                                         " LEFT JOIN FAT_TISS D ON D.CD_TISS = T.CD_TISS WHERE T.CD_CONF_TABELA = ?",
                                         {CD_TABELA});
    // The empty record's TipoTabela is the zero value, Diarias and not Nenhum, so recognise a
    // missing table by CD_TABELA being 0.
    if (!row)
        return {};
    return {
        .CD_TABELA = CD_TABELA,
        .NM_CONF_TABELA = row.text("NM_CONF_TABELA"),
        .CD_GRUPO = row.text("CD_GRUPO"),
        .CD_TISS = row.integer("CD_TISS"),
        .TP_TABELA = row.text("TP_TABELA"),
        .TipoTiss = TissDomains::FatGetDominioTISSTabelaCobranca(row.text("CD_NM_TISS")).Tipo,
        .TipoTabela = FatGetTipoTabelaFaturamento(row.text("TP_TABELA")),
        .IS_UPDATE_BRASINDICE = row.flag("IS_UPDATE_BRASINDICE"),
        .NM_INDICE = row.text("NM_INDICE"),
        .VL_INDICE = row.real("VL_INDICE"),
        .QT_HORAS_RETORNO_ALTA = row.integer("QT_HORAS_RETORNO_ALTA"),
        .FL_ATIVO = row.flag("FL_ATIVO"),
    };
}

TInfoItemTabelaFaturamento BillingTables::FatGetInfoItemTabelaFaturamento(int CD_TABELA, int CD_ITEM)
{
    // Both codes in the record come from the row, not from the arguments, so an item that does not
    // exist shows CD_ITEM 0.
    const Row row = Statements::FirstRow("SELECT * FROM FAT_CONF_TABELAS_DET_VALOR WHERE CD_TABELA = ? AND CD_ITEM = ?",
                                         {CD_TABELA, CD_ITEM});
    return {
        .CD_ITEM = row.integer("CD_ITEM"),
        .CD_TABELA = row.integer("CD_TABELA"),
        .CD_ITEM_TXT = row.text("CD_ITEM_TXT"),
        .CD_APRESENTACAO_TXT = row.text("CD_APRESENTACAO_TXT"),
        .NM_REDUZIDO = row.text("NM_REDUZIDO"),
        .NM_COMPLETO = row.text("NM_COMPLETO"),
        .IS_CIRURGICO = row.text("IS_CIRURGICO"),
        .IS_ANESTESIA = row.text("IS_ANESTESIA"),
        .IS_VIDEO = row.text("IS_VIDEO"),
        .IS_OPM = row.text("IS_OPM"),
        .IS_REEMBOLSAVEL = row.text("IS_REEMBOLSAVEL"),
        .IS_CONTROLADO = row.text("IS_CONTROLADO"),
        .CD_PORTE = row.integer("CD_PORTE"),
        .CD_PORTE_CIRURGICO = row.integer("CD_PORTE_CIRURGICO"),
        .NR_FRACAOPORTE = row.real("NR_FRACAOPORTE"),
        .NR_AUXILIAR = row.integer("NR_AUXILIAR"),
        .ABF_CONS = row.text("ABF_CONS"),
        .BRAS_LAB = row.text("BRAS_LAB"),
        .BRAS_APR = row.text("BRAS_APR"),
        .BRAS_MED = row.text("BRAS_MED"),
        .NR_INCIDENCIA = row.integer("NR_INCIDENCIA"),
        .QT_FILME = row.real("QT_FILME"),
        .QT_UCO = row.real("QT_UCO"),
        .CH_OPER = row.real("CH_OPER"),
        .CH = row.real("CH"),
        .CH_ANESTESISTA = row.real("CH_ANESTESISTA"),
        .VL_UNIT = row.real("VL_UNIT"),
        .NR_DIVISOR = row.integer("NR_DIVISOR"),
        .VL_TOTAL = row.real("VL_TOTAL"),
        .CD_GRUPO = row.text("CD_GRUPO"),
        .NM_LABORATORIO = row.text("NM_LABORATORIO"),
        .FL_ATIVO = row.text("FL_ATIVO"),
    };
}

TInfoItemConfConvenioHospital BillingTables::FatGetInfoRelItemHospConv(int id)
{
    // By key, a missing relation has ID 0, not the -1 of the overload below.
    return relationOf(Statements::FirstRow("SELECT * FROM FAT_CONF_ITENS_HOSPITAL WHERE ID = ?", {id}));
}

TInfoItemConfConvenioHospital BillingTables::FatGetInfoRelItemHospConv(int CD_ITEM_HOSPITAL, int CD_TABELA)
{
    const Row row =
        Statements::FirstRow("SELECT * FROM FAT_CONF_ITENS_HOSPITAL WHERE CD_ITEM_HOSPITAL = ? AND CD_TABELA = ?",
                             {CD_ITEM_HOSPITAL, CD_TABELA});
    TInfoItemConfConvenioHospital relation = relationOf(row);
    // Only ID is marked; the other fields stay zero or empty, the two codes searched for among
    // them.
    if (!row)
        relation.ID = -1;
    return relation;
}

TInfoItemConfConvenioHospital BillingTables::FatGetInfoRelItemTabelaConv(int CD_ITEM_TABELA, int CD_TABELA)
{
    TInfoItemConfConvenioHospital relation = relationOf(
        Statements::FirstRow("SELECT * FROM FAT_CONF_ITENS_HOSPITAL WHERE CD_ITEM_TABELA = ? AND CD_TABELA = ?",
                             {CD_ITEM_TABELA, CD_TABELA}));
    // Written after the copy, which would otherwise leave both at 0 for a missing relation. ID
    // stays 0 in that case, so test ID and not these codes.
    relation.CD_ITEM_TABELA = CD_ITEM_TABELA;
    relation.CD_TABELA = CD_TABELA;
    return relation;
}

int BillingTables::FatGetIDItemFaturamentoConfigurado(int CD_ITEM_HOSPITAL, int CD_TABELA)
{
    return FatGetInfoRelItemHospConv(CD_ITEM_HOSPITAL, CD_TABELA).ID;
}

int BillingTables::FatGetCodTabelaItemFaturamentoConfigurado(int CD_ITEM_HOSPITAL, int CD_TABELA)
{
    // An item that is not related gives 0 here, while FatGetIDItemFaturamentoConfigurado gives -1.
    return FatGetInfoRelItemHospConv(CD_ITEM_HOSPITAL, CD_TABELA).CD_ITEM_TABELA;
}

int BillingTables::FatGetCodItemFaturamentoConfigurado(int id)
{
    return FatGetInfoRelItemHospConv(id).CD_ITEM_HOSPITAL;
}

bool BillingTables::FatisItemFaturamentoConfigurado(int CD_ITEM_HOSPITAL, int CD_TABELA)
{
    const TInfoItemConfConvenioHospital relation = FatGetInfoRelItemHospConv(CD_ITEM_HOSPITAL, CD_TABELA);
    // Testing for above 0 turns away the -1 of a missing relation. The flag must be exactly "T",
    // so an empty one counts as inactive.
    return relation.ID > 0 && relation.FL_ATIVO == u"T";
}

bool BillingTables::FatisItemHospitalPermitidoConvenio(int CD_ITEM_HOSPITAL, int CD_TABELA)
{
    const TInfoItemConfConvenioHospital relation = FatGetInfoRelItemHospConv(CD_ITEM_HOSPITAL, CD_TABELA);
    // Here an empty flag counts in the item's favour: only "T" ignores it. A relation with both
    // flags at "T" is configured yet not permitted.
    return relation.ID > 0 && relation.FL_IGNORADO != u"T";
}

} // namespace kq
