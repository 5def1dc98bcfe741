/*
 * Checks how an insurer's row, its separate settings and the related tables become the records
 * that billing works with. Most tests change one column or setting, read the record again and
 * compare it, often as a line of text so that several fields are checked together. Much of the
 * attention goes to fallbacks: missing rows, NULLs, unreadable numbers and unknown codes each have
 * a defined result that callers can test for. The last tests cover the mapping of hospital items
 * and room types, and the professionals.
 */
#include "billing/insurers/Insurers.h"

#include "billing/insurers/Professionals.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using Tiss = TFatTipoTabelaDominioTiss;

// Inherits the three classes under test so that their methods can be called by bare name.
class InsurersTest : public SampleTest, public Insurers, public TissDomains, public BillingTables {};

TEST_F(InsurersTest, TheColumnDecidesTheKind)
{
    // Column value, then the kind's ordinal, its code and its description. Ordinal and code are
    // separate numberings: column "2" gives ordinal 3 but code 5. Unknown values and NULL end in
    // ordinal 10 with code -1, which differs from the 0 of column "1".
    const std::pair<QVariant, QString> cases[] = {
        {"1", "0 0 "},
        {"2", "3 5 CONVENIO MUNICIPAL DE SAUDE"},
        {"3", "4 4 CONVENIO ESTADUAL DE SAUDE"},
        {"4", "5 8 DPVAT"},
        {"5", "6 2 PARTICULAR PESSOA FISICA"},
        {"6", "7 9 PARTICULAR PESSOA JURIDICA"},
        {"7", "8 3 GRATUIDADE"},
        {"8", "9 1 PRIVADO"},
        {"9", "10 -1 "},
        {"X", "10 -1 "},
        {{}, "10 -1 "},
    };
    for (const auto& [column, expected] : cases) {
        sql("UPDATE CONVENIOS SET TP_CONVENIO = ? WHERE COD = 9", {column});
        const TConvenioInfo info = GetConvenioInfo(9);
        EXPECT_EQ(Format("%d %d %s", int(info.TipoConvenio), info.CodTipoConvenio, info.DescTipoConvenio), expected);
    }
}

TEST_F(InsurersTest, ReadsTablesWithTheirReferenceCodes)
{
    // Both a NULL and a 0 percentage must read as 100; otherwise the tables concerned would price
    // at nothing. In the list below no table shows 0, and table 4 alone differs, with its 90.
    sql("UPDATE CONVENIOS SET PERC_SADT = NULL, PERC_TAXA = 0 WHERE COD = 8");
    const TConvenioInfo info = GetConvenioInfo(8);
    QStringList tables;
    // InsurerTables() yields pointers to members, so one loop reads table, percentage, TISS code
    // and TISS kind of seven field groups. "4 90 05 5" is table 4 at 90 percent with code 05 of
    // kind 5.
    for (const InsurerTable& t : InsurerTables())
        tables << Format("%d %.0f %s %d", info.*t.table, info.*t.percentage, info.*t.tissCode, int(info.*t.tissKind));
    EXPECT_THAT(tables, ElementsAre("1 100 97 19", "2 100 97 19", "3 100 95 17", "4 90 05 5", "5 100 06 6",
                                    "6 100 06 6", "7 100 94 16"));
    EXPECT_EQ(info.VL_CH_HONORARIOS, 0.45);
    EXPECT_EQ(info.VL_UCO_SADT, 11.5);
    // Unlike the table percentages above, this one may be 0 and is not raised to 100.
    EXPECT_EQ(info.PERC_CIRURGICO, 0);
    EXPECT_TRUE(info.EXIGE_GUIA && info.FL_IS_CONV_LOTE && info.FL_IS_CONV_CARTAO);
}

// An insurer without a row still gets a usable record: its own code, an unknown kind, percentages
// of 100 and the TISS defaults.
TEST_F(InsurersTest, AMissingInsurerHasTheDefaults)
{
    // Stored for an insurer that has no row; the flag must nevertheless read false at the end.
    Configuration::GloSetConfigSystemValue("CONVENIOS", "FL_IS_CONV_LOTE", "77", "T");
    const TConvenioInfo info = GetConvenioInfo(77);
    EXPECT_EQ(info.CD_CONVENIO, 77);
    EXPECT_EQ(info.TipoConvenio, TTipoConvenio::Desconhecido);
    EXPECT_EQ(info.PERC_OUTROS, 100);
    EXPECT_EQ(info.CodTissDiaria, "");
    EXPECT_EQ(info.FL_CONV_TISS_TAM_COD_ITEM_XML, 10);
    EXPECT_EQ(info.FL_CONV_TISS_VERSAO_TISS, "2_02_01");
    EXPECT_TRUE(info.FL_CONV_TISS_COMPACTA_XML && info.FL_CONV_TISS_DESCRICAO_ITEM);
    EXPECT_FALSE(info.FL_IS_CONV_LOTE);
}

TEST_F(InsurersTest, EachKeyHasItsOwnDefault)
{
    const auto set = [](const QString& key, const QString& value) {
        Configuration::GloSetConfigSystemValue("CONVENIOS", key, "9", value);
    };
    // The value of the two TISS flags and of the code size, the TISS version.
    const std::tuple<QString, QString, QString> cases[] = {
        {"F", "   ", "F F 10 2_02_01"},
        {"X", "3_05_00", "T T 10 3_05_00"},
        {"12", "", "T T 12 2_02_01"},
    };
    for (const auto& [value, version, expected] : cases) {
        for (const char* key :
             {"FL_CONV_TISS_COMPACTA_XML", "FL_CONV_TISS_DESCRICAO_ITEM", "FL_CONV_TISS_TAM_COD_ITEM_XML"})
            set(key, value);
        set("FL_CONV_TISS_VERSAO_TISS", version);
        const TConvenioInfo info = GetConvenioInfo(9);
        EXPECT_EQ(Format("%s %s %d %s", FlagText(info.FL_CONV_TISS_COMPACTA_XML),
                         FlagText(info.FL_CONV_TISS_DESCRICAO_ITEM), info.FL_CONV_TISS_TAM_COD_ITEM_XML,
                         info.FL_CONV_TISS_VERSAO_TISS),
                  expected)
            << value.toStdString();
    }
}

// The flag needs both the company's setting and the insurer's own. Insurer 5 has its own, so it
// follows the company; insurer 8 stays false even when the company allows it.
TEST_F(InsurersTest, TheResponsiblePersonNeedsTheCompanySettingToo)
{
    setting("FL_FIN_RESPONSAVEL_FINANCEIRO", "T");
    EXPECT_TRUE(GetConvenioInfo(5).FL_FIN_RESPONSAVEL_FINANCEIRO);
    EXPECT_FALSE(GetConvenioInfo(8).FL_FIN_RESPONSAVEL_FINANCEIRO);
    setting("FL_FIN_RESPONSAVEL_FINANCEIRO", "F");
    EXPECT_FALSE(GetConvenioInfo(5).FL_FIN_RESPONSAVEL_FINANCEIRO);
}

TEST_F(InsurersTest, ParentsAndTheInsurersOfEachRole)
{
    sql("UPDATE CONVENIOS SET COD_PAI = 8 WHERE COD = 9");
    EXPECT_EQ(GetCodPaiConvenio(9), 8);
    // 0 stands both for an insurer without a parent and for one that does not exist.
    EXPECT_EQ(GetCodPaiConvenio(8), 0);
    EXPECT_EQ(GetCodPaiConvenio(77), 0);

    EXPECT_EQ(Format("%d %d %d %d", GetConvenioUNIMED(), GetConvenioPARTICULAR(), GetConvenioESTADUAL(),
                     GetConvenioMUNICIPAL()),
              "8 5 3 2");
    // A setting that is not a number gives 0, with no exception.
    setting("FL_CONV_UNIMED", "oito");
    EXPECT_EQ(GetConvenioUNIMED(), 0);
}

TEST_F(InsurersTest, HospitalAtendeSusIsTrueWithoutAnActiveSusInsurer)
{
    EXPECT_FALSE(HospitalAtendeSUS());
    sql("UPDATE CONVENIOS SET ATIVO = 'F' WHERE COD = 1");
    EXPECT_TRUE(HospitalAtendeSUS());
}

TEST_F(InsurersTest, KindsOfTables)
{
    // Blanks around a code are ignored, and the lookup works in both directions. A code outside
    // the list, such as 22, returns a record with an empty code.
    EXPECT_EQ(FatGetDominioTISSTabelaCobranca(" 06 ").Tipo, Tiss::Cbhpm);
    EXPECT_EQ(FatGetDominioTISSTabelaCobranca("94").Tipo, Tiss::PropriaProcedimentos);
    EXPECT_EQ(FatGetDominioTISSTabelaCobranca(Tiss::TussProvisoriaProcedimentos).Codigo, "93");
    EXPECT_EQ(FatGetDominioTISSTabelaCobranca("22").Codigo, "");
    EXPECT_EQ(FatGetTipoTabelaFaturamento(" hon "), TTipoTabelaFaturamento::Honorarios);
    EXPECT_EQ(FatGetTipoTabelaFaturamento(TTipoTabelaFaturamento::Medicamentos), "MED");
    EXPECT_EQ(FatGetTipoTabelaFaturamento(TTipoTabelaFaturamento::Nenhum), "");

    // A table can have a TISS kind without a billing kind, so code that switches on TipoTabela
    // must expect Nenhum for a table that exists.
    const TInfoTabelaFaturamento packages = FatGetInfoTabelaFaturamento(8);
    EXPECT_EQ(packages.TipoTabela, TTipoTabelaFaturamento::Nenhum);
    EXPECT_EQ(packages.TipoTiss, Tiss::PropriaPacotes);
    // Code 0 in the result is how a caller recognises a missing table.
    EXPECT_EQ(FatGetInfoTabelaFaturamento(99).CD_TABELA, 0);
}

TEST_F(InsurersTest, HospitalItemsRelatedToATable)
{
    // The relation is followed in three ways: from hospital item 6 to table item 2, through the
    // relation's ID back to item 6, and from table item 2 to item 6.
    EXPECT_EQ(FatGetCodTabelaItemFaturamentoConfigurado(6, 3), 2);
    EXPECT_EQ(FatGetCodItemFaturamentoConfigurado(FatGetIDItemFaturamentoConfigurado(6, 3)), 6);
    EXPECT_EQ(FatGetInfoRelItemTabelaConv(2, 3).CD_ITEM_HOSPITAL, 6);

    sql("UPDATE FAT_CONF_ITENS_HOSPITAL SET FL_ATIVO = 'F' WHERE CD_ITEM_HOSPITAL = 6");
    sql("UPDATE FAT_CONF_ITENS_HOSPITAL SET FL_IGNORADO = 'T' WHERE CD_ITEM_HOSPITAL = 7");
    // Being configured and being permitted are separate answers. An inactive relation (6) is not
    // configured but still permitted, an ignored one (7) is configured but not permitted, and item
    // 1, which has no relation, is neither.
    const std::tuple<int, bool, bool> cases[] = {
        {5, true, true}, {6, false, true}, {7, true, false}, {1, false, false}};
    for (const auto& [item, configured, permitted] : cases) {
        EXPECT_EQ(FatisItemFaturamentoConfigurado(item, 3), configured) << item;
        EXPECT_EQ(FatisItemHospitalPermitidoConvenio(item, 3), permitted) << item;
    }
    EXPECT_EQ(FatGetIDItemFaturamentoConfigurado(1, 3), -1);
    // A table item without a relation is returned under its own code, 99, so the caller still has
    // an item to work with.
    EXPECT_EQ(FatGetInfoRelItemTabelaConv(99, 3).CD_ITEM_TABELA, 99);
}

// Insurer 8 counts as mapped as long as its relations and the active room types agree in number.
// Deactivating type 2 upsets the count, although no relation was touched.
TEST_F(InsurersTest, RoomTypesAreMappedWhenTheCountsAgree)
{
    EXPECT_EQ(FatGetTipoAposentoHospitalTISS(8, 2), 712);
    EXPECT_TRUE(FatIsAposentoRelacionadoTISS(8));
    EXPECT_FALSE(FatIsAposentoRelacionadoTISS(9));
    sql("UPDATE INT_TIPO_QUARTO SET FL_ATIVO = 'F' WHERE CD_TIPO_QUARTO = 2");
    EXPECT_FALSE(FatIsAposentoRelacionadoTISS(8));
}

TEST_F(InsurersTest, AProfessionalComesWithCouncilAndPrincipalOccupation)
{
    const TPrestadorInfo surgeon = Professionals::getPrestadorInfo(3);
    EXPECT_EQ(Format("%s %s/%s %s", surgeon.TipoConselho, surgeon.CRM, surgeon.UF_CONSELHO, surgeon.CBO),
              "CRM 990202/PR 225225");
    EXPECT_FALSE(Professionals::FatisPrestadorCBOPadrao(3, 201));
    // Professional 8 exists without a principal occupation and gets an empty code; an unknown
    // professional is recognised by COD 0.
    EXPECT_EQ(Professionals::getPrestadorInfo(8).CBO, "");
    EXPECT_EQ(Professionals::getPrestadorInfo(99).COD, 0);
}

} // namespace
} // namespace kq::test
