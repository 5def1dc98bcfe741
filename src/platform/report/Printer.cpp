/*
 * Sends prepared jobs to a printer, a spool PDF or the preview window. Printing first sets up the
 * device from the job, then lets the user change it in the dialog, and only then works out the
 * list of pages, because that list depends on the final settings. Callers reach all this through
 * one current printer, which can be swapped for another.
 */
#include "platform/report/Printer.h"

#include "platform/core/Format.h"
#include "platform/report/PreviewWindow.h"
#include "platform/system/Clock.h"
#include "platform/system/Program.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace kq {
namespace {

// Not owned; null means that the real printer is in use.
Printer* replacement = nullptr;

/// The caller may be showing the hourglass, which would stay over the dialog.
bool runModally(QDialog& dialog)
{
    // Override cursors form a stack, so restoring brings the caller's hourglass back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    return accepted;
}

QString newSpoolFile(const PrintJob& job)
{
    const QDir folder(Printer::spoolFolder());
    folder.mkpath(".");
    const QString stem = FormatDateTime("yyyymmdd-hhnnss", Now());
    // Jobs of the same name within one second get 01, 02 and so on, until a name is free.
    for (int number = 1;; ++number)
        if (const QString name = Format("%s-%.2d %s.pdf", stem, number, job.fileName()); !folder.exists(name))
            return folder.filePath(name);
}

/// The chosen pages, with the copies that the device will not make by itself.
QList<int> pagesToSend(const QPrinter& printer, int pageCount)
{
    QList<int> pages;
    // Page ranges count from 1, the list from 0. Without a page range every page is taken.
    for (int page = 0; page < pageCount; ++page)
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(page + 1))
            pages += page;
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    // Repeats whole sets, so copies come out collated. Range 2-3 with last page first and two
    // copies gives 2, 1, 2, 1. A printer that makes copies itself gets a single set.
    QList<int> all = pages;
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.supportsMultipleCopies())
        for (int copy = 1; copy < printer.copyCount(); ++copy)
            all += pages;
    return all;
}

} // namespace

QString PrintJob::fileName() const
{
    static const QRegularExpression unsafe(R"([^\p{L}\p{N} _()\[\]-]+)");
    // Each run of other characters becomes one blank, and simplified() merges and trims those:
    // "Vendas 01/02: loja" gives "Vendas 01 02 loja". A name with nothing left falls back to a
    // fixed one.
    const QString name = QString(report.Name).replace(unsafe, " ").simplified().left(100);
    return name.isEmpty() ? "Relatorio" : name;
}

void Printer::print(const PrintJob& job)
{
    const PreparedReport& document = *job.document;
    QPrinter printer(QPrinter::HighResolution);
    if (const QString name = printerName(); !name.isEmpty())
        printer.setPrinterName(name);
    else
        printer.setOutputFileName(newSpoolFile(job));
    printer.setDocName(job.report.Name);
    printer.setCreator(job.report.Author);
    printer.setCopyCount(std::max(job.print.Copies, 1));
    printer.setFullPage(true);
    // Expects at least one page. Later pages bring their own layout when painted.
    printer.setPageLayout(document.pages.front().layout());

    const int pageCount = int(document.pages.size());
    if (job.print.ShowDialog) {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle("Imprimir");
        dialog.setMinMax(1, pageCount);
        if (!runModally(dialog))
            return;
    }
    const QList<int> pages = pagesToSend(printer, pageCount);
    // The copies are already in the list. This has to come after pagesToSend(), which reads the
    // copy count.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setCopyCount(1);
    document.paint(printer, pages);
}

void Printer::preview(const PrintJob& job)
{
    PreviewWindow window(job);
    runModally(window);
}

QString Printer::printerName() const
{
    const QString preferred = QPrinterInfo::defaultPrinterName();
    // value(0) gives an empty string for an empty list, which makes print() choose the spool file.
    return preferred.isEmpty() ? QPrinterInfo::availablePrinterNames().value(0) : preferred;
}

QString Printer::spoolFolder()
{
    return Program::fileBeside("spool");
}

Printer& Printer::current()
{
    static Printer real;
    return replacement ? *replacement : real;
}

void Printer::replace(Printer* printer)
{
    replacement = printer;
}

} // namespace kq
