/*
 * Builds a modal window with a toolbar above a scrollable view of the pages, and connects the two.
 * The constructor adds the tool groups that the job's options allow, in the order in which they
 * appear. Buttons act on the view or on the window's own copy of the job, which shares the
 * prepared pages with the caller's. Page numbers count from 1 in the toolbar and from 0 in the
 * view, so they are converted wherever they cross.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/core/Format.h"
#include "platform/report/internal/PagesView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QtWidgets>

namespace kq {

PreviewWindow::PreviewWindow(const PrintJob& job)
    : job_(job), tools_(new QToolBar(this)), view_(new report::PagesView(*job.document, this))
{
    setWindowTitle(job.report.Name.isEmpty() ? "Visualização" : job.report.Name);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    // On a screen with less room than 1200 by 800, each side is cut separately: 1366 by 728 gives
    // 1200 by 728.
    resize(QSize(1200, 800).boundedTo(screen()->availableSize()));
    if (job.preview.Maximized)
        setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(tools_);
    layout->addWidget(view_);
    tools_->layout()->setSpacing(4);

    const PreviewButtons buttons = job.preview.Buttons;
    if (buttons & PreviewButton::Print)
        addButton("Imprimir", QKeySequence::Print, [this] { Printer::current().print(job_); });
    if (buttons & PreviewButton::ExportQuick)
        addButton("Exportar PDF", QKeySequence::Save, [this] { exportPdf(); });
    if (buttons & PreviewButton::Zoom)
        addZoom();
    if (buttons & PreviewButton::Navigator)
        addNavigator();
    if (buttons & PreviewButton::Find)
        addFind();
    // Otherwise the zoom box, page number or search field could hold the focus when the window
    // opens.
    view_->setFocus();
}

void PreviewWindow::addButton(const QString& caption, const QKeySequence& key, const std::function<void()>& handler)
{
    // The handler is copied into the action, as it is called long after this method has returned.
    // The action also carries the shortcut, so key and click take the same guarded path.
    tools_->addAction(caption, key, this, [handler] { Application::Guard(handler); });
}

void PreviewWindow::addZoom()
{
    auto* zoom = new QComboBox(this);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(Format("%d%%", percent), percent / 100.0);
    zoom->addItems({"Largura da página", "Página inteira"});
    zoom->setCurrentText("100%");
    // Percentages carry their factor as item data, 0.75 for "75%", while the two fitting entries
    // carry none and are told apart by position: the last one fits the whole page, the one before
    // it the width. A new entry must therefore not go at the end. The signal comes only from a
    // choice by the user, not from setCurrentText().
    connect(zoom, &QComboBox::activated, this, [this, zoom](int index) {
        const QVariant factor = zoom->itemData(index);
        view_->setZoom(factor.isValid() ? factor.toDouble() : view_->zoomToFit(index == zoom->count() - 1));
    });
    tools_->addSeparator();
    tools_->addWidget(new QLabel("Zoom:", this));
    tools_->addWidget(zoom);
}

void PreviewWindow::addNavigator()
{
    const int pages = int(job_.document->pages.size());
    auto* number = new QSpinBox(this);
    number->setRange(1, pages);
    number->setSuffix(Format(" de %d", pages));
    number->setButtonSymbols(QSpinBox::NoButtons);
    number->setAlignment(Qt::AlignCenter);
    // The value is reported once typing is finished; otherwise entering 12 would first jump to
    // page 1.
    number->setKeyboardTracking(false);
    connect(number, &QSpinBox::valueChanged, this, [this](int page) { view_->showPage(page - 1); });
    connect(view_, &report::PagesView::currentPageChanged, number, [number](int page) {
        // Without the blocker, setValue() would emit valueChanged and call showPage() while the
        // user is merely scrolling through the view.
        const QSignalBlocker blocker(number);
        number->setValue(page + 1);
    });

    tools_->addSeparator();
    addButton("Primeira", QKeyCombination(Qt::CTRL, Qt::Key_Home), [this] { view_->showPage(0); });
    addButton("Anterior", QKeyCombination(Qt::CTRL, Qt::Key_PageUp),
              [this] { view_->showPage(view_->currentPage() - 1); });
    tools_->addWidget(number);
    addButton("Próxima", QKeyCombination(Qt::CTRL, Qt::Key_PageDown),
              [this] { view_->showPage(view_->currentPage() + 1); });
    addButton("Última", QKeyCombination(Qt::CTRL, Qt::Key_End), [this, pages] { view_->showPage(pages - 1); });
}

void PreviewWindow::addFind()
{
    auto* words = new QLineEdit(this);
    words->setObjectName("edtLocalizar");
    words->setPlaceholderText("Texto a localizar");
    words->setMaximumWidth(200);
    // Shared by Enter, F3 and the button. With nothing to look for, it moves the focus to the
    // field instead of reporting a failed search.
    const auto find = [this, words] {
        if (words->text().isEmpty())
            words->setFocus();
        else if (!view_->findNext(words->text()))
            Dialogs::Information("Texto não encontrado.");
    };
    // This signal does not pass through addButton(), so it needs its own guard.
    connect(words, &QLineEdit::returnPressed, this, [find] { Application::Guard(find); });
    // Selecting the old words lets the next typing replace them.
    new QShortcut(QKeySequence::Find, this, [words] {
        words->setFocus();
        words->selectAll();
    });
    tools_->addSeparator();
    tools_->addWidget(words);
    addButton("Localizar", Qt::Key_F3, find);
}

void PreviewWindow::exportPdf()
{
    QFileDialog dialog(this, "Exportar PDF", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       "Arquivos PDF (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    // fileName() has no extension, so it is added to the suggestion; the default suffix covers a
    // name typed without one.
    dialog.selectFile(job_.fileName() + ".pdf");
    if (dialog.exec() == QDialog::Accepted)
        job_.document->savePdf(dialog.selectedFiles().value(0), job_.report.Name, job_.report.Author);
}

} // namespace kq
