#pragma once

#include "platform/report/PreparedReport.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

namespace kq {

class TDataSet;

/// Offers a dataset, under the given name, to the templates of every report that has the same owner.
class TfrxDBDataset : public QObject {
    Q_OBJECT

public:
    TfrxDBDataset(QObject* owner, const QString& name, TDataSet* dataSet);

    TDataSet* DataSet() const;

private:
    QPointer<TDataSet> dataSet_;
};

enum class PreviewButton { Print = 1, Zoom = 2, Find = 4, Navigator = 8, ExportQuick = 16 };
Q_DECLARE_FLAGS(PreviewButtons, PreviewButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PreviewButtons)

struct TReportOptions {
    QString Name; ///< The title of the print job and of the preview.
    QString Author;
};

struct TPrintOptions {
    int Copies = 1;
    bool ShowDialog = true;
};

/// The preview is always a modal window of its own, in which nothing can be edited.
struct TPreviewOptions {
    PreviewButtons Buttons = PreviewButton::Print | PreviewButton::Zoom | PreviewButton::Navigator;
    bool Maximized = false;
};

/// A template, the data it is filled with and the pages that result. docs/templates.md describes the templates.
class TfrxReport : public QObject {
    Q_OBJECT

public:
    /// The template is the compiled-in file `templateName`.xml; without one, the file named after the report.
    TfrxReport(QObject* owner, const QString& name, const QString& templateName = {});

    void setTemplate(const QString& templateName);
    /// A template that is not a file. It may include the compiled-in parts.
    void setTemplateText(const QString& xml);

    TReportOptions ReportOptions;
    TPrintOptions PrintOptions;
    TPreviewOptions PreviewOptions;
    bool ShowProgress = true;

    /// Answers a variable. `Value` arrives as the template declares it, and stays so when the name is not known.
    std::function<void(const QString& VarName, QVariant& Value)> OnGetValue;
    /// Answers the functions registered with AddFunction.
    std::function<QVariant(const QString& MethodName, const QVariantList& Params)> OnUserFunction;
    /// Runs just before the report is printed or previewed, in time to change its name.
    std::function<void(TfrxReport& Sender)> OnPrintReport;
    /// Hears why a preparation failed. While it is empty the reason goes to the standard error.
    std::function<void(const std::exception& error)> OnError;

    /// Of "Function GetStatusRegistro:String;" only the name counts, so the bare name will do.
    void AddFunction(const QString& declaration);
    bool hasFunction(const QString& name) const { return functions_.contains(name); }
    TDataSet* findDataSet(const QString& name) const;

    /// Drops the previous pages, opens the template's datasets that are closed and makes new pages. A fault of the
    /// template gives false and goes to OnError; errors of the database and of the handlers are thrown.
    bool PrepareReport();
    /// Null until a preparation succeeds.
    std::shared_ptr<const PreparedReport> prepared() const { return prepared_; }

    // Both do nothing without prepared pages.
    void Print();
    /// Returns when the preview has been closed.
    void ShowPreparedReport();

    /// Prepares, then prints or previews. False, with nothing shown, when the preparation failed.
    bool prepareAndOutput(bool print);

private:
    void output(bool print);

    QString templateName_;
    QString templateText_;
    QStringList functions_;
    std::shared_ptr<const PreparedReport> prepared_;
};

} // namespace kq
