/*
 * Pins down how stored settings and the company row become the structures that the modules read.
 * Tests write raw text through setting(), insert() or GloSetConfigSystemValue, then read it back
 * through Configuration, ModuleSettings or conecta and compare the converted fields. Two kinds of
 * state outlive a single read: the company information, cached until kqInfoEmpresaClean is called,
 * and the traceability date, which stays fixed after it is first worked out. The order of writes
 * and reads within a test therefore matters.
 */
#include "session/Configuration.h"
#include "session/ModuleSettings.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class ConfigurationTest : public DatabaseTest, protected Configuration, protected ModuleSettings {};

TEST_F(ConfigurationTest, TheTwoClassesFillMissingCodesDifferently)
{
    // The second write replaces the first and is trimmed. The third names two further codes as
    // "0", so it makes a separate setting and does not overwrite "d'água".
    GloSetConfigSystemValue("T", "C", "5", "velho");
    GloSetConfigSystemValue("T", "C", "5", "  d'água ");
    GloSetConfigSystemValue("T", "C", "5", "0", "0", "zeros");
    EXPECT_EQ(GloGetConfigSystemValue("T", "C", 5), "d'água");
    // With the same three arguments, conecta finds the setting stored under the zeros, while the
    // inherited method finds the one stored without them.
    EXPECT_EQ(conecta.GloGetConfigSystemValue("T", "C", 5), "zeros");
    // Giving one further code as 0 and leaving out the other matches neither setting. The next
    // read shows that the first code is case-sensitive.
    EXPECT_EQ(GloGetConfigSystemValue("T", "C", 5, 0), "");
    EXPECT_EQ(GloGetConfigSystemValue("t", "C", 5), "");
}

TEST_F(ConfigurationTest, TheCompanyIsCachedOnceItExistsUntilItIsCleaned)
{
    // This read comes before a company row exists. If its empty result were cached, the checks
    // after the insert would still see an empty supplier.
    EXPECT_EQ(GetEmpresaInfo().Fornecedor, "");
    insert("CEP", {{"COD", 3}, {"CIDADE", " são joão "}, {"UF", "pr"}});
    insert("TIPO_LOGRADOURO", {{"CD_TP_LOGRADOURO", "081"}, {"NM_TP_LOGRADOURO", "rua"}});
    insert("EMPRESA", {{"FORNECEDOR", "Santa Casa"},
                       {"CD_CIDADE", 3},
                       {"CD_TP_LOGRADOURO", "081"},
                       {"PRONTUARIO", "AUTO"},
                       {"EDITA_PRONTUARIO", "t"},
                       {"KQ_CODCLIENTE", 12}});
    GloSetConfigSystemValue("EMPRESA", "FL_ESTOQUE_ENABLE_BARCODE", "1", "t");

    const TInfoEmpresa company = GetEmpresaInfo();
    // Names come back trimmed and in capitals, accents included, but PRONTUARIO goes the other
    // way, from "AUTO" to "auto". Town, state and street type are found through their codes in the
    // other two tables.
    EXPECT_THAT(
        (QStringList{company.Fornecedor, company.Cidade, company.Estado, company.NomeTpLogradouro, company.Prontuario}),
        ElementsAre("SANTA CASA", "SÃO JOÃO", "PR", "RUA", "auto"));
    // The same lower-case "t" ends as true for the EDITA_PRONTUARIO column and as false for the
    // barcode setting.
    EXPECT_TRUE(company.EditaProntuario);
    EXPECT_FALSE(company.EnableBarCode);

    // A direct update does not touch the cache: GetEmpresaInfo still gives 12, while
    // GetKQCODCLIENTE already gives 13. After the cleaning, both agree on 13.
    sql("UPDATE EMPRESA SET KQ_CODCLIENTE = 13");
    EXPECT_EQ(GetEmpresaInfo().KqCodCliente, 12);
    EXPECT_EQ(GetKQCODCLIENTE(), 13);
    conecta.kqInfoEmpresaClean();
    EXPECT_EQ(GetEmpresaInfo().KqCodCliente, 13);
}

TEST_F(ConfigurationTest, ACompanyWithoutTownOrStreetTypeLeavesOnlyThoseFieldsEmpty)
{
    // Town 9 and street type "099" are in neither table.
    insert("EMPRESA", {{"FORNECEDOR", "Santa Casa"},
                       {"CGC", "12345678000199"},
                       {"ENDERECO", "Rua Um"},
                       {"CD_CIDADE", 9},
                       {"CD_TP_LOGRADOURO", "099"},
                       {"SUBESTOQUE_PRINCIPAL", 4}});
    // The company must still be found when its lookups fail. The codes 9 and "099" are kept, and
    // just the names they would have led to are empty.
    const TInfoEmpresa company = GetEmpresaInfo();
    EXPECT_THAT((QStringList{company.Fornecedor, company.Cgc, company.Endereco, company.CdTpLogradouro}),
                ElementsAre("SANTA CASA", "12345678000199", "RUA UM", "099"));
    EXPECT_EQ(company.CdCidade, 9);
    EXPECT_EQ(company.SubestoquePrincipal, 4);
    EXPECT_THAT((QStringList{company.Cidade, company.Estado, company.NomeTpLogradouro}), ElementsAre("", "", ""));
}

TEST_F(ConfigurationTest, ValuesThatDoNotParseTakeTheirDefaults)
{
    setting("FL_CD_CONV_TERCEIROS", "X");
    setting("FL_ESTOQUE_BARCODE_MISTO", "T");
    setting("FL_FIN_TAX_JURO", "2,675");
    setting("FL_FIN_TAX_MULTA", "dois");
    setting("FL_DT_INICIO_FINANCEIRO", "31/02/2020");
    setting("DT_INICIO_FATURAMENTO", "01/02/2020");

    const TGloInfoKQMateriais stock = GloGetConfKQMateriais();
    EXPECT_EQ(stock.CdConvenioTerceiros, 5);
    // The mixed flag is on, but barcodes were not enabled in this test, so the mode stays 0.
    EXPECT_EQ(stock.ModoBarCode, 0);
    EXPECT_EQ(stock.DtInicioRastreabilidade, EncodeDate(2050, 1, 1));
    const TGloInfoKQFinanceiro finance = GloGetConfKQFinanceiro();
    // The comma is the decimal separator and the rate is rounded half up to two places: 2,675
    // gives 2.68, although the nearest double lies slightly below 2.675. "dois" is no number and
    // gives 0.
    EXPECT_EQ(std::pair(finance.TaxaJuro, finance.TaxaMulta), std::pair(2.68, 0.0));
    // 31 February is not a date, so the start falls back to the current moment of the test clock.
    // The valid 01/02/2020 is read day first.
    EXPECT_EQ(finance.DtInicioFinanceiro, clock.moment);
    EXPECT_EQ(GloGetConfKQFaturamento().DtInicioFaturamento, EncodeDate(2020, 2, 1));
}

using ModuleSettingsTest = SampleTest;

TEST_F(ModuleSettingsTest, TheFirstReadingWithBarcodesFixesTheTraceabilityDate)
{
    setting("FL_ESTOQUE_ENABLE_BARCODE", "T");
    setting("FL_ESTOQUE_BARCODE_MISTO", "F");
    setting("FL_DT_INICIO_RASTREABILIDADE", "");
    sql("UPDATE ESTMOVICONTROL SET DATAOPERACAO = '2021-06-15' WHERE NUMERO = 1");
    // This reading does more than return the mode: while the date setting is empty, it derives the
    // traceability date from the stock movements and keeps it.
    EXPECT_EQ(ModuleSettings::GloGetConfKQMateriais().ModoBarCode, 2);

    // Moving all the movements to 2019 would change a date derived afresh. The second reading must
    // still give 15 June 2021.
    sql("UPDATE ESTMOVICONTROL SET DATAOPERACAO = '2019-01-01'");
    EXPECT_EQ(ModuleSettings::GloGetConfKQMateriais().DtInicioRastreabilidade, EncodeDate(2021, 6, 15));
}

TEST_F(ModuleSettingsTest, BillingSettingsCarryTheNamesOfTheirCodes)
{
    setting("FL_MEDICO_HOSPITAL", "2");
    setting("FL_FAT_TAB_REF_MAT_BRAS", "1");
    setting("FL_FAT_TAB_REF_MED_BRAS", "9999");
    const TGloInfoKQFaturamento billing = ModuleSettings::GloGetConfKQFaturamento();
    EXPECT_EQ(billing.NmMedicoHospital, value("SELECT MEDICO FROM MEDICOS WHERE COD = 2"));
    EXPECT_EQ(billing.NmTabelaRefMateriais,
              value("SELECT NM_CONF_TABELA FROM FAT_CONF_TABELAS WHERE CD_CONF_TABELA = 1"));
    // Code 9999 has no table behind it, so its name is empty, whereas code 1 gets the name stored
    // in FAT_CONF_TABELAS.
    EXPECT_EQ(billing.NmTabelaRefMedicamentos, "");
    EXPECT_THAT(billing.NmSetorCentroCirurgico, Has("CIR"));
}

} // namespace
} // namespace kq::test
