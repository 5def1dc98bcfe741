/*
 * Runs the methods for bills, attendances and guides against the sample database, from opening and
 * deleting a bill to its status, its guides and its printed form. The fixture inherits the classes
 * under test, so their methods are called by bare name. The tests typically change rows with SQL,
 * call a method and compare what it answers or what is read back, where a row is a text with its
 * columns joined by | and NULL spelled out.
 */
#include "billing/bills/Bills.h"

#include "billing/bills/BilledAttendances.h"
#include "billing/bills/Guides.h"
#include "billing/insurers/Professionals.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class BillsTest : public SampleTest, public Bills, public BilledAttendances, public Guides {};

TEST_F(BillsTest, ABulletinIsOpenedIgnoredTakenBackAndDeleted)
{
    // The quote, the colon and the %s in the competence would show a text that was pasted into the
    // SQL unescaped or taken for a format.
    ASSERT_TRUE(FatNovoBoletim(3, 3, "d'03:%s", "I", TDateTime::fromTicks(clock.moment.ticks() + 4000)));
    const int bill = FatGetCodBoletimFaturamento(3, "I");
    // A bill that no longer exists gives an empty text, which is how the deletion at the end is
    // seen.
    const auto state = [&] {
        return rows("SELECT REG_CONFIRMADO, TP_FECHAMENTO FROM FAT_FATURAMENTO WHERE ID = ?", {bill}).join("");
    };
    EXPECT_EQ(count("FAT_FATURAMENTO", "COMPETENCIA = 'd''03:%s' AND DT_FATURA = '2025-03-20 14:05:09'"), 1);
    EXPECT_EQ(FatGetCodBoletimFaturamento(3, "P"), 0);
    EXPECT_EQ(fatGetContaInfo(bill).TpAtendimento, "I");
    EXPECT_FALSE(FatMovimentoConfirmado(bill));
    EXPECT_EQ(state(), "F|NULL");
    // Ignoring a bill confirms it and closes it as I. Taking it back does not restore F|NULL: the
    // bill stays confirmed, with A.
    FatIgnoraBoletim(bill);
    EXPECT_EQ(state(), "T|I");
    FatVoltaBoletimIgnorado(bill);
    EXPECT_EQ(state(), "T|A");
    FatExcluiFatura(bill);
    EXPECT_EQ(state(), "");
}

TEST_F(BillsTest, NoBillIsWrittenWithoutAKey)
{
    // Names a generator that does not exist, so no key can be drawn for the new bill.
    sql("UPDATE TABLES_FIELDS_GENERATORS SET GENERATOR_NAME = 'GEN_NENHUM'");
    EXPECT_FALSE(FatNovoBoletim(3, 3, "03/2025", "I", clock.moment));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("GEN_NENHUM")));
    // One sum covers both traces a failed opening could leave: a bill found for the admission, or
    // a row written under the key 0.
    EXPECT_EQ(FatGetCodBoletimFaturamento(3, "I") + count("FAT_FATURAMENTO", "ID = 0"), 0);
}

TEST_F(BillsTest, ItemsAreCountedAndDeletedByConfirmation)
{
    // The NULL lets an item fall outside both counts: of four items, one is confirmed and two are
    // without confirmation.
    sql("UPDATE FAT_FATURAMENTO_ITENS SET REG_CONFIRMADO = DECODE(CD_TABELA, 1, 'T', 2, NULL, 'F') WHERE CD_FATURAMENTO = 4");
    EXPECT_EQ(FatNumeroTotalItens(4, ""), 4);
    EXPECT_EQ(FatNumeroTotalItens(4, "T"), 1);
    EXPECT_EQ(FatNumeroTotalItensSemConfirmacao(4), 2);
    // The first call removes the two items without confirmation, 4 - 2 = 2. Deleting the bill
    // leaves those two in place, and the call with an empty flag then takes them whatever their
    // state. Bill 5 keeps its four.
    FatExcluiFaturaItensSemConf(4);
    FatExcluiFatura(4);
    EXPECT_EQ(FatNumeroTotalItens(4, {}), 2);
    FatExcluiFaturaItens(4, {});
    EXPECT_EQ(FatNumeroTotalItens(4, {}), 0);
    EXPECT_EQ(FatNumeroTotalItens(5, {}), 4);
}

TEST_F(BillsTest, TheStatusFollowsConsumptionAndFinanceLinks)
{
    // A mark that the status methods do not write, so the queries below list just the rows they
    // set.
    sql("UPDATE LUSINDE_ENTIQUETAS SET IS_FATURADO = '?'");
    sql("UPDATE INT_INTERNAMENTOS SET IS_FATURADO = '?'");
    // Visit 5 loses its consumption and its fees and ends as Z; visit 7 is given two movements and
    // ends as F.
    sql("DELETE FROM ESTMOVIMENTOS WHERE CD_PRONTOATENDIMENTO > 0");
    sql("DELETE FROM PA_ATENDIMENTO_TAXA WHERE CD_ATENDIMENTO = 5");
    for (int control : {112, 115})
        insert("ESTMOVIMENTOS", {{"CONTROL", control}, {"CD_PRONTOATENDIMENTO", 7}});
    for (int attendance : {2, 5, 7}) {
        SetaStatusAtendimento(attendance);
        SetaStatusInternamento(attendance);
    }
    EXPECT_THAT(rows("SELECT COD_ID, IS_FATURADO FROM LUSINDE_ENTIQUETAS WHERE IS_FATURADO <> '?' ORDER BY 1"),
                ElementsAre("2|G", "5|Z", "7|F"));
    EXPECT_THAT(rows("SELECT CD_INTERNAMENTO, IS_FATURADO FROM INT_INTERNAMENTOS WHERE IS_FATURADO <> '?' ORDER BY 1"),
                ElementsAre("2|G", "5|F"));
    // The order of the keys is not fixed, hence the two spellings. Without movements the answer is
    // (0), since an empty pair of brackets after IN would be a syntax error.
    EXPECT_THAT(FatGetEstControlByAtendimento(7, "P"), testing::AnyOf("(112,115)", "(115,112)"));
    EXPECT_EQ(FatGetEstControlByAtendimento(7, "I"), "(0)");
}

TEST_F(BillsTest, ALongStayGivesItsMovementsAsAQueryPastTheServersLimit)
{
    // Inserts the rows in one loop on the server, numbered from stay * 10000 + 1: stay 8 gets
    // 80001 to 81500.
    const auto movementsOf = [&](int stay, int movements) {
        sql(Format("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN WHILE (N < %d) DO BEGIN N = N + 1;"
                   " INSERT INTO ESTMOVIMENTOS (CONTROL, INTERNACAO, REG_CONFIRMADO) VALUES (:N + %d, %d, 'T');"
                   " END END",
                   movements, stay * 10'000, stay));
    };
    // The caller's statement, as it places the answer after IN and NOT IN.
    const auto counted = [&](const QString& keys) {
        // NOT IN is the telling half: a single NULL among the keys would make it true for no row
        // at all.
        return rows("SELECT (SELECT COUNT(*) FROM ESTMOVIMENTOS WHERE CONTROL IN " + keys +
                    "), (SELECT COUNT(*) FROM ESTMOVIMENTOS WHERE CONTROL NOT IN " + keys + ") FROM RDB$DATABASE");
    };
    // Taken before the inserts, so that a NOT IN count is this number plus the rows of the other
    // stay.
    const int others = count("ESTMOVIMENTOS");
    movementsOf(8, 1500);
    movementsOf(9, 1501);
    // The last row of stay 9, 9 * 10000 + 1501. With a NULL key it matches neither IN nor NOT IN,
    // which is why both counts below say 1500 although the stay has 1501 rows.
    sql("UPDATE ESTMOVIMENTOS SET CONTROL = NULL WHERE CONTROL = 91501");

    // 1500 keys still come as a list and 1501 come as a query. The COALESCE in the query turns the
    // NULL key into 0 and so keeps NOT IN working.
    const QString list = FatGetEstControlByAtendimento(8, "I");
    EXPECT_EQ(list.count(',') + 1, 1500);
    EXPECT_THAT(counted(list), ElementsAre(Format("1500|%d", others + 1500)));
    const QString query = FatGetEstControlByAtendimento(9, "I");
    EXPECT_EQ(query, "(SELECT COALESCE(CONTROL, 0) FROM ESTMOVIMENTOS WHERE INTERNACAO = 9)");
    EXPECT_THAT(counted(query), ElementsAre(Format("1500|%d", others + 1500)));
    EXPECT_EQ(FatGetEstControlByAtendimento(9, "P"), "(0)");
}

TEST_F(BillsTest, TheKindTellsAdmissionsFromVisits)
{
    const auto describe = [](int attendance, const QString& kind) {
        return Format("%d %d %d %s", FatGetCodConvenioAtendimento(attendance, kind),
                      FatGetClienteAtendimento(attendance, kind), FatGetCodSetorAtendimento(attendance, kind),
                      FlagText(gloPossoAlterarAtendimento(attendance, kind)));
    };
    // The number 5 is both an admission and a visit, with different clients and sectors. An
    // unknown attendance reads as zeros and may be altered.
    EXPECT_EQ(describe(3, "I"), "3 5 7 T");
    EXPECT_EQ(describe(5, "I"), "8 4 3 T");
    EXPECT_EQ(describe(5, "P"), "8 6 2 F");
    EXPECT_EQ(describe(7, "other"), "5 7 2 T");
    EXPECT_EQ(describe(99, "I"), "0 0 0 T");
}

TEST_F(BillsTest, GuidesOfAnAdmission)
{
    // 5 April is still refused at 18:00 and 6 April is accepted at midnight, so the time of day
    // does not move the limit. The last argument matters too: with 3 the same day is accepted.
    EXPECT_TRUE(FatGuiaConvenioDataInvalida(EncodeDateTime(2025, 4, 5, 18, 0), 2, 8));
    EXPECT_FALSE(FatGuiaConvenioDataInvalida(EncodeDate(2025, 4, 6), 2, 8));
    EXPECT_FALSE(FatGuiaConvenioDataInvalida(EncodeDate(2025, 4, 5), 2, 3));

    EXPECT_TRUE(FatGuiaConvenioExiste("250300118", 5, 8));
    EXPECT_FALSE(FatGuiaConvenioExiste("250300118", 2, 8));
    EXPECT_FALSE(FatGuiaConvenioExiste("250300118", 5, 3));
    // Sixty quote characters must simply not be found, without breaking the SQL or raising an
    // error for their length.
    EXPECT_FALSE(FatGuiaConvenioExiste(QString(60, '\''), 5, 8));

    // Thirty digits are stored and 25 come back, as the method cuts the guide.
    sql("UPDATE INT_GUIAS_CONVENIO SET GUIA = ?", {QString(30, '7')});
    const TControleGuiaConvenio control = FatGetControleGuiaConvenio(2);
    EXPECT_EQ(control.Guia, QString(25, '7'));
    EXPECT_EQ(control.Matricula, "0680582536051822");
}

TEST_F(BillsTest, TheTwoGuideLookupsOfABillSwapTheirDates)
{
    const auto describe = [](const TFatGuiaInfo& guide) {
        return Format("%s %s %s %s", guide.NrGuia, DateToStr(guide.DtValidade1), DateToStr(guide.DtValidade2),
                      FlagText(guide.FlPrincipal));
    };
    // The first lookup gives the earlier date in DtValidade1, the second gives the later one
    // there. Code that reads either must know which lookup filled the record.
    EXPECT_EQ(describe(fatGetGuiaPrincipalFatura(1)), "250300118 05/04/2025 05/05/2025 T");
    EXPECT_EQ(describe(fatGetGuiaPrestadorProcFatura(1, 4, 4)), "250300119 06/05/2025 06/04/2025 F");
    // Where no main guide is found, the number is empty and the dates are the zero of TDateTime,
    // 30/12/1899, yet the flag is still T.
    EXPECT_EQ(describe(fatGetGuiaPrincipalFatura(2)), " 30/12/1899 30/12/1899 T");
    EXPECT_EQ(fatGetGuiaPrestadorProcFatura(1, 3, 4).NrGuia, "");
    EXPECT_EQ(Professionals::FatGetTpProfissionalGuiaIndividual(4, 4, 1), 406);
    EXPECT_EQ(Professionals::FatGetTpProfissionalGuiaIndividual(4, 4, 2), 0);
}

TEST_F(BillsTest, ThePrintedBillCarriesItsAttendanceAndItsTotals)
{
    // The procedure repeats the bill's data on its item rows. DISTINCT folds them, so a single row
    // also proves that the items agree.
    const QString header = "SELECT DISTINCT CD_CLIENTE, CONVENIO_MATRICULA, CONVENIO_GUIA, CONVENIO_DT_AUTORIZACAO,"
                           " CD_TP_QUARTO_TISS, CD_ESPECIALIDADE_TISS, MED_INT_NR_CONSELHO, CD_CID10, CD_TIPO_ALTA"
                           " FROM PP_FAT_IMP_FATURA_CONTA(?)";
    EXPECT_THAT(rows(header, {1}), ElementsAre("2|0680582536051822|250300118|06/03/2025|12|2|990202|K802|12"));
    EXPECT_THAT(rows(header, {2}), ElementsAre("4|0156380326670005|250300077|NULL|NULL|NULL|990202|S610|12"));
    EXPECT_THAT(rows(header, {99}), IsEmpty());
    // The bill's total is the sum of the others without 680, which is fees and rentals taken
    // together, 420 + 260, and would count them twice.
    EXPECT_THAT(rows("SELECT DISTINCT VL_TOTAL_PROCEDIMENTOS, VL_TOTAL_DIARIAS, VL_TOTAL_TAXAS, VL_TOTAL_ALUGUEIS,"
                     " VL_TOTAL_TAXAS_ALUGUEIS, VL_TOTAL_MATERIAIS, VL_TOTAL_MEDICAMENTOS, VL_TOTAL_GASES_MEDICINAIS,"
                     " VL_TOTAL_FATURA FROM PP_FAT_IMP_FATURA_CONTA(1)"),
                ElementsAre("6557,49|960|420|260|680|64,8|61,29|29|8352,58"));
    // The professional sequence runs on from one group to the next: SADT ends at 2 and the five
    // fees end at 7.
    EXPECT_THAT(rows("SELECT NM_GRUPO_PAI, COUNT(*), MAX(CD_SEQ_ITEM_PROFISSIONAL) FROM PP_FAT_IMP_FATURA_CONTA(1)"
                     " GROUP BY CD_GRUPO_PAI, 1 ORDER BY CD_GRUPO_PAI, 1"),
                ElementsAre("DIÁRIAS|1|NULL", "TAXAS|3|NULL", "MATERIAL E MEDICAMENTO DE QUARTO|2|NULL",
                            "MATERIAL E MEDICAMENTO DE SALA|5|NULL", "SADT|2|2", "HONORÁRIOS|5|7"));
}

TEST_F(BillsTest, ThePrintedBillKeepsAnItemWhoseReferencesAreGone)
{
    // The admission, the insurer and the table numbered 99 do not exist. An inner join to any of
    // them would drop the item and take its amount from the total.
    insert("FAT_FATURAMENTO", {{"ID", 50}, {"TP_ATENDIMENTO", "I"}, {"CD_ATENDIMENTO", 99}, {"CD_CONVENIO", 99}});
    insert("FAT_FATURAMENTO_ITENS",
           {{"CD_FATURAMENTO", 50}, {"CD_TABELA", 99}, {"CD_ITEM", 1}, {"VL_TOTAL_ITEM", 7.5}});
    EXPECT_THAT(rows("SELECT VL_TOTAL_ITEM, VL_TOTAL_FATURA, CD_PROFISSIONAL FROM PP_FAT_IMP_FATURA_CONTA(50)"),
                ElementsAre("7,5|7,5|1"));
}

} // namespace
} // namespace kq::test
