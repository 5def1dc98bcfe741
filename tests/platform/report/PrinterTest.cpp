/*
 * Drives printing with a prepared three-page job: spooling to PDF when there is no printer, the
 * print dialog, the progress window and the preview. The fixture's constructor prepares the report
 * and keeps the job that the recording printer received; tests hand that job to NoPrinter or to a
 * PreviewWindow. Modal dialogs are answered by a handler installed before the call that opens
 * them, since that call blocks.
 */
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportFixture.h"
#include "support/Windows.h"

#include <QTest>
#include <QtWidgets>

namespace kq::test {
namespace {

/// The real printing, on a machine that has no printer.
class NoPrinter : public Printer {
    // With an empty name, print writes a PDF into the spool folder.
    QString printerName() const override { return {}; }
};

class PrinterTest : public ReportFixture {
protected:
    PrinterTest()
    {
        report.setTemplateText("<report><page><band><text>frente</text></band></page>"
                               "<page orientation='landscape'><band><text label='Nome: '>verso</text></band></page>"
                               "<page><band><text>fim do verso</text></band></page></report>");
        // As a file name this becomes "10-ANA [ESPELHO]": the leading ../ is dropped and the inner
        // slash turns into a space, so the file stays in the spool folder.
        report.ReportOptions.Name = "../10-ANA/[ESPELHO]";
        report.PreviewOptions.Buttons |= PreviewButton::Find | PreviewButton::ExportQuick;
        report.prepareAndOutput(false);
        job = printer.last();
    }

    QStringList spooled() const { return QDir(Printer::spoolFolder()).entryList(QDir::Files); }

    static void press(QWidget& window, const QString& caption)
    {
        for (QToolButton* button : window.findChildren<QToolButton*>())
            if (button->text() == caption)
                return QTest::mouseClick(button, Qt::LeftButton);
        ADD_FAILURE() << "no button " << caption.toStdString();
    }

    PrintJob job;
};

TEST_F(PrinterTest, WithoutAPrinterEachJobIsSpooledWithItsCopies)
{
    job.print = {.Copies = 2, .ShowDialog = false};
    NoPrinter().print(job);
    // The counter after the time stamp, -01 and then -02, keeps the two jobs in separate files.
    NoPrinter().print(job);
    ASSERT_THAT(spooled(), ElementsAre("20250320-140509-01 10-ANA [ESPELHO].pdf", Has("-02 ")));
    const QString file = Printer::spoolFolder() + '/' + spooled()[0];
    EXPECT_THAT(ReadPdf(file),
                ElementsAre("frente", "Nome: verso", "fim do verso", "frente", "Nome: verso", "fim do verso"));

    QProcess info;
    // Sizes are in points: 595 x 842 is upright A4, and the second page keeps its landscape. The
    // listing stops after page 2.
    info.start("pdfinfo", {"-l", "2", file});
    info.waitForFinished();
    EXPECT_THAT(QString(info.readAll().simplified()), AllOf(Has("1 size: 595 x 842"), Has("2 size: 842 x 595")));
}

TEST_F(PrinterTest, NothingIsPrintedWhenTheDialogIsCancelledOrTheSpoolCannotBeWritten)
{
    const auto cancel = WhenModal<QDialog>([](QDialog& dialog) { dialog.reject(); });
    NoPrinter().print(job);
    EXPECT_THAT(spooled(), IsEmpty());

    QDir(Printer::spoolFolder()).removeRecursively();
    // A plain file now stands where the folder was, so the folder can neither be made nor written
    // into.
    ASSERT_TRUE(QFile(Printer::spoolFolder()).open(QFile::WriteOnly));
    job.print.ShowDialog = false;
    EXPECT_THROW(NoPrinter().print(job), Exception);
    EXPECT_THROW(job.document->savePdf(Printer::spoolFolder() + "/a.pdf"), Exception);
}

TEST_F(PrinterTest, TheProgressWindowStandsOnlyWhenAskedFor)
{
    report.OnGetValue = [](const QString&, QVariant& value) {
        // JANELAS is resolved while the report is being prepared, so this counts the windows
        // visible at that moment, the progress window among them.
        value = int(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible));
    };
    for (const bool shown : {true, false}) {
        report.ShowProgress = shown;
        EXPECT_EQ(print("<band><text>[JANELAS]</text></band>").text(), shown ? "1" : "0");
    }
}

TEST_F(PrinterTest, ThePreviewNavigatesFindsPrintsAndExports)
{
    PreviewWindow window(job);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* page = window.findChild<QSpinBox*>();
    // Going forward from the last page stays on page 3.
    for (const auto& [button, expected] : {std::pair("Próxima", 2), {"Última", 3}, {"Próxima", 3}, {"Primeira", 1}}) {
        press(window, button);
        EXPECT_EQ(page->value(), expected);
    }

    auto* words = window.findChild<QLineEdit*>("edtLocalizar");
    words->setText("VERSO");
    // The search ignores case and goes round: pages 2 and 3 hold the word, then it starts again at
    // 2.
    for (const int expected : {2, 3, 2}) {
        QTest::keyClick(words, Qt::Key_Return);
        EXPECT_EQ(page->value(), expected);
    }
    // The match spans the label "Nome: " and the text after it. Being found, it opens no message
    // box, so the check below sees one text.
    words->setText("nome: v");
    press(window, "Localizar");
    words->setText("ausente");
    press(window, "Localizar");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("não encontrado")));

    Screenshot(&window, "preview");

    auto* zoom = window.findChild<QComboBox*>();
    const auto* view = window.findChild<QGraphicsView*>();
    const double before = view->transform().m11();
    // The key selects the next zoom step, which must scale the view without leaving the page.
    QTest::keyClick(zoom, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(view->transform().m11(), before * 1.25);
    EXPECT_EQ(page->value(), 2);

    press(window, "Imprimir");
    EXPECT_FALSE(printer.last().previewed);
    // fileNameEdit is the object name of the input in Qt's own file dialog. The name is entered
    // without an extension, yet the file is written as copia.pdf.
    const auto save = WhenModal<QFileDialog>([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path("copia"));
        dialog.accept();
    });
    press(window, "Exportar PDF");
    EXPECT_THAT(ReadPdf(path("copia.pdf")), ElementsAre("frente", "Nome: verso", "fim do verso"));
}

} // namespace
} // namespace kq::test
