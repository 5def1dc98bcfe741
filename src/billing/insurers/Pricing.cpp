/*
 * Reads an insurer's price settings from the configuration tables, turns percentages into factors
 * and offers a price for a single item in one call. Control goes out and comes back:
 * FatCalculaValorItemFatura builds an ItemPricer, which calls the functions here for the group,
 * the size class, the accommodation and the paid degree. These functions hold no state;
 * remembering rows is the pricer's part.
 */
#include "billing/insurers/Pricing.h"

#include "billing/insurers/ItemPricer.h"
#include "session/Statements.h"

namespace kq {

double Pricing::FatCalculaValorItemFatura(const TInfoTabelaFaturamento& Tabela, const TConvenioInfo& Convenio,
                                          const QString& CD_GRUPO, int CD_PROFISSIONAL, int CD_ITEM,
                                          int CD_TISS_TP_PROFISSIONAL, int CD_TISS_TP_VIA_ACESSO,
                                          int CD_TISS_TP_ACOMODACAO, bool IS_ADICIONAL, const QString& TP_ATENDIMENTO)
{
    const BilledItem billed = {
        .item = CD_ITEM,
        .group = CD_GRUPO,
        .professional = CD_PROFISSIONAL,
        .degree = CD_TISS_TP_PROFISSIONAL,
        .route = CD_TISS_TP_VIA_ACESSO,
        .accommodation = CD_TISS_TP_ACOMODACAO,
        .additional = IS_ADICIONAL,
        .attendanceKind = TP_ATENDIMENTO,
    };
    // The pricer is dropped after this one item, so its maps save nothing from one call to the
    // next. A caller with many items of one insurer saves queries by keeping one ItemPricer for
    // the whole operation.
    return ItemPricer(Convenio).price(Tabela, billed);
}

TInfoValoresConvGrupo Pricing::FatGetValoresConvGrupo(const TConvenioInfo& CONF_CONVENIOS, const QString& CD_GRUPO)
{
    const Row row = Statements::FirstRow("SELECT VL_CH, VL_UCO, PERC_BANDA_CBHPM FROM FAT_CONF_VALOR_CONVENIO"
                                         " WHERE CD_CONVENIO = ? AND CD_GRUPO = CAST(? AS VARCHAR(1000))",
                                         {CONF_CONVENIOS.CD_CONVENIO, CD_GRUPO});
    // Below 1 the band is taken as a raise, from 1 on as the whole factor: a stored 0 gives 1, 50
    // gives 1.5, 100 gives 1 and 150 gives 1.5.
    const double band = row.real("PERC_BANDA_CBHPM") / 100;
    return {
        .VL_CH = row.real("VL_CH"),
        .VL_FILME = CONF_CONVENIOS.VL_FILME,
        .VL_UCO = row.real("VL_UCO"),
        .FatorBanda = band < 1 ? band + 1 : band,
    };
}

TInfoValoresItemFatura Pricing::FatGetValoresItemFatura(int CD_ITEM, int CD_TABELA)
{
    const TInfoItemTabelaFaturamento item = BillingTables::FatGetInfoItemTabelaFaturamento(CD_TABELA, CD_ITEM);
    // Filled by position, so the order must follow the fields of TInfoValoresItemFatura. They are
    // all doubles, and the compiler would not notice a swap.
    return {item.CH, item.QT_FILME, item.VL_UNIT, double(item.NR_DIVISOR), item.CH_OPER};
}

TInfoValorPorteFatura Pricing::FatGetValorPorteFatura(int CD_PORTE)
{
    const Row row = Statements::FirstRow("SELECT * FROM FAT_CONF_TABELAS_PORTE WHERE ID = ?", {CD_PORTE});
    return {row.text("TP_PORTE"), row.text("CD_PORTE"), row.text("TP_VL_PORTE"), row.real("VL_PORTE")};
}

double Pricing::FatGetPercentualConvenioTipoAposento(int CD_CONVENIO, int CD_TISS)
{
    const Row row = Statements::FirstRow(
        "SELECT PERC_PAGO_APOSENTO FROM FAT_CONF_CONV_TIPO_APOSENTO WHERE CD_CONVENIO = ? AND CD_TISS = ?",
        {CD_CONVENIO, CD_TISS});
    const double percentage = row.real("PERC_PAGO_APOSENTO");
    // A stored 0 counts as not set, so it cannot make an item free; 150 gives 1.5.
    return percentage == 0 ? 1 : percentage / 100;
}

bool Pricing::FatisGrauParticipacaoConvenio(int CD_CONVENIO, int CD_GRAU_PARTICIPACAO)
{
    // Only a row with FL_STATUS 'F' blocks the degree, hence the test for an empty result.
    return Statements::ResultIsEmpty(
        "SELECT 1 FROM FAT_CONF_CONV_GRAU_PARTICIPACAO WHERE CD_CONVENIO = ? AND CD_TISS = ? AND FL_STATUS = 'F'",
        {CD_CONVENIO, CD_GRAU_PARTICIPACAO});
}

TFatValorImportadoBrasindice Pricing::fatGetValorImportadoBrasindice(const QString& cdLaboratorio,
                                                                     const QString& cdItem,
                                                                     const QString& cdApresentacao)
{
    // The query itself leaves out rows without a value above 0, so finding a row is enough for
    // Encontrado.
    const Row row = Statements::FirstRow(
        "SELECT VL_ITEM FROM FAT_BR_LAB_ITEM_APR WHERE CD_BR_LABORATORIO = CAST(? AS VARCHAR(1000))"
        " AND CD_BR_ITEM = CAST(? AS VARCHAR(1000)) AND CD_BR_APRESENTACAO = CAST(? AS VARCHAR(1000)) AND VL_ITEM > 0",
        {cdLaboratorio, cdItem, cdApresentacao});
    return {bool(row), row.real("VL_ITEM")};
}

} // namespace kq
