#pragma once

#include "platform/report/Printer.h"

#include <QDir>

namespace host {

/// The printer while it lives: the sample hospital's printouts waste no paper, but become numbered PDF files named
/// after their templates.
class Printouts : public kq::Printer {
public:
    explicit Printouts(const QString& folder);
    ~Printouts() override;
    Q_DISABLE_COPY_MOVE(Printouts)

    QString folder() const { return folder_.absolutePath(); }

    /// False makes a file of a preview too.
    bool showPreviews = true;

    void print(const kq::PrintJob& job) override;
    void preview(const kq::PrintJob& job) override;

private:
    QDir folder_;
    int written_ = 0;
};

} // namespace host
