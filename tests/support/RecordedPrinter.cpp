/*
 * Keeps print and preview jobs in memory and answers questions about their pages. Most answers
 * come straight from the prepared pages and their marks, while pdfText() writes a real PDF and has
 * the pdftotext program read it back.
 */
#include "support/RecordedPrinter.h"

#include "platform/core/Format.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kq::test {

QString Printout::page(int number) const
{
    return document->pages.at(number - 1).text().simplified();
}

QString Printout::text() const
{
    return lines().join(' ').simplified();
}

QStringList Printout::lines() const
{
    QStringList lines;
    for (const PreparedPage& page : document->pages)
        lines += page.text().split('\n');
    return lines;
}

bool Printout::isLandscape(int number) const
{
    return document->pages.at(number - 1).orientation == QPageLayout::Landscape;
}

QStringList Printout::barcodes() const
{
    QStringList values;
    for (const PreparedPage& page : document->pages)
        for (const PageMark& mark : page.marks)
            if (mark.kind == PageMark::Barcode)
                values += mark.text;
    return values;
}

QRectF Printout::placeOf(const QString& text) const
{
    // The text has to lie within a single mark. Pages are searched in order and the first match
    // wins.
    for (const PreparedPage& page : document->pages)
        for (const PageMark& mark : page.marks)
            if (mark.kind == PageMark::Text && mark.text.contains(text))
                return {mark.rect.topLeft() / PageUnitsPerMm, mark.rect.size() / PageUnitsPerMm};
    return {};
}

QString Printout::pdfText() const
{
    // The folder and the PDF vanish on return, when ReadPdf() has already taken the text out.
    const QTemporaryDir folder;
    document->savePdf(folder.filePath("printout.pdf"));
    return ReadPdf(folder.filePath("printout.pdf")).join(' ');
}

void RecordedPrinter::record(const Printout& printout)
{
    // Adding to the end of a deque leaves references from last() valid. The job is added before
    // its file is named, so numbers start at 1, as in "Suite.Name-1.pdf".
    jobs.push_back(printout);
    const QString folder = qEnvironmentVariable("KQ_KEEP_PRINTOUTS");
    if (folder.isEmpty())
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QString name = Format("%s.%s-%d.pdf", test.test_suite_name(), test.name(), int(jobs.size()));
    QDir().mkpath(folder);
    // Parameterised tests have slashes in their names, which would be taken for folders.
    printout.document->savePdf(QDir(folder).filePath(name.replace('/', '_')), printout.report.Name);
}

QStringList ReadPdf(const QString& fileName)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", fileName, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext could not read the file";
    // Empty output still splits into one empty part, so after a failed run removeLast() has
    // something to remove and the answer is an empty list.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    pages.removeLast(); // Every page ends in a form feed.
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

} // namespace kq::test
