#pragma once

#include "platform/core/Errors.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace kq {

enum class TFormStyle { fsNormal = 0, fsMDIChild = 1, fsMDIForm = 2 };
using enum TFormStyle;

/// Where a window appears when it is shown.
enum class TPosition { poDefault, poTopLeft, poDesktopCenter, poMainFormCenter };
using enum TPosition;

/// bsSingle: the user cannot resize the window, and its system menu offers no size.
enum class TFormBorderStyle { bsSizeable, bsSingle };
using enum TFormBorderStyle;

enum class TCloseAction { caNone = 0, caHide = 1, caFree = 2 };
using enum TCloseAction;

/// The name of a class without its namespace.
QString UnqualifiedName(const std::type_info& type);

/// A reusable part of a window. What it holds is its own: the window's operations on "every component" skip it.
class TFrame : public QWidget {
public:
    using QWidget::QWidget;

    /// Called when the window closes its datasets.
    virtual void CloseFrame() {}
};

/// A window. Build its controls in the constructor, start it up in FormCreate, and make it with CreateForm.
/// The tab order is the order of the layouts (see Focus.h).
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* owner = nullptr, const QString& name = {});
    ~TForm() override;

    /// The class without its namespace. Needs no Q_OBJECT.
    QString ClassName() const { return UnqualifiedName(typeid(*this)); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int Tag = 0;
    TPosition Position = poDefault;
    /// Read when an MDI child is shown the first time.
    TFormBorderStyle BorderStyle = bsSizeable;
    /// FormKeyDown and FormKeyPress see the keys before the focused control does.
    bool KeyPreview = false;

    /// The size to open with, in pixels of a 96 dpi screen. The window grows when its controls need more.
    void setClientSize(int width, int height) { clientSize_ = {width, height}; }
    QSize sizeHint() const override;
    /// The outer height in real pixels, now or when the window is shown.
    void setHeight(int height);

    TFormStyle FormStyle() const { return style_; }
    /// Changing the style hides the window. An MDI child opens in MainForm(), or by itself when there is none.
    void setFormStyle(TFormStyle style);

    /// The newest window of style fsMDIForm; null when there is none.
    static TForm* MainForm();
    /// The modal window, else the active MDI child, else the active window; null when that is no TForm.
    static TForm* ActiveForm();
    /// Where an fsMDIForm keeps its children; it must put this area into its layout. Null for the other styles.
    QMdiArea* ClientArea() const { return clientArea_; }
    /// The open children, oldest first.
    QList<TForm*> MDIChildren() const;

    /// Shows the window and brings it forward.
    void Show();
    void Hide();
    /// Shows it as a normal window and returns when it was closed or hidden, or the application terminated.
    void ShowModal();
    /// Runs FormCloseQuery and FormClose, also for a window that was never shown. False when one of them refused.
    bool Close();
    /// Hides the window and frees it once no operation is running any more (see Application::WhenIdle).
    void Release();
    bool Released() const { return released_; }
    /// Runs FormDestroy and frees the window at once, so never from one of its own handlers.
    void Free();

    /// The focused control, also while the window is not the active one. Inside OnExit it is already the next one.
    QWidget* ActiveControl() const;
    void SelectFirst();
    void SelectNext(bool forward = true);

    /// Everything of that type in the window, leaving out what is inside controls, frames and other windows.
    template <typename T = QObject>
    QList<T*> Components() const
    {
        QList<T*> found;
        for (QObject* component : allComponents())
            if (auto* wanted = dynamic_cast<T*>(component))
                found << wanted;
        return found;
    }

    virtual void FormCreate() {}
    /// The last step of CreateForm: shows an MDI child. A window that runs modally from its creation does it here.
    virtual void Present();
    virtual void FormCloseQuery(bool& /*CanClose*/) {}
    /// Action arrives as caHide.
    virtual void FormClose(TCloseAction& /*Action*/) {}
    virtual void FormDestroy() {}
    /// Key is a Qt::Key, both Enter keys being Qt::Key_Return. Setting it to 0 swallows the key.
    virtual void FormKeyDown(int& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}
    /// For keys that type a character. Setting it to the null character swallows the key.
    virtual void FormKeyPress(QChar& /*Key*/) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class FormInput;

    QList<QObject*> allComponents() const;
    void enterMdiArea(QMdiArea& area);
    void leaveMdiArea();
    void place(QWidget& window);

    TFormStyle style_ = fsNormal;
    QSize clientSize_;
    int height_ = 0;
    QMdiArea* clientArea_ = nullptr;
    QPointer<QMdiSubWindow> subWindow_;
    bool closing_ = false;
    bool released_ = false;

    QPointer<QWidget> entered_; ///< The control whose OnEnter ran last.
    bool movingFocus_ = false;
};

/// Thrown by the constructor of a window that may not be opened, once the user has been told why.
class EFormRefused : public EAbort {};

/// Constructs a window and runs its FormCreate, which a constructor could not do. Null when the window refuses to be
/// created. A window that ran modally comes back closed, and may be read until control returns to the message loop.
template <typename T, typename... Args>
T* CreateForm(QWidget* owner, Args&&... args)
{
    std::unique_ptr<T> form;
    try {
        form = std::make_unique<T>(owner, std::forward<Args>(args)...);
    } catch (const EFormRefused&) {
        return nullptr;
    }
    TForm& base = *form;
    base.FormCreate();
    const QPointer<T> created = form.release();
    base.Present();
    return created;
}

} // namespace kq
