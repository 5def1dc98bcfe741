#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Images.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

class QButtonGroup;

// The plain controls. Their handlers run under Application::Guard, so they may throw.
namespace kq {

using TNotifyEvent = std::function<void()>;

/// Runs a handler, if there is one, on behalf of Qt's event loop.
inline void FireGuarded(const TNotifyEvent& handler)
{
    if (handler)
        Application::Guard(TNotifyEvent(handler)); // a copy, since the handler may replace itself
}

/// Enter presses the focused button.
class TBitBtn : public QPushButton {
    Q_OBJECT

public:
    TBitBtn(QWidget* owner, const QString& name, const QString& caption, TImage image = TImage::None);

    TNotifyEvent OnClick;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    TCheckBox(QWidget* owner, const QString& name, const QString& caption);

    /// Runs whenever the box changes, through the user or through code.
    TNotifyEvent OnClick;
};

/// One tab stop; the arrow keys choose.
class TRadioGroup : public QGroupBox, public TFocusEvents {
    Q_OBJECT

public:
    TRadioGroup(QWidget* owner, const QString& name, const QString& caption);

    /// Fills the columns one after the other.
    void setItems(const QStringList& captions, int columns = 1);
    /// -1 when nothing is chosen.
    int ItemIndex() const;
    void setItemIndex(int index);
    /// The caption of the chosen item.
    QString Text() const;

    /// Runs whenever the choice changes, through the user or through code.
    TNotifyEvent OnClick;

    bool handleKey(const QKeyEvent& event) override;

protected:
    virtual void chosenByUser() {}

private:
    QButtonGroup* buttons_;
};

class TTabSheet : public QWidget {
    Q_OBJECT

public:
    /// The page became the active one, or stopped being it.
    TNotifyEvent OnShow, OnExit;
};

/// The user cannot turn the page on a control that refuses to be left.
class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    TPageControl(QWidget* owner, const QString& name);

    TTabSheet* AddPage(const QString& name, const QString& caption, QLayout* content);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<TTabSheet> shown_;
};

class TPopupMenu : public QMenu {
    Q_OBJECT

public:
    TPopupMenu(QWidget* owner, const QString& name);

    QAction* AddItem(const QString& caption, TNotifyEvent onClick, TImage image = TImage::None);
    /// Makes this the control's menu, for the right button, the menu key and Shift+F10.
    void attachTo(QWidget* control);

    TNotifyEvent OnPopup;
};

} // namespace kq
