/*
 * Turns a template and its data sets into pages and hands them to the current printer. Preparing
 * replaces the stored pages; printing and previewing both go through one output step, which
 * bundles those pages with the options into a job. Data sets and reports find each other by object
 * name under a common owner.
 */
#include "platform/report/Report.h"

#include "platform/db/DataSet.h"
#include "platform/report/Printer.h"
#include "platform/report/internal/Paginator.h"
#include "platform/report/internal/Progress.h"
#include "platform/report/internal/Template.h"
#include "platform/ui/Application.h"

#include <QRegularExpression>

namespace kq {

TfrxDBDataset::TfrxDBDataset(QObject* owner, const QString& name, TDataSet* dataSet) : QObject(owner), dataSet_(dataSet)
{
    setObjectName(name);
}

TDataSet* TfrxDBDataset::DataSet() const
{
    return dataSet_;
}

TfrxReport::TfrxReport(QObject* owner, const QString& name, const QString& templateName)
    : QObject(owner), templateName_(templateName.isEmpty() ? name : templateName)
{
    setObjectName(name);
}

void TfrxReport::setTemplate(const QString& templateName)
{
    // Name and text are set as a pair: a text left over from setTemplateText() would otherwise be
    // loaded under the new name.
    templateName_ = templateName;
    templateText_.clear();
}

void TfrxReport::setTemplateText(const QString& xml)
{
    templateName_ = objectName();
    templateText_ = xml;
}

void TfrxReport::AddFunction(const QString& declaration)
{
    static const QRegularExpression name(R"(^\s*(?:function\s+)?(\w+))", QRegularExpression::CaseInsensitiveOption);
    // Keeps just the name: "function Soma(a: Double): Double" adds "Soma".
    functions_ += name.match(declaration).captured(1);
}

TDataSet* TfrxReport::findDataSet(const QString& name) const
{
    // Only data sets with the same direct owner as the report are found. A report without an
    // owner, or an unknown name, gives null.
    const auto* offered = parent() ? parent()->findChild<TfrxDBDataset*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    return offered ? offered->DataSet() : nullptr;
}

bool TfrxReport::PrepareReport()
{
    const Application::Operation running; // the progress window pumps messages
    // Dropped first, so that a failed run leaves no old pages to be printed.
    prepared_.reset();
    try {
        report::Progress progress(ShowProgress);
        const auto design = report::Template::load(templateName_, templateText_);
        prepared_ = std::make_shared<PreparedReport>(report::Paginate(design, *this, [&] { progress.step(); }));
    } catch (const report::ETemplateError& error) {
        // The place may lie in an included part, so the template is named as well.
        const report::ETemplateError named("Relatório " + templateName_ + ": " + error.Message());
        if (OnError)
            OnError(named);
        else
            qWarning().noquote() << named.Message();
    }
    return prepared_ != nullptr;
}

void TfrxReport::Print()
{
    output(true);
}

void TfrxReport::ShowPreparedReport()
{
    output(false);
}

bool TfrxReport::prepareAndOutput(bool print)
{
    if (!PrepareReport())
        return false;
    output(print);
    // True means that the pages were prepared, even if the user then cancels the print dialog.
    return true;
}

void TfrxReport::output(bool print)
{
    if (!prepared_)
        return;
    const Application::Operation running;
    // Runs before the job copies the options, so changes that the handler makes to them still
    // count.
    if (OnPrintReport)
        OnPrintReport(*this);
    // The job shares ownership of the pages, so they outlive a new PrepareReport() that happens
    // while it is shown or printed.
    const PrintJob job{prepared_, ReportOptions, PrintOptions, PreviewOptions, ShowProgress, templateName_};
    if (print)
        Printer::current().print(job);
    else
        Printer::current().preview(job);
}

} // namespace kq
