/*
 * Tests the base classes of the report forms and the date arithmetic they share. CountedReport
 * shows that access is checked before a descendant is built, and UserSheet is a form that stays
 * hidden and prints one record by its code. The forms print through the recorded printer, whose
 * jobs show text, copies and preview. The last two tests need no form: they set the clock and
 * check which periods ReportPeriods offers and where each one begins and ends.
 */
#include "reports/uModeloImpressosGerais.h"
#include "reports/uModeloRelatorioImpressos.h"
#include "support/RecordedPrinter.h"
#include "support/Windows.h"

#include <QComboBox>

namespace kq::test {
namespace {

class CountedReport : public TfrmModeloRelatorio {
public:
    // The access code goes to the base first. If the base refuses the user by throwing, this body
    // does not run and `built` stays as it was.
    CountedReport(QWidget* owner, int accessCode, int& built) : TfrmModeloRelatorio(owner, accessCode, "frmRelTeste")
    {
        ++built;
        setCaption("Altas");
    }

    TfrxReport* report = new TfrxReport(this, "frxRptReport");
};

class UserSheet : public TfrmModeloRelatorioImpressos {
public:
    // The members below are already initialised when this body runs, so the dataset and the
    // template can be wired here.
    explicit UserSheet(QWidget* owner) : TfrmModeloRelatorioImpressos(owner)
    {
        new TfrxDBDataset(this, "Usuario", rows);
        // Set at each opening, not once, so a sheet that prints several codes in turn reads the
        // row of the current one.
        rows->BeforeOpen = [this](TDataSet&) { rows->Params()[0].Value = CodAtendimento; };
        report->setTemplateText("<report><page data='Usuario'><band><text>Nome: [$NOME]</text></band></page></report>");
    }

    void FormCreate() override
    {
        // The base does its own preparation before the report is handed over.
        TfrmModeloRelatorioImpressos::FormCreate();
        SetreportImpresso(report);
    }

    TKQDataSet* rows = new TKQDataSet(this, "KQDsReport", "SELECT NOME FROM USUARIO WHERE COD = :COD");
    TfrxReport* report = new TfrxReport(this, "frxRptReport");
};

class ReportFormTest : public SampleWindowTest {
protected:
    RecordedPrinter printer;
    int built = 0;
};

TEST_F(ReportFormTest, ARefusedReportIsNotBuilt)
{
    enum { Beatriz = 2, Caio = 3, Support = 5 }; // only Caio has right 3
    // Code -1 asks for no right, so user 2 gets in without having any. User 5 passes the check for
    // right 3 without holding it.
    for (const auto& [user, code] : {std::pair(Beatriz, -1), {Caio, 3}, {Support, 3}}) {
        logOn(user);
        const auto* form = open<CountedReport>(code, built);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->TipoForm(), TTipoForm::Relatorio);
    }
    logOn(Beatriz);
    // 0 is refused like a right the user lacks, so it does not waive the check as -1 does.
    for (const int code : {0, 3}) {
        EXPECT_EQ(open<CountedReport>(code, built), nullptr);
        EXPECT_THAT(
            boxes.takeTexts(),
            ElementsAre(Has("O usuário corrente não possui permissão para acessar este relatório, verifique!")));
    }
    // The three accepted forms only; the two refusals did not reach the constructor's body.
    EXPECT_EQ(built, 3);
}

TEST_F(ReportFormTest, TheHeaderAndTheNameAreReadOnce)
{
    setting("FL_CNES_HOSPITAL", "1234567");
    auto* form = open<CountedReport>(-1, built);
    const TCabecalhoRelatorio header = form->GetInfoCabecalho();
    EXPECT_EQ(header.Empresa, "HOSPITAL BENEFICENTE SERRA DOS IPÊS");
    EXPECT_EQ(header.Endereco, "AVENIDA DAS PAINEIRAS - 1200 - CENTRO - SERRA DOS IPÊS - PR - " +
                                   form->FormataCep("85999000") + " - 4532001000");
    EXPECT_EQ(header.Documentos, "CNPJ: 78.666.617/0001-38 - CNES: 1234567");
    // The form's name "frmRelTeste" without its first three letters.
    EXPECT_EQ(header.NomeForm, "RelTeste");
    EXPECT_EQ(header.CodCliente, 100);

    // Only the last two digits change. They are the check digits of a CNPJ, so the number is no
    // longer valid and the fresh header below prints it empty.
    sql("UPDATE EMPRESA SET CGC = '78666617000100'");
    // Drops the stored company data, so the difference below comes from what the form itself
    // keeps.
    conecta.kqInfoEmpresaClean();
    // GetInfoCabecalho() returns what it read the first time, while GetInfoCabecalhoRelatorio()
    // reads again.
    EXPECT_EQ(form->GetInfoCabecalho().Documentos, header.Documentos);
    EXPECT_EQ(form->GetInfoCabecalhoRelatorio().Documentos, "CNPJ:  - CNES: 1234567");

    form->setCaption("Outro");
    form->AjustaFrxReport();
    // The caption is now "Outro", but the report keeps the name from the earlier one.
    EXPECT_EQ(form->report->ReportOptions.Name, GetDescricaoDoSistemaCorrente(TKQSystemas::kqsEstoque) + " - Altas");
    EXPECT_EQ(form->report->PreviewOptions.Buttons.toInt(), 31);
}

TEST_F(ReportFormTest, APrintedFormIsPreparedAfreshAndNeverSeen)
{
    const QPointer sheet = open<UserSheet>();
    EXPECT_FALSE(sheet->isVisible());
    // Record code, then true to print or false to preview, then the number of copies.
    sheet->GeraRelatorio(2, true, 3);
    sheet->GeraRelatorio(3, false, 1);
    // There is no user 99, so this printout has the label without a name.
    sheet->GeraRelatorio(99, false, 1);
    ASSERT_TRUE(sheet);
    // The dataset is closed after a run, so the next one opens it again and BeforeOpen sets the
    // new code.
    EXPECT_FALSE(sheet->rows->Active());
    sheet->Free();
    Settle();

    ASSERT_EQ(printer.jobs.size(), 3u);
    // Jobs are kept in the order of the calls, so index 0 is the direct printout and index 1 the
    // first preview.
    const Printout &printed = printer.jobs[0], &previewed = printer.jobs[1];
    EXPECT_EQ(printed.text(), "Nome: BEATRIZ");
    EXPECT_EQ(printed.print.Copies, 3);
    // Printing directly shows the user nothing: no preview, no dialog and no progress.
    EXPECT_FALSE(printed.previewed || printed.print.ShowDialog || printed.showedProgress);
    EXPECT_EQ(previewed.text(), "Nome: CAIO");
    EXPECT_TRUE(previewed.previewed && previewed.print.ShowDialog && previewed.showedProgress);
    EXPECT_EQ(printer.last().text(), "Nome:");
}

TEST_F(ReportFormTest, AFailedPrintedFormIsReportedLoggedAndClosed)
{
    // The first query runs but lacks the NOME that the template asks for; the second fails in the
    // database. The user sees the same message for both, and the log tells them apart.
    for (const auto& [query, logged] :
         {std::pair("SELECT COD FROM USUARIO WHERE COD = :COD", "frxRptReport.xml, linha 1"),
          {"SELECT NOME FROM NENHUMA WHERE COD = :COD", "NENHUMA"}}) {
        const QPointer sheet = open<UserSheet>();
        sheet->rows->setCommandText(query);
        sheet->GeraRelatorio(2, true, 1);
        EXPECT_THAT(boxes.takeTexts(),
                    ElementsAre("Erro na impressão!: Houve um erro ao gerar o impresso, verifique!"));
        EXPECT_THAT(log(), Has(logged));
        // The failed sheet closes itself without a call to Free(). Its deletion is carried out
        // here.
        Settle();
        EXPECT_FALSE(sheet);
    }
    EXPECT_THAT(printer.jobs, IsEmpty());
}

TEST_F(ReportFormTest, AGeneralPrintoutNeedsNoRecord)
{
    // Opened without a record code; -1 again skips the check of rights.
    auto* form = open<TfrmModeloImpressosGerais>(-1);
    auto* report = new TfrxReport(form, "aviso");
    report->setTemplateText("<report><page><band><include part='company-header'/></band></page></report>");
    // Fields of the included header are looked up through this handler. bind_front supplies the
    // form as the object, leaving the report's own arguments open.
    report->OnGetValue = std::bind_front(&TfrmModeloRelatorio::getValueCabecalho, form);
    form->SetreportImpresso(report);
    form->SetflImprimir(true);
    form->SetqtCopias(2);
    form->printReport();
    EXPECT_EQ(printer.last().print.Copies, 2);
    EXPECT_THAT(printer.last().lines(), ElementsAre(Has("HOSPITAL BENEFICENTE"), Has("PAINEIRAS"), Has("CNPJ")));
}

using ReportPeriodsTest = SandboxTest;
using P = ReportPeriods;

TEST_F(ReportPeriodsTest, TheCurrentYearStopsAtThePeriodUnderWay)
{
    // The clock decides only for the current year. In May 2025 the second quarter is under way, so
    // two quarters are offered; for 2024 there are four, and for 2026 all six two-month periods,
    // none marked as under way. February 2024 lists 29 days.
    const std::tuple<void (*)(int, QComboBox*), int, int, QString, int> cases[] = {
        // loader, this month of 2025, year asked for, last item, items
        {P::CarregaTrimestre, 1, 2025, "Primeiro Trimestre (Andamento)", 1},
        {P::CarregaTrimestre, 5, 2025, "Segundo Trimestre (Andamento)", 2},
        {P::CarregaTrimestre, 5, 2024, "Quarto Trimestre", 4},
        {P::CarregaSemestre, 6, 2025, "Primeiro Semestre (Andamento)", 1},
        {P::CarregaSemestre, 7, 2025, "Segundo Semestre (Andamento)", 2},
        {P::CarregaBimestre, 12, 2025, "Sexto Bimestre (Andamento)", 6},
        {P::CarregaBimestre, 1, 2026, "Sexto Bimestre", 6},
        {[](int year, QComboBox* days) { P::CarregaDia(year, 2, days); }, 5, 2024, "29", 29},
    };
    // Shared by all the cases, so a loader that did not clear the former items would fail the
    // count.
    QComboBox combo;
    for (const auto& [load, month, year, last, count] : cases) {
        clock.moment = EncodeDate(2025, month, 15);
        load(year, &combo);
        EXPECT_EQ(combo.count(), count);
        EXPECT_EQ(combo.itemText(count - 1), last);
    }
}

TEST_F(ReportPeriodsTest, RangesRunFromMidnightToTheLastSecond)
{
    // 2016 is a leap year, so its first two months end on 29 February. A quarter of 0 and a
    // two-month period of 7 do not exist and give the whole year, whereas half-year 5 gives the
    // second half.
    const std::tuple<TDateTime, TDateTime, QString, QString> cases[] = {
        {P::GetDataInicialAno(2016), P::GetDataFinalAno(2016), "01/01", "31/12"},
        {P::GetDataInicialMes(2016, 4), P::GetDataFinalMes(2016, 4), "01/04", "30/04"},
        {P::GetDataInicialSemestre(2016, 1), P::GetDataFinalSemestre(2016, 1), "01/01", "30/06"},
        {P::GetDataInicialSemestre(2016, 5), P::GetDataFinalSemestre(2016, 5), "01/07", "31/12"},
        {P::GetDataInicialTrimestre(2016, 3), P::GetDataFinalTrimestre(2016, 3), "01/07", "30/09"},
        {P::GetDataInicialTrimestre(2016, 0), P::GetDataFinalTrimestre(2016, 0), "01/01", "31/12"},
        {P::GetDataInicialBimestre(2016, 1), P::GetDataFinalBimestre(2016, 1), "01/01", "29/02"},
        {P::GetDataInicialBimestre(2016, 6), P::GetDataFinalBimestre(2016, 6), "01/11", "31/12"},
        {P::GetDataInicialBimestre(2016, 7), P::GetDataFinalBimestre(2016, 7), "01/01", "31/12"},
    };
    for (const auto& [start, end, firstDay, lastDay] : cases) {
        EXPECT_EQ(start, StrToDate(firstDay + "/2016"));
        // The end is the last second of the day, so that movements made during that day fall
        // within the range.
        EXPECT_EQ(end, StrToDateTime(lastDay + "/2016 23:59:59"));
    }
}

} // namespace
} // namespace kq::test
