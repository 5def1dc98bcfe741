/*
 * Takes the printer's place from construction to destruction and saves print jobs as PDF files,
 * previews included when showPreviews is off.
 */
#include "Printouts.h"

#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

using namespace kq;

namespace host {

Printouts::Printouts(const QString& folder) : folder_(folder)
{
    Printer::replace(this);
}

Printouts::~Printouts()
{
    Printer::replace(nullptr);
}

void Printouts::print(const PrintJob& job)
{
    folder_.mkpath(".");
    // The counter rises before use, so a first job with template Recibo becomes "01 Recibo.pdf".
    const QString file = folder_.absoluteFilePath(Format("%.2d %s.pdf", ++written_, job.templateName));
    job.document->savePdf(file, job.report.Name, job.report.Author);
    Dialogs::Information("O impresso foi gravado em " + file);
}

void Printouts::preview(const PrintJob& job)
{
    if (showPreviews)
        Printer::preview(job);
    else
        print(job);
}

} // namespace host
