/*
 * Shows a waiting window and, when stepped, lets windows repaint about ten times a second at most.
 */
#include "platform/report/internal/Progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace kq::report {

Progress::Progress(bool shown)
{
    if (!shown)
        return;
    window_ = std::make_unique<QProgressDialog>("Preparando o relatório...", QString(), 0, 0);
    window_->setWindowTitle("Aguarde");
    window_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->show();
    step();
}

// Defined here because the header leaves QProgressDialog incomplete, and unique_ptr needs the
// whole type to delete it.
Progress::~Progress() = default;

void Progress::step()
{
    if (!window_ || (sinceRepaint_.isValid() && !sinceRepaint_.hasExpired(100)))
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.start();
}

} // namespace kq::report
