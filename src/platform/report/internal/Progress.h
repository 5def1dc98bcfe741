#pragma once

#include <QElapsedTimer>

#include <memory>

class QProgressDialog;

namespace kq::report {

/// The small window that stands while a report is being prepared.
class Progress {
public:
    explicit Progress(bool shown);
    ~Progress();

    /// Now and then lets the windows repaint. They take no input, so none can be closed under the report.
    void step();

private:
    std::unique_ptr<QProgressDialog> window_;
    QElapsedTimer sinceRepaint_;
};

} // namespace kq::report
