#pragma once

#include "platform/report/Printer.h"

#include <QDialog>

class QToolBar;

namespace kq {

namespace report {
class PagesView;
}

/// Shows a job's pages, with the buttons that its preview options ask for. Esc closes it.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(const PrintJob& job);

private:
    void addButton(const QString& caption, const QKeySequence& key, const std::function<void()>& handler);
    void addZoom();
    void addFind();
    void addNavigator();
    void exportPdf();

    const PrintJob job_;
    QToolBar* tools_;
    report::PagesView* view_;
};

} // namespace kq
