/*
 * Tests the printed sheets for visits, admissions and exams, and the rules that choose among them.
 * The table Members pairs each sheet with what its printout must show, and several tests run
 * through it with long records, with none, or with barcodes switched off. print() creates one job,
 * frees the sheet and returns the printout, while tests that go through a window collect their
 * jobs with takeJobs(). Company data and settings are cached, so a test that changes them in
 * midcourse has to clear that cache before the next printout.
 */
#include "reports/sheets/Sheets.h"
#include "platform/ui/ClassRegistry.h"
#include "support/RecordedPrinter.h"
#include "support/Windows.h"

#include <QProcess>

namespace kq::test {
namespace {

// Gives every sheet class a function of the same type, so that Members can hold plain function
// pointers.
template <typename T>
TSheet* create()
{
    return CreateForm<T>(nullptr, -1);
}

// What a sheet must show when its record exists and barcodes are switched on. The defaults
// describe one upright page.
struct Member {
    TSheet* (*create)();
    const char* title;
    int barcodes;
    int pages = 1;
    // Orientation of the last page, which is the one the test asks for.
    bool landscape = false;
};

const Member Members[] = {
    {create<TfrmRelProntoAtendimento>, "Relatório Pronto Atendimento", 1},
    {create<TfrmRelProntoAtendimentoMorvado>, "RELATÓRIO DE ATENDIMENTO", 1},
    {create<TfrmRelProntoAtendimentoQuelvirana>, "Relatório Pronto Atendimento", 1},
    {create<TfrmRelProntoAtendimentoTordesa>, "Ficha de Atendimento Ambulatorial", 0, 1, true},
    {create<TfrmRelProntoAtendimentoVelmora>, "Ficha de Controle e Evolução", 2, 2, true},
    {create<TfrmRelFichaVerde>, "SISTEMA ÚNICO DE SAÚDE", 1, 1, true},
    {create<TfrmRelFichaVerdeVelmora>, "Ficha de Controle e Evolução", 2, 2, true},
    {create<TfrmRelFichaSutura>, "Relatório de Operação", 0},
    {create<TfrmRelPa10>, "FICHA DE GASTOS", 0},
    {create<TfrmRelPa52>, "Relatório da enfermagem", 1},
    {create<TfrmRelPa241>, "Ficha de Atendimento Ambulatorial", 1},
    {create<TfrmRelPa301>, "Ficha de Atendimento Ambulatorial", 1},
    {create<TfrmRelpa511>, "Ficha de Atendimento Ambulatorial", 0},
    {create<TfrmRelPa541>, "Ficha de atendimento ambulatorial", 0, 1, true},
    {create<TfrmRelPa571>, "Ficha de atendimento ambulatorial", 0},
    {create<TfrmRelPa572>, "Ficha de Identificação", 0},
    {create<TfrmImpressoRaiosX>, "Ficha de Exames", 1},
    {create<TfrmImpressoExamesInternados>, "Ficha de Exames de Clientes Internados", 1},
};

class SheetsTest : public SampleWindowTest {
protected:
    // The sample data has no record with this code, so finding it on a sheet means it came from
    // the rows added by addLongRecords().
    static constexpr int Code = 40213;

    const Printout& print(TSheet* sheet, int code)
    {
        // Counted beforehand, because errors while printing are logged and not thrown. Without the
        // comparison last() could return an older job unnoticed.
        const size_t before = printer.jobs.size();
        sheet->GeraRelatorio(code, true, 1);
        // GeraRelatorio() leaves a successful sheet alive for further codes, so it is freed here.
        sheet->Free();
        EXPECT_EQ(printer.jobs.size(), before + 1) << log().toStdString();
        return printer.last();
    }

    template <typename T>
    QString textOf(int code)
    {
        return print(create<T>(), code).text();
    }

    /// A visit of each kind and an admission, all under Code, of a patient whose names fill their columns.
    void addLongRecords()
    {
        // Tests look for the beginning and the last word of this name, so a cut at either end is
        // noticed.
        const QString name = "MARIA DA CONCEIÇÃO APARECIDA GONÇALVES DE ASSUNÇÃO MAGALHÃES E ARAÚJO D'ÁVILA "
                             "ALBUQUERQUE GUIMARÃES";
        sql("UPDATE CLIENTES SET NOME = ?, MAE = ?, RESPONSAVEL = ? WHERE REGISTRO = 2", {name, name, name});
        // The sheets read their records from different tables. The same code in all three lets one
        // loop print every sheet.
        sql("INSERT INTO LUSINDE_ENTIQUETAS (COD_ID, COD_PACIENTE, COD_MEDICO, COD_CONV, COD_FUN, CD_SETOR, DATA, IDADE)"
            " VALUES (?, 2, 2, 8, 4, 2, '2025-03-22 09:00', 53)",
            {Code});
        insert("PA_ATENDIMENTOS", {{"CD_ATENDIMENTO", Code}, {"CD_CLIENTE", 2}, {"DT_ATENDIMENTO", clock.moment}});
        insert("INT_INTERNAMENTOS", {{"CD_INTERNAMENTO", Code}, {"CD_PACIENTE", 2}, {"CD_CONVENIO", 8}});
    }

    void setCustomer(int customer)
    {
        sql("UPDATE EMPRESA SET KQ_CODCLIENTE = ?", {customer});
        // Without this the customer number read earlier would remain in use.
        conecta.kqInfoEmpresaClean();
    }

    /// The jobs since the last call, as "Class", "Class x3" or "Class previewed", without their "TfrmRel".
    QString takeJobs()
    {
        QStringList jobs;
        // The exchange empties the printer's list while the loop runs over the old jobs, so the
        // next call starts from nothing.
        for (const Printout& job : std::exchange(printer.jobs, {}))
            jobs += QString(job.templateName).remove("TfrmRel") +
                    (job.print.Copies == 1 ? "" : Format(" x%d", job.print.Copies)) +
                    (job.previewed ? " previewed" : "");
        return jobs.join(", ");
    }

    RecordedPrinter printer;
};

TEST_F(SheetsTest, EverySheetKeepsItsPagesWithTheLongestNames)
{
    addLongRecords();
    for (const Member& member : Members) {
        const Printout& sheet = print(member.create(), Code);
        SCOPED_TRACE(sheet.templateName.toStdString());
        // The last word of the name must be there too: a long name may wrap but may not be cut.
        EXPECT_THAT(sheet.text(), AllOf(Has(member.title), Has("MARIA DA CONCEIÇÃO"), Has("GUIMARÃES")));
        EXPECT_EQ(sheet.pageCount(), member.pages);
        // Page numbers start at 1, so pageCount() is the last page.
        EXPECT_EQ(sheet.isLandscape(sheet.pageCount()), member.landscape);
        // Each barcode must hold the code; for a count of 0 the expected list is empty.
        EXPECT_EQ(sheet.barcodes(), QStringList(member.barcodes, "40213"));
    }
}

TEST_F(SheetsTest, AScannerReadsTheCodeUnlessTheSwitchIsOff)
{
    addLongRecords();
    // Follows the path of a real scanner: the sheet is saved as PDF, turned into an image and read
    // by zbarimg. This also catches bars that are present but too small or blurred to read.
    const auto scan = [&] {
        print(create<TfrmRelProntoAtendimento>(), Code).document->savePdf(path("ficha.pdf"));
        // With -singlefile the image is named ficha.png, without a page number, which is the name
        // the reader gets below.
        EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "200", "-singlefile", "-png", path("ficha.pdf"), path("ficha")}),
                  0);
        QProcess scanner;
        scanner.start("zbarimg", {"-q", "--nodbus", path("ficha.png")});
        EXPECT_TRUE(scanner.waitForFinished());
        return QString(scanner.readAllStandardOutput());
    };
    // zbarimg puts the kind of barcode before its content.
    EXPECT_EQ(scan(), "CODE-128:40213\n");

    setting("FL_ESTOQUE_ENABLE_BARCODE", "F");
    // The first scan has already loaded the settings, so the switch has no effect until they are
    // dropped.
    conecta.kqInfoEmpresaClean();
    EXPECT_EQ(scan(), "");
    for (const Member& member : Members) {
        // These sheets have no barcode to lose.
        if (member.barcodes == 0)
            continue;
        const Printout& sheet = print(member.create(), Code);
        EXPECT_THAT(sheet.barcodes(), IsEmpty()) << sheet.templateName.toStdString();
        // The digits go together with the bars.
        EXPECT_THAT(sheet.text(), Not(Has("40213")));
    }
}

TEST_F(SheetsTest, ACodeWithoutARowPrintsEmptyFields)
{
    for (const Member& member : Members) {
        // addLongRecords() is not called here, so the code finds nothing. The sheet still prints
        // its fixed texts and its usual pages.
        const Printout& sheet = print(member.create(), Code);
        // 1899 is the year of an empty TDateTime, whose zero is 30 December 1899. An empty date
        // must print as nothing, and so must check marks and the age.
        EXPECT_THAT(sheet.text(),
                    AllOf(Has(member.title), Not(Has("40213")), Not(Has("1899")), Not(Has("( X )")), Not(Has("Anos"))));
        EXPECT_EQ(sheet.pageCount(), member.pages);
        EXPECT_THAT(sheet.barcodes(), IsEmpty());
    }
}

TEST_F(SheetsTest, VariablesDescribeTheVisit)
{
    // Compared by line because the spaces between and inside the two boxes matter here.
    EXPECT_THAT(print(create<TfrmRelProntoAtendimento>(), 2).lines(),
                testing::Contains(Has("Acidente Trabalho:  ( X ) Sim           (   ) Não")));
    // A question answered with no has its cross on Não. Visit 2 on the next sheet shows the third
    // case, without an answer, where neither box is crossed.
    EXPECT_THAT(textOf<TfrmRelPa301>(1), AllOf(Has("( ) Sim ( X ) Não"), Has("702930682651233"), Has("RelPa301")));
    EXPECT_THAT(textOf<TfrmRelPa241>(2), AllOf(Has("( ) Sim ( ) Não"), Has("41 Anos, 1 Mês e 15 Dias."),
                                               Has("SERRA DOS IPÊS , 06 de março de 2025")));
    EXPECT_THAT(textOf<TfrmRelProntoAtendimentoMorvado>(1), Has("Usuário responsável DÉBORA"));
    // The same company number appears with its punctuation here and as bare digits on the next
    // sheet.
    EXPECT_THAT(textOf<TfrmRelFichaVerde>(9), AllOf(Has("78.666.617/0001-38"), Has("MARCOS VINÍCIUS LEMES")));
    EXPECT_THAT(textOf<TfrmRelProntoAtendimentoTordesa>(9), AllOf(Has("CNPJ 78666617000138"), Has("CEP 85999000")));
    EXPECT_THAT(textOf<TfrmRelPa10>(2), AllOf(Has("MASC "), Has("Tipo PROCEDIMENTO"), Has("trabalho SIM")));
    EXPECT_THAT(textOf<TfrmRelPa10>(7), AllOf(Has("FEM "), Has("Tipo CONSULTA"), Has("trabalho NÃO")));

    EXPECT_THAT(textOf<TfrmRelPa52>(8), Has("Documento 99204417."));
    // A blank in CGC counts as no document, so the sheet falls back on the patient's other number.
    // Without a date of birth the age is left out.
    sql("UPDATE CLIENTES SET CGC = ' ', NASCIMENTO = NULL WHERE REGISTRO = 2");
    EXPECT_THAT(textOf<TfrmRelPa52>(8), Has("Documento 75749118606."));
    EXPECT_THAT(textOf<TfrmRelPa241>(8), Not(Has("Anos")));
}

TEST_F(SheetsTest, EarlierVisitsAreThoseOfThePatientBeingPrinted)
{
    // The patient's visits come newest first. For visit 4 the second and third fill Penúltimo and
    // Antepenúltimo on the other sheet.
    EXPECT_THAT(textOf<TfrmRelPa241>(4), Has("atendimentos 18/03/2025 10:30 11/03/2025 09:05 04/03/2025 08:15"));
    EXPECT_THAT(textOf<TfrmRelPa571>(4), Has("Penúltimo 11/03/2025 09:05 Antepenúltimo 04/03/2025 08:15"));
    // This patient has a single visit, so the other two labels stand without a date.
    EXPECT_THAT(textOf<TfrmRelPa571>(2), Has("Último 06/03/2025 14:40 Penúltimo Antepenúltimo CONSULTA"));

    // Visits 4 and 5 are the same doctor's, on one day.
    TSheet* sheet = create<TfrmRelProntoAtendimentoQuelvirana>();
    // One sheet prints both visits, so the count for the day and the previous visit must be worked
    // out again for the second code. It rises from 1 to 2, and the previous visit moves from 4
    // March to 18 March.
    sheet->GeraRelatorio(4, true, 1);
    EXPECT_THAT(printer.last().text(), AllOf(Has("no dia 1 "), Has("04/03/25 08:15 2 - HELENA")));
    EXPECT_THAT(print(sheet, 5).text(),
                AllOf(Has("no dia 2 "), Has("MÉDICO) 18/03/25 11:10 2 - HELENA VASCONCELOS TIBIRIÇÁ REGISTRO")));
}

TEST_F(SheetsTest, ExamsBelongToTheirVisitOrAdmission)
{
    // Code 4 is both a visit, with an X-ray, and an admission, with an X-ray and a blood count.
    EXPECT_THAT(textOf<TfrmImpressoRaiosX>(4), AllOf(Has("TÓRAX (PA E PERFIL) Preparo: retirar correntes"),
                                                     Has("Raio-X nº: 501"), Not(Has("HEMOGRAMA"))));
    EXPECT_THAT(textOf<TfrmImpressoRaiosX>(8), Has("Solicitante: PAULO ROBERTO SIQUEIRA LANGE"));
    EXPECT_THAT(textOf<TfrmImpressoExamesInternados>(4), AllOf(Has("TÓRAX"), Has("HEMOGRAMA"), Not(Has("10:35"))));

    // For this customer the sheet leaves out the X-ray number and its label.
    setCustomer(6);
    EXPECT_THAT(textOf<TfrmImpressoRaiosX>(4), AllOf(Not(Has("Raio-X nº")), Not(Has("501"))));

    // The join repeats each procedure once per user, giving enough exams to fill more than one
    // page.
    sql("INSERT INTO H_ATENDIMENTO_SADT (CD_ATENDIMENTO, CD_PROC_INTERNO, DT_COMPETENCIA_PROC)"
        " SELECT 4, T.CD_PROC_INTERNO, '202503' FROM SUN_TB_PROCEDIMENTO T CROSS JOIN USUARIO");
    const Printout& many = print(create<TfrmImpressoRaiosX>(), 4);
    // One request is printed per exam of the visit. The condition on the type leaves out the exams
    // of admission 4.
    EXPECT_EQ(many.text().count("Solicitante:"),
              count("H_ATENDIMENTO_SADT", "CD_ATENDIMENTO = 4 AND TP_ATENDIMENTO = 'P'"));
    ASSERT_GT(many.pageCount(), 1);
    // The last page must still tell whose it is and which copy.
    EXPECT_THAT(many.page(many.pageCount()), AllOf(Has("Prontuário 00001003"), Has("VIA DO PACIENTE")));
}

TEST_F(SheetsTest, TheCustomerTheKindAndTheInsurerChooseTheSheets)
{
    // OtherSus gets the insurer type '1' below while its code differs from Sus. That separates
    // customers who go by the type from those who go by the code: customer 100 prints FichaVerde
    // for Sus but not for OtherSus.
    enum { Sus = 1, OtherSus = 7, Plan = 8 };
    sql("UPDATE CONVENIOS SET TP_CONVENIO = '1' WHERE COD = ?", {int(OtherSus)});
    // Only some customers follow this number: 17 and 18 get three copies, the others one.
    setting("FL_QT_IMPRESSO_ATEND_PA", "3");
    // An empty text means that nothing is printed, as for customer 1 without an insurer. Several
    // names are separate jobs in the order they are printed.
    const struct {
        int customer, kind, insurer;
        const char* sheets;
    } cases[] = {
        {26, 4, 0, "TfrmImpressoRaiosX"},
        {26, 11, 0, "TfrmImpressoExamesInternados"},
        {26, 0, 0, "Pa241"},
        {4, 0, OtherSus, "FichaVerde"},
        {9, 0, Sus, "FichaVerde"},
        {15, 0, Sus, "FichaVerde"},
        {4, 0, 0, "Pa241"},
        {9, 0, Plan, "Pa241"},
        {15, 0, Plan, "Pa241"},
        {7, 0, Sus, "Pa241"},
        {29, 10, 0, "Pa241, Pa52"},
        {29, 1, Plan, "Pa241, Pa52"},
        {29, 3, Plan, "Pa241"},
        {25, 0, OtherSus, "FichaVerdeVelmora"},
        {25, 0, 0, "ProntoAtendimentoVelmora"},
        {1, 0, 0, ""},
        {17, 0, -1, ""},
        {1, 0, Sus, "ProntoAtendimento"},
        {16, 0, Sus, "pa511"},
        {17, 0, Sus, "Pa541 x3"},
        {18, 0, Plan, "Pa571 x3"},
        {5, 0, Plan, "ProntoAtendimentoQuelvirana"},
        {14, 1, Plan, "FichaVerde, FichaSutura"},
        {14, 2, Sus, "FichaVerde"},
        {14, 2, Plan, "ProntoAtendimento"},
        {21, 0, Sus, "ProntoAtendimentoMorvado"},
        {2, 0, Sus, "ProntoAtendimentoTordesa"},
        {100, 0, Sus, "FichaVerde"},
        {100, 0, OtherSus, "ProntoAtendimento"},
    };
    // One window serves all the rows, so a customer remembered from the row before would show up
    // as a wrong sheet.
    auto* window = open<TfrmModeloMdiChild>();
    for (const auto& [customer, kind, insurer, sheets] : cases) {
        setCustomer(customer);
        // Visit 4 throughout, so the differences come from customer, kind and insurer alone. The
        // final true prints instead of previewing.
        window->ImprimeProntoAtendimento(4, TTipoAtendimentoExterno(kind), insurer, true);
        EXPECT_EQ(takeJobs(), sheets) << "customer " << customer << ", kind " << kind << ", insurer " << insurer;
    }
}

TEST_F(SheetsTest, TheExpenseSheetIsOnlyPreviewedAndNeverFollowsAnExam)
{
    using enum TTipoAtendimentoExterno;
    setCustomer(17);
    // Not a number, so the sheet falls back to one copy: "Pa541" appears without "x3".
    setting("FL_QT_IMPRESSO_ATEND_PA", "abc");
    setting("FL_FICHA_GASTO_COM_PROCEDIMENTO", "T");
    auto* window = open<TfrmModeloMdiChild>();
    // The visit's sheet is printed as asked, but the expense sheet is previewed although the last
    // argument is true.
    window->ImprimeProntoAtendimento(2, taeConsulta, 8, true);
    EXPECT_EQ(takeJobs(), "Pa541, Pa10 previewed");
    // Insurer 0 gives this customer no visit sheet, yet the expense sheet still comes.
    window->ImprimeProntoAtendimento(2, taeConsulta, 0, true);
    EXPECT_EQ(takeJobs(), "Pa10 previewed");
    // An exam brings its own sheet alone, previewed here because the last argument is false.
    window->ImprimeProntoAtendimento(4, taeRaioX, 1, false);
    EXPECT_EQ(takeJobs(), "TfrmImpressoRaiosX previewed");
}

TEST_F(SheetsTest, SheetsAreCreatedByNumberOrByName)
{
    auto* window = open<TfrmModeloMdiChild>();
    // Sheet number, visit, copies and direct printing. Number 52 is in the list but produces no
    // job, so it is missing from the expected text.
    for (const int number : {10, 52, 511, 541, 571, 572})
        window->GeraImpressosProntoAtendimento(number, 2, 2, true);
    EXPECT_EQ(takeJobs(), "Pa10 x2, pa511 x2, Pa541 x2, Pa571 x2, Pa572 x2");

    // The registry returns a function that takes the owner. The cast proves that the name led to
    // the right class.
    auto* named = dynamic_cast<TfrmRelPa52*>(ClassRegistry::GetClass("TfrmRelPa52")(window));
    ASSERT_NE(named, nullptr);
    EXPECT_THAT(print(named, 5).text(), Has("YASMIN HARUMI CORDEIRO"));
}

TEST_F(SheetsTest, ASheetIsFreedEvenWhenThePrinterFails)
{
    // Built after the fixture's printer, it receives the job in its place and fails it.
    struct JammedPrinter : RecordedPrinter {
        void print(const PrintJob&) override
        {
            // The global variable leads to the sheet while it is being printed. Its address and
            // owner are noted before the throw, as the sheet is gone afterwards.
            sheet = frmRelPa572;
            owner = frmRelPa572->parentWidget();
            throw Exception("sem papel");
        }
        QPointer<QWidget> sheet;
        // Only compared with the window, so a plain pointer is enough.
        QWidget* owner = nullptr;
    } jammed;
    auto* window = open<TfrmModeloMdiChild>();
    EXPECT_THROW(window->GeraImpressosProntoAtendimento(572, 2, 1, true), Exception);
    EXPECT_EQ(jammed.owner, window);
    // There is no Settle() in between: the sheet must already be deleted when the exception
    // reaches the caller.
    EXPECT_TRUE(jammed.sheet.isNull());
    // The global must be cleared as well, or it would point to a deleted form.
    EXPECT_EQ(frmRelPa572, nullptr);
}

} // namespace
} // namespace kq::test
