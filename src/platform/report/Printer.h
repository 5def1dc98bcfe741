#pragma once

#include "platform/report/Report.h"

namespace kq {

/// Prepared pages, with the options that their report had when it sent them.
struct PrintJob {
    std::shared_ptr<const PreparedReport> document;
    TReportOptions report;
    TPrintOptions print;
    TPreviewOptions preview;
    bool showedProgress = false;
    QString templateName = {};

    /// The report's name as a harmless file name, without extension.
    QString fileName() const;
};

/// Where reports end up: the default printer and the preview window. A test puts its own in their place.
class Printer {
public:
    virtual ~Printer() = default;

    /// On a machine without a printer the job becomes a PDF in the spool folder, its copies one after another.
    /// Throws Exception when it can be neither printed nor written.
    virtual void print(const PrintJob& job);
    virtual void preview(const PrintJob& job);

    /// "spool", beside the program.
    static QString spoolFolder();

    static Printer& current();
    /// Null brings back the real printer. The caller keeps the replacement alive.
    static void replace(Printer* printer);

protected:
    /// The default printer, or else the first; empty when the machine has none.
    virtual QString printerName() const;
};

} // namespace kq
