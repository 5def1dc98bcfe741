/*
 * Prints bills, lot summaries and TISS guides from the sample through a recording printer, then
 * reads the text of the pages back. Tests start either at the window's methods, as a user would,
 * or through printed(), which runs one operation on a new form. The amounts found on paper are
 * compared with the receivable or with the sum of the bill's items, so a report that drops or
 * repeats a row fails. Other tests cover codes without rows, lists of problems and blank guides.
 */
#include "billing/windows/printing/uImpFaturaContaHospitalar.h"
#include "support/RecordedPrinter.h"
#include "support/Windows.h"

#include <QRegularExpression>

namespace kq::test {
namespace {

using Form = TfrmImpFaturaContaHospitalar;

// In the sample, lot 1 holds bill 1 (a surgery with seven procedures) and the emergency-care bills 2 and 3.
// Bills 4 and 5 are open, and the insurer of 5 prices by an AMB table.
class BillPrintingTest : public SampleWindowTest {
protected:
    // Runs after each test, so an error logged by a report template fails the test even when the
    // expected text was printed.
    ~BillPrintingTest() override { EXPECT_EQ(log(), "") << "a template failed"; }

    // Runs one print operation on a fresh form, without preview, and returns the printer's latest
    // job. A new form for each call means that nothing read for one report can help the next.
    const Printout& printed(void (Form::*operation)(int, bool), int code)
    {
        (CreateForm<Form>(window)->*operation)(code, true);
        return printer.last();
    }

    /// The amount after each occurrence of the label.
    static QList<double> amountsAfter(const QString& label, const QString& text)
    {
        // The label becomes part of a regular expression, so callers must escape characters such
        // as the $ in "R\\$ ". Thousands points are removed before the comma becomes a point:
        // "1.234,56" gives 1234.56, while the other order would give 123456.
        QList<double> amounts;
        for (auto match = QRegularExpression(label + R"((?:R\$ )?([\d.]+,\d\d))").globalMatch(text); match.hasNext();)
            amounts << match.next().captured(1).remove('.').replace(',', '.').toDouble();
        return amounts;
    }

    // Gives 0 for an empty list, so a label that was never printed shows up as a wrong total.
    static double sum(const QList<double>& amounts) { return std::reduce(amounts.begin(), amounts.end()); }

    /// Every box from 1 to the last, numbered as the TISS paper forms number them ("2- Nº", "17-18-19 - ").
    static void expectNumberedBoxes(const Printout& guide, int lastBox)
    {
        // The optional "-digits" part accepts grouped boxes: in "17-18-19 - ", box 17 matches with
        // "-18-19" after it, and 18 with "-19". A lastBox of 0 checks nothing.
        for (int box = 1; box <= lastBox; ++box)
            EXPECT_THAT(guide.text(), Has(QRegularExpression(Format(R"(\b%d(-\d+)* ?- )", box)))) << box;
    }

    RecordedPrinter printer;
    TfrmModeloMdiChild* window = open<TfrmModeloMdiChild>();
};

TEST_F(BillPrintingTest, TheSubtotalsOfALongMirrorAddUpToTheReceivable)
{
    // Adds 120 rows worth 0.50 to 60.00, together 3630, to bill 4. Table and sector alternate, so
    // the mirror has several groups that run across page breaks.
    for (int i = 1; i <= 120; ++i)
        sql("INSERT INTO FAT_FATURAMENTO_ITENS (CD_FATURAMENTO, CD_TABELA, CD_ITEM, CD_SETOR, QT_ITEM, VL_UNIT_ITEM,"
            " VL_TOTAL_ITEM) VALUES (4, ?, 1, ?, 2, ?, ?)",
            {3 + i % 2, i % 3 ? 3 : 5, i * 0.25, i * 0.5});
    ASSERT_TRUE(window->FatFechamentoContaFinanceiro(8, 4, 9));
    // The closing above created the newest receivable, and the descending order puts it first.
    const double receivable = value("SELECT VL_RECEBIMENTO FROM FIN_RECEBIMENTO ORDER BY ID DESC").toDouble();

    window->FatVisualizaImprimeFaturaInt(4, false, true);
    const Printout& mirror = printer.last();
    // Stops the test if the mirror is shorter, because page 2 is examined below as a page between
    // the first and the last.
    ASSERT_GE(mirror.pageCount(), 3);
    EXPECT_NEAR(sum(amountsAfter("Subtotal: ", mirror.text())), receivable, 0.001);
    EXPECT_THAT(amountsAfter("Valor Total da Fatura: ", mirror.text()), ElementsAre(receivable));
    EXPECT_THAT(mirror.text(), AllOf(Has("MATERIAIS DE QUARTO"), Has("MEDICAMENTOS DE SALA"), Not(Has("01.001"))));
    // A following page repeats patient, group and column titles, so it can be read alone, but not
    // the diagnosis fields.
    EXPECT_THAT(mirror.page(2), AllOf(Has("Paciente: "), Has("03.000 - MATERIAL E MEDICAMENTO"), Has("Apresentação"),
                                      Has("Página 2 de"), Not(Has("CID Primário"))));
    // The last argument asks for direct printing: neither a preview nor a printer dialog may
    // appear. Afterwards the global form pointer must be null again.
    EXPECT_FALSE(mirror.previewed || mirror.print.ShowDialog);
    EXPECT_EQ(frmImpFaturaContaHospitalar, nullptr);
}

TEST_F(BillPrintingTest, TheCoefficientColumnIsOnlyForProceduresOfAmbInsurers)
{
    const Printout& cbhpm = printed(&Form::ImprimeVisualizaEspelhoInt, 1);
    EXPECT_THAT(cbhpm.text(), AllOf(Has("Idade: 53 Anos"), Has("Profissional"), Not(Has("CHs.")),
                                    Has("Endereço:AVENIDA DOS JACARANDÁS, Número: 1875")));
    EXPECT_THAT(cbhpm.report.Name, AllOf(Has("2-2-MARIA"), Has("-[ESPELHO]")));
    // Two groups of bill 5 have the column, so its title appears exactly twice.
    EXPECT_EQ(printed(&Form::ImprimeVisualizaEspelhoInt, 5).text().count("CHs."), 2)
        << "exams and fees, not daily rates";
}

TEST_F(BillPrintingTest, TheEmergencyMirrorGivesTheMembershipOnceOrSaysThatThereIsNone)
{
    // The number is also kept with the patient's insurers, so a mirror that printed both sources
    // would show it twice.
    sql("UPDATE LUSINDE_ENTIQUETAS SET NUM_CARTEIRA = 'CARTAO77'");
    window->FatVisualizaImprimeFaturaPA(2, false, false);
    EXPECT_TRUE(printer.last().previewed);
    EXPECT_EQ(printer.last().text().count("CARTAO77"), 1);
    EXPECT_THAT(printer.last().page(1), Has("DNV:"));

    sql("UPDATE LUSINDE_ENTIQUETAS SET NUM_CARTEIRA = NULL");
    // Both sources have to be empty before the mirror may say that there is no number.
    sql("DELETE FROM INT_CONVENIOS_CLIENTE");
    window->FatVisualizaImprimeFaturaPA(2, false, false);
    EXPECT_THAT(printer.last().text(), Has("Matrícula: Não informado"));

    // Asks for the guides of an emergency bill. The two jobs counted are the previews from above;
    // this call adds none.
    window->FatVisualizaImprimeFaturaPA(2, true, true);
    EXPECT_EQ(printer.jobs.size(), 2u) << "emergency care has no TISS guide";
}

TEST_F(BillPrintingTest, SevenProceduresSplitFiveAndTwoAndTheHospitalIsNotInTheTeam)
{
    window->FatVisualizaImprimeFaturaInt(1, true, true);
    // One call prints two documents: the summary as job 0 and the list of expenses as job 1.
    ASSERT_EQ(printer.jobs.size(), 2u);
    const Printout& summary = printer.jobs[0];
    ASSERT_EQ(summary.pageCount(), 2);
    // A procedure line is known by its one-digit number followed by a date in March 2025, a line
    // of the team by two capitals and eleven digits.
    const QRegularExpression procedure(R"(\b\d - \d\d/03/2025)");
    const QRegularExpression professional(R"( [A-Z]{2} \d{11})");
    // A page takes five procedures, so seven make 5 and 2. The team lines, 3 and 2, are fewer than
    // the procedures because the hospital itself is not listed.
    EXPECT_THAT((QList{summary.page(1).count(procedure), summary.page(2).count(procedure),
                       summary.page(1).count(professional), summary.page(2).count(professional)}),
                ElementsAre(5, 2, 3, 2));

    const double procedures = sum(amountsAfter("74 - Total Procedimentos R\\$ ", summary.text()));
    const double expenses = sum(amountsAfter("23 - Total Geral R\\$ ", printer.jobs[1].text()));
    const double total =
        value("SELECT SUM(VL_TOTAL_ITEM) FROM FAT_FATURAMENTO_ITENS WHERE CD_FATURAMENTO = 1").toDouble();
    // The tolerance is wider here because several amounts, each rounded to the cent, are added;
    // the grand total below is allowed about half a cent.
    EXPECT_NEAR(procedures + expenses, total, 0.011);
    EXPECT_NEAR(sum(amountsAfter("80 - Total Geral R\\$ ", summary.text())), total, 0.006);
    expectNumberedBoxes(summary, 83);
    expectNumberedBoxes(printer.jobs[1], 23);
}

TEST_F(BillPrintingTest, ALotsSummariesAgreeWithEachOtherAndLeaveOutBillsThatAreNotClosed)
{
    // Bill 4 now points to lot 1 but has closing type 'I', so it must not count. The summary still
    // has to report 3 guides and the old total.
    sql("UPDATE FAT_FATURAMENTO SET CD_FECHAMENTO_LOTE = 1, TP_FECHAMENTO = 'I' WHERE ID = 4");
    // Matches a list of exactly one amount, so a total that is printed twice fails just like a
    // wrong one.
    const auto lotTotal =
        ElementsAre(testing::DoubleNear(value("SELECT VL_RECEBIMENTO FROM FIN_RECEBIMENTO").toDouble(), 0.006));

    const Printout& closing = printed(&Form::GeraVisualizaResumoFechamento, 1);
    EXPECT_THAT(amountsAfter("Total faturado: ", closing.text()), lotTotal);
    EXPECT_THAT(amountsAfter("TOTAL DO LOTE ", closing.text()), lotTotal);
    // The figures also agree among themselves: 16,59 for materials and medicines plus 149,00 for
    // the rest is 165,59.
    EXPECT_THAT(closing.text(),
                AllOf(Has("Número de Guias: 3"), Has("Mês/Ano: 03/2025"), Has("Total (R$) Mat/Med Outros"),
                      Has("165,59 16,59 149,00"), Has("01.001 - DIÁRIAS DE INTERNAÇÃO 3,00 960,00")));
    EXPECT_THAT(closing.report.Name, AllOf(Has("RESUMO FECHAMENTO [Convenio: 8-"), Has("] [Lote: 1]")));

    for (const auto operation : {&Form::GeraVisualizaResumoMedico, &Form::GeraVisualizaAnaliticoProfissional}) {
        const QString text = printed(operation, 1).text();
        EXPECT_THAT(amountsAfter("Valor total do relatório: ", text), lotTotal);
        EXPECT_EQ(text.count("Valor total do grupo: "), 2);
        EXPECT_THAT(printer.last().report.Name, Has("[Convenio: 8-")) << "each fresh form learns the lot's insurer";
    }
    EXPECT_THAT(printer.last().text(), Has("Lote - Competência: 000000001 - 032025"));
    EXPECT_THAT(printed(&Form::GeraVisualizaResumoLaboratorio, 1).text(), Has(" 36,89 10,11 141,29"));
    EXPECT_THAT(printer.last().lines(), testing::Contains(" Fatura  Cliente Hospital Laboratório Total"));
    EXPECT_EQ(printer.last().report.Name, "RESUMO LABORATORIAL - ") << "it is named before anything is read";
}

// An empty date is day zero of the date type, 30/12/1899, so "1899" on paper would mean that a
// missing date was printed as a real one.
TEST_F(BillPrintingTest, ACodeWithoutRowsPrintsEmptyFieldsAndZeroTotals)
{
    EXPECT_THAT(printed(&Form::ImprimeVisualizaEspelhoInt, 99).text(),
                AllOf(Has("Valor Total da Fatura: 0,00"), Not(Has("Ano")), Not(Has("1899"))));
    for (const auto operation :
         {&Form::ImprimeVisualizaEspelhoPA, &Form::ImprimeVisualizaTissInt, &Form::GeraVisualizaResumoFechamento,
          &Form::GeraVisualizaResumoMedico, &Form::GeraVisualizaAnaliticoProfissional})
        EXPECT_THAT(printed(operation, 99).text(), AllOf(Has("0,00"), Not(Has("1899"))));
    // Six operations make seven jobs, because the TISS one prints both the summary and the
    // expenses.
    EXPECT_EQ(printer.jobs.size(), 7u);
}

TEST_F(BillPrintingTest, ProblemsArePreviewedOneToALineAsPlainText)
{
    // Mixes both kinds of line break with text that looks like markup and like a report
    // expression. All of it must come out as typed.
    window->FatVisualizaValidacaoFatura("sem <b>guia</b>\r\n[CNPJ] sem CID\nsem cartão");
    EXPECT_TRUE(printer.last().previewed && printer.last().isLandscape());
    EXPECT_THAT(printer.last().lines(), testing::IsSupersetOf({"sem <b>guia</b>", "[CNPJ] sem CID", "sem cartão"}));

    // As the checks write them: each line ended by a break, empty lines too.
    for (const auto& [list, rows] : {std::pair{"sem guia\r\nsem CID\r\n\r\n", 3}, {"sem guia\nsem CID", 2}, {"", 0}}) {
        Form* form = CreateForm<Form>(window);
        // Stays -1 if the report is never printed, which no expected count matches, so the case
        // with 0 rows cannot pass by accident.
        int listed = -1;
        // Counts the rows while the report is being printed, when the list has been loaded. The
        // first case has 3: the empty line counts, but the final break does not open a fourth.
        form->frxRptConsistenciaContaConvenios->OnPrintReport = [&](TfrxReport&) {
            listed = form->cdsConsistenciaContaConvenios->RecordCount();
        };
        form->GeraVisualizaInconsistenciaFatura(list);
        EXPECT_EQ(listed, rows) << list;
    }
}

TEST_F(BillPrintingTest, TheBlankGuidesCarryEveryNumberedBox)
{
    // Report, number of pages, last numbered box. The fee guide has 0, so its pages are counted
    // but its boxes are not checked.
    const std::tuple<TfrxReport * Form::*, int, int> guides[] = {{&Form::frxRptTissGuiaConsulta, 1, 39},
                                                                 {&Form::frxRptTissGuiaSPSADT, 2, 89},
                                                                 {&Form::frxRptTissSolicitacaoInternacao, 1, 54},
                                                                 {&Form::frxRptTissHonorarioIndividual, 1, 0}};
    for (const auto& [report, pages, lastBox] : guides) {
        // Prints the report straight from a new form with no bill loaded, so the box labels must
        // come from the template itself.
        ASSERT_TRUE((CreateForm<Form>(window)->*report)->prepareAndOutput(true));
        EXPECT_EQ(printer.last().pageCount(), pages);
        expectNumberedBoxes(printer.last(), lastBox);
    }
}

} // namespace
} // namespace kq::test
