#pragma once

#include "platform/report/Printer.h"

#include <deque>

namespace kq::test {

/// One report that was printed or previewed. Its options are those of PrintJob: `print.Copies`, `report.Name`…
struct Printout : PrintJob {
    bool previewed = false;

    int pageCount() const { return int(document->pages.size()); }
    /// The texts of a page (from 1) in the template's order, with one blank for every run of blanks and line breaks.
    QString page(int number) const;
    /// The same for all pages.
    QString text() const;
    /// Line by line and with exact blanks; the cells of a row are one line.
    QStringList lines() const;
    bool isLandscape(int number = 1) const;
    /// The values of the barcodes on all pages.
    QStringList barcodes() const;
    /// Where the first line that holds the text stands on its page, in millimetres; null when there is none.
    QRectF placeOf(const QString& text) const;
    /// Writes the PDF and answers what a PDF reader finds in it, with blanks as in text().
    QString pdfText() const;
};

/// While it lives, nothing reaches a printer or opens a preview. With KQ_KEEP_PRINTOUTS naming a folder, every job is
/// also saved there as a PDF.
class RecordedPrinter : public Printer {
public:
    RecordedPrinter() { replace(this); }
    ~RecordedPrinter() override { replace(nullptr); }

    void print(const PrintJob& job) override { record({job, false}); }
    void preview(const PrintJob& job) override { record({job, true}); }

    /// Throws, and so fails the test, when there is none.
    const Printout& last() const { return jobs.at(jobs.size() - 1); }

    std::deque<Printout> jobs;

private:
    void record(const Printout& printout);
};

/// The text of each page of a PDF file, as pdftotext reads it, with blanks as in Printout::text().
QStringList ReadPdf(const QString& fileName);

} // namespace kq::test
