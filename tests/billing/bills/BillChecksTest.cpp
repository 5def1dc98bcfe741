/*
 * Compares the reports that the bill checks give for attendances of the sample data. The fixture
 * inherits BillChecks, so the checks are called by bare name. Most tests spoil some rows with SQL
 * and then compare the text, in which a finding is one line ended by CR LF and an empty text means
 * that nothing was found.
 */
#include "billing/bills/BillChecks.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

// Accented texts are compared as QString: Qt 6.4 misjudges some of them against a plain literal.
class BillChecksTest : public SampleTest, public BillChecks {};

TEST_F(BillChecksTest, TheReportJoinsTheChecksOfAnAdmission)
{
    // The number 6 has nothing to report as a visit, but several findings as an admission below:
    // the kind decides which attendance is read.
    EXPECT_EQ(FatCheckIconsistenciaFatura(2, "I"), "");
    EXPECT_EQ(FatCheckIconsistenciaFatura(6, "P"), "");

    // A total of zero makes the item a finding. The quantity 1200.5 shows the format, 1.200,500: a
    // point for thousands, a comma and three decimals.
    sql("UPDATE FAT_FATURAMENTO_ITENS SET VL_TOTAL_ITEM = 0, QT_ITEM = 1200.5 WHERE CD_FATURAMENTO = 5 AND CD_TABELA = 1");
    EXPECT_EQ(FatCheckIconsistenciaFatura(6, "I"),
              QString("Cliente. 6: CARTAO DO BENEFICIÁRIO - NUMERO DO CARTAO NÃO INFORMADO\r\n"
                      "Cliente. 6: CARTAO DO BENEFICIÁRIO - DATA DE VALIDADE DO CARTAO NÃO INFORMADO\r\n"
                      "Atend. 6: GUIAS CONVENIOS - SEM GUIAS INFORMADAS\r\n"
                      "Atend. 6: COMPLEMENTO DO INTERNAMENTO - CID secundário não lançado!\r\n"
                      "Atend. 6: COMPLEMENTO DO INTERNAMENTO - regime da internação não informado!\r\n"
                      "Fatura:5 Tabela: 1 - DIÁRIAS DO HOSPITAL  Item: 1 - [80010011] - DIÁRIA DE ENFERMARIA"
                      " Quantidade: 1.200,500\r\n"));
}

TEST_F(BillChecksTest, EachGuideIsCheckedOnItsOwn)
{
    // A blank counts as no authorization number. Of the five lines expected, the blanked guide
    // gives one and the inserted guide, with nothing but its admission, gives four.
    sql("UPDATE INT_GUIAS_CONVENIO SET NR_AUTORIZACAO = ' '");
    insert("INT_GUIAS_CONVENIO", {{"CD_INTERNAMENTO", 2}});
    const QString report = FatCheckDadosGuiasConvenios(2);
    EXPECT_EQ(report.count("\r\n"), 5);
    EXPECT_EQ(report.count("Atend. 2: GUIAS CONVENIOS - REGISTRO SEM NUMERO DE AUTORIZAÇÃO INFORMADO\r\n"), 2);
}

TEST_F(BillChecksTest, ComplementaryDataOfADeath)
{
    // The steps build on one another, so their order matters. CID10_2 stays NULL from the first
    // step, yet it is missed only once CID10_1 is ' t07', in spite of the space and the small
    // letter; with 'A09' it is not needed. Of the two death columns one is enough. The last step
    // moves the row to another admission, which leaves admission 3 without any.
    const std::pair<QString, QString> steps[] = {
        {"CID10_OBITO = NULL, CID10_2 = NULL", ""},
        {"CID10_OBITO_MORTE = ' '", "CID para óbito e causa de óbito não lançado!"},
        {"CID10_OBITO = 'I219', CID10_1 = ' t07'", "CID secundário não lançado!"},
        {"CID10_1 = NULL", "CID principal não lançado!"},
        {"CID10_1 = 'A09', CARATER_INTERNACAO = ''", "caráter da internação não informado!"},
        {"CD_INTERNAMENTO = 2", "sem dados complementares para o internamento!"},
    };
    // The updates below have no WHERE, so the row of admission 3 must be the one left.
    sql("DELETE FROM INT_INTERNAMENTOS_AUX WHERE CD_INTERNAMENTO <> 3");
    for (const auto& [change, finding] : steps) {
        sql("UPDATE INT_INTERNAMENTOS_AUX SET " + change);
        EXPECT_EQ(FatCheckDadosComplementares(3),
                  finding.isEmpty() ? "" : "Atend. 3: COMPLEMENTO DO INTERNAMENTO - " + finding + "\r\n");
    }
}

TEST_F(BillChecksTest, ProfessionalsAreNamedInTheirOwnLines)
{
    EXPECT_EQ(FatCheckDadosProfissionais(1), "");
    EXPECT_EQ(FatCheckDadosProfissionais(99), "Atend. 99: SEM PROFISSIONAIS\r\n");

    // A CPF or a council number that is filled in can still be reported as absent, as these two
    // are. The quote and the %s in the name must come out unchanged.
    sql("UPDATE MEDICOS SET MEDICO = 'D''ARC %s', CPF = '18609139035', CRM = 'ABC' WHERE COD = 4");
    sql("UPDATE MEDICOS SET MEDICO = 'RUI', CPF = NULL, UF_CONSELHO = '', CD_TP_CONSELHO_TISS = NULL WHERE COD = 7");
    EXPECT_EQ(FatCheckDadosProfissionais(4),
              "Atend. 4: DADOS DO PROFISSIONAL (4-D'ARC %s) -  SEM CPF\r\n"
              "Atend. 4: DADOS DO PROFISSIONAL (4-D'ARC %s) -  SEM NUMERO DE CONSELHO\r\n"
              "Atend. 4: DADOS DO PROFISSIONAL (7-RUI) -  SEM CPF\r\n"
              "Atend. 4: DADOS DO PROFISSIONAL (7-RUI) -  SEM UF DE CONSELHO\r\n"
              "Atend. 4: DADOS DO PROFISSIONAL (7-RUI) -  SEM TIPO DE CONSELHO\r\n");
}

TEST_F(BillChecksTest, AZeroFeeIsListedOnlyForACredentialedProfessionalAndOnlyFromItsOwnTable)
{
    // The update reaches table 6 in whatever bill it occurs, but the report keeps to bill 4 and
    // lists a single item. Its quantity, 1,000, is one unit with three decimals.
    sql("UPDATE FAT_FATURAMENTO_ITENS SET VL_TOTAL_ITEM = 0 WHERE CD_TABELA = 6");
    EXPECT_EQ(FatResumoItensZeradosFatura(4),
              QString("Fatura:4 Tabela: 6 - HONORÁRIOS CBHPM CIRURGIÃO  Item: 3 - [31003079]"
                      " - APENDICECTOMIA Quantidade: 1,000\r\n"));
}

} // namespace
} // namespace kq::test
