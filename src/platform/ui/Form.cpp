#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/internal/FormInput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>

#include <cxxabi.h>

namespace kq {
namespace {

QList<TForm*> mdiFrames;

/// The border and title of an MDI child. It leaves closing and the focus to its form.
class ChildFrame : public QMdiSubWindow {
public:
    explicit ChildFrame(TFormBorderStyle border)
        : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     (border == bsSingle ? Qt::MSWindowsFixedSizeDialogHint : Qt::Widget))
    {
        for (QAction* action : systemMenu()->actions()) {
            action->setShortcuts(QList<QKeySequence>()); // Ctrl+F4 and Ctrl+W are keys like any other
            // The frame hides the size entry itself, but would still offer to stay on top.
            if (border == bsSingle && action->isCheckable())
                systemMenu()->removeAction(action);
        }
    }

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!widget() || widget()->close()); }

    void focusInEvent(QFocusEvent* event) override
    {
        QMdiSubWindow::focusInEvent(event);
        if (QWidget* form = widget())
            (form->focusWidget() ? form->focusWidget() : form)->setFocus();
    }
};

/// Takes a frame out of its area. The main window keeps it, in case the program ends before it is freed.
void retire(QMdiSubWindow& frame)
{
    if (QMdiArea* area = frame.mdiArea()) {
        area->removeSubWindow(&frame);
        frame.setParent(area->window());
    }
}

void collectComponents(const QObject& parent, QList<QObject*>& found)
{
    for (QObject* child : parent.children()) {
        if (qobject_cast<TForm*>(child))
            continue;
        found << child;
        if (!dynamic_cast<TFrame*>(child) && !dynamic_cast<TFocusEvents*>(child))
            collectComponents(*child, found);
    }
}

} // namespace

TForm::TForm(QWidget* owner, const QString& name) : QWidget(owner, Qt::Window)
{
    setObjectName(name);
    FormInput::install();
}

TForm::~TForm()
{
    mdiFrames.removeAll(this);
    if (subWindow_) {
        subWindow_->deleteLater();
        retire(*subWindow_);
    }
}

QString UnqualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return QString::fromUtf8(name.get()).section("::", -1);
}

QList<QObject*> TForm::allComponents() const
{
    QList<QObject*> found;
    collectComponents(*this, found);
    return found;
}

QSize TForm::sizeHint() const
{
    return QWidget::sizeHint().expandedTo({Scaled(*this, clientSize_.width()), Scaled(*this, clientSize_.height())});
}

void TForm::setHeight(int height)
{
    height_ = height;
    QWidget* window = subWindow_ ? static_cast<QWidget*>(subWindow_) : this;
    if (window->isVisible())
        window->resize(window->width(), height);
}

void TForm::setFormStyle(TFormStyle style)
{
    if (style == style_)
        return;
    Hide();
    style_ = style;
    mdiFrames.removeAll(this);
    if (style != fsMDIForm)
        return;
    mdiFrames << this;
    if (!clientArea_) {
        clientArea_ = new QMdiArea(this);
        clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

TForm* TForm::MainForm()
{
    return mdiFrames.isEmpty() ? nullptr : mdiFrames.last();
}

TForm* TForm::ActiveForm()
{
    QWidget* modal = QApplication::activeModalWidget();
    auto* form = qobject_cast<TForm*>(modal ? modal : QApplication::activeWindow());
    const QMdiSubWindow* child = form && form->clientArea_ ? form->clientArea_->currentSubWindow() : nullptr;
    return child ? qobject_cast<TForm*>(child->widget()) : form;
}

QList<TForm*> TForm::MDIChildren() const
{
    QList<TForm*> children;
    if (clientArea_)
        for (const QMdiSubWindow* window : clientArea_->subWindowList())
            if (auto* form = qobject_cast<TForm*>(window->widget()))
                children << form;
    return children;
}

void TForm::enterMdiArea(QMdiArea& area)
{
    subWindow_ = new ChildFrame(BorderStyle);
    subWindow_->setWidget(this);
    // A dying frame frees this form before QPointer lets go of it.
    connect(subWindow_, &QObject::destroyed, this, [this] { subWindow_.clear(); });
    area.addSubWindow(subWindow_, subWindow_->windowFlags());
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    subWindow_->setAttribute(Qt::WA_Resized, false); // the area would squeeze it into what is free
    show();
}

void TForm::leaveMdiArea()
{
    QMdiSubWindow* window = std::exchange(subWindow_, nullptr);
    if (!window)
        return;
    window->disconnect(this);
    QMdiArea* area = window->mdiArea();
    window->hide();
    window->setWidget(nullptr);
    if (area)
        setParent(area->window(), Qt::Window);
    retire(*window);
    Application::WhenIdle(window, [window] { delete window; });
}

void TForm::place(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.resize(window.sizeHint());
    if (height_ > 0)
        window.resize(window.width(), height_);
    if (Position == poDefault)
        return;

    QRect around = screen()->availableGeometry();
    if (!window.isWindow())
        around = window.parentWidget()->rect();
    else if (Position == poMainFormCenter && MainForm())
        around = MainForm()->geometry();
    const QPoint centred = around.center() - window.rect().center();
    window.move(Position == poTopLeft ? around.topLeft() : QPoint(std::max(centred.x(), 0), std::max(centred.y(), 0)));
}

void TForm::Present()
{
    if (style_ == fsMDIChild && !released_)
        Show();
}

void TForm::Show()
{
    FormInput::withoutFocusEvents(*this, [this] {
        const QPointer<QWidget> focused = entered_ ? entered_.data() : ActiveControl();
        // Entering the area shows the frame where the area finds room, so ask before.
        const bool opening = subWindow_ ? subWindow_->isHidden() : isHidden();
        if (style_ == fsMDIChild && !subWindow_ && MainForm())
            enterMdiArea(*MainForm()->clientArea_);
        QWidget& window = subWindow_ ? *static_cast<QWidget*>(subWindow_) : *this;
        if (opening)
            place(window);
        window.show();
        window.raise();
        if (subWindow_)
            subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
        activateWindow();
        if (CanFocus(focused))
            SetFocus(focused);
        else if (style_ != fsMDIForm)
            SelectFirst();
    });
}

void TForm::Hide()
{
    // Qt moves the focus away from what it hides, which is no reason to validate anything.
    const QScopedValueRollback quiet(movingFocus_, true);
    leaveMdiArea();
    hide();
}

void TForm::ShowModal()
{
    const Application::Operation running;
    const QPointer<QWidget> before = QApplication::activeWindow();
    const QPointer<TForm> self = this;
    setFormStyle(fsNormal);
    Hide();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    QApplication::setOverrideCursor(Qt::ArrowCursor); // the caller may be showing the hourglass
    Show();
    while (self && isVisible() && !Application::Terminated())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::restoreOverrideCursor();
    if (self) {
        Hide();
        setWindowModality(Qt::NonModal);
    }
    if (before && before->isVisible())
        before->activateWindow();
}

bool TForm::Close()
{
    if (closing_)
        return false;
    const Application::Operation running;
    const QScopedValueRollback closing(closing_, true);
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose)
        return false;
    TCloseAction action = caHide;
    FormClose(action);
    if (action == caFree)
        Release();
    else if (action == caHide)
        Hide();
    return action != caNone;
}

void TForm::closeEvent(QCloseEvent* event)
{
    bool closed = false;
    Application::Guard([&] { closed = Close(); });
    event->setAccepted(closed);
}

void TForm::Release()
{
    Hide();
    if (!std::exchange(released_, true))
        Application::WhenIdle(this, [this] { Free(); });
}

void TForm::Free()
{
    Hide();
    released_ = true;
    Application::Guard([this] { FormDestroy(); });
    delete this;
}

QWidget* TForm::ActiveControl() const
{
    QWidget* focused = focusWidget();
    return focused && focused != this && FormOf(focused) == this ? ControlOf(focused) : nullptr;
}

void TForm::SelectFirst()
{
    const QWidgetList controls = TabOrderOf(*this);
    const auto first = std::ranges::find_if(controls, IsTabStop);
    SetFocus(first == controls.end() ? this : *first); // the form itself, so that it still gets the keys
}

void TForm::SelectNext(bool forward)
{
    QWidgetList controls = TabOrderOf(*this);
    if (!forward)
        std::ranges::reverse(controls);
    const qsizetype current = controls.indexOf(ActiveControl());
    for (qsizetype step = 1; step <= controls.size(); ++step) {
        QWidget* candidate = controls[(current + step) % controls.size()];
        if (IsTabStop(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
    SetFocus(this);
}

bool TForm::focusNextPrevChild(bool next)
{
    if (style_ == fsMDIForm)
        return QWidget::focusNextPrevChild(next);
    SelectNext(next);
    return true;
}

} // namespace kq
