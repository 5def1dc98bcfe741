#include "platform/ui/internal/FormInput.h"

#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace kq {
namespace {

/// A key that its widget ignores is offered to each parent in turn, and must be previewed only once.
bool isFirstReceiver(const TForm& form, const QWidget* receiver)
{
    const QWidget* focused = form.focusWidget();
    return receiver == (focused && focused->isEnabled() ? focused : &form);
}

/// In a window inside another, the control that Alt and the key reach. Qt would hand the key to the outer window's
/// menu bar first, where the user is working in the inner one.
QWidget* mnemonicTarget(TForm& form, const QKeyEvent& event)
{
    if (form.window() == &form || (event.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->window() != form.window())
            continue; // a dialog of the window's own
        QString text;
        QWidget* target = widget;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            text = label->text();
            target = label->buddy();
        }
        if (!text.isEmpty() && QKeySequence::mnemonic(text) == pressed && CanFocus(target))
            return target;
    }
    return nullptr;
}

} // namespace

void FormInput::install()
{
    static QPointer<FormInput> instance;
    if (instance)
        return;
    instance = new FormInput(qApp);
    qApp->installEventFilter(instance);
    connect(qApp, &QApplication::focusChanged, instance, [](QWidget*, QWidget* focused) {
        if (TForm* form = FormOf(focused))
            followFocus(*form);
    });
}

void FormInput::withoutFocusEvents(TForm& form, const std::function<void()>& move)
{
    {
        const QScopedValueRollback quiet(form.movingFocus_, true);
        move();
    }
    followFocus(form);
}

void FormInput::followFocus(TForm& form)
{
    QWidget* target = form.ActiveControl();
    if (form.movingFocus_ || form.closing_ || !form.isVisible() || !target || target == form.entered_)
        return;
    const Application::Operation running;
    const QScopedValueRollback quiet(form.movingFocus_, true);

    const QPointer<QWidget> left = form.entered_;
    if (auto* events = dynamic_cast<TFocusEvents*>(left.data()); events && left->isEnabled() && !left->isHidden()) {
        if (!Application::Guard([events] { events->DoExit(); }))
            SetFocus(left);
        if (!form.isVisible())
            return;
        // After a box the window is not active yet, and Qt would not select the refused text by itself.
        if (auto* line = qobject_cast<QLineEdit*>(EditorOf(left)); line && form.ActiveControl() == left)
            line->selectAll();
    }
    form.entered_ = form.ActiveControl();
    if (auto* events = dynamic_cast<TFocusEvents*>(form.entered_.data()); events && form.entered_ != left)
        Application::Guard([events] { events->DoEnter(); });
}

bool FormInput::previewKey(TForm& form, const QKeyEvent& event)
{
    const QPointer<QWidget> control = form.ActiveControl();
    if (auto* events = dynamic_cast<TFocusEvents*>(control.data()); events && events->handleKey(event))
        return true;
    int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
    if (auto* button = qobject_cast<QPushButton*>(control); button && key == Qt::Key_Return) {
        button->click();
        return true;
    }
    if (!form.KeyPreview)
        return false;

    form.FormKeyDown(key, event.modifiers() & ~Qt::KeypadModifier);
    if (key == 0 || form.ActiveControl() != control || !form.isVisible())
        return true;
    if (event.text().isEmpty())
        return false;
    QChar character = event.text().front();
    form.FormKeyPress(character);
    return character.isNull();
}

// By now Qt has offered the focus to what was clicked. If the control being left took it back, the click is void.
bool FormInput::refusesClick(TForm& form, QWidget* clicked)
{
    while (clicked != &form && !(clicked->isEnabled() && (clicked->focusPolicy() & Qt::ClickFocus)))
        clicked = clicked->parentWidget();
    if (clicked == &form || form.FormStyle() == fsMDIForm)
        return false;
    followFocus(form);
    return form.ActiveControl() != ControlOf(EditorOf(clicked));
}

bool FormInput::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::Shortcut &&
        type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    TForm* form = FormOf(widget);
    if (!form)
        return false;

    if (type == QEvent::MouseButtonPress)
        return event->spontaneous() && refusesClick(*form, widget);
    if (type == QEvent::Shortcut) // Alt+letter leaves the current control just as a click on the button would
        return qobject_cast<QAbstractButton*>(widget) && !SetFocus(widget);
    if (type == QEvent::ShortcutOverride) { // then the key comes as a key press, below
        if (!mnemonicTarget(*form, *static_cast<QKeyEvent*>(event)))
            return false;
        event->accept();
        return true;
    }

    bool swallowed = true;
    Application::Guard([&] {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!isFirstReceiver(*form, widget)) {
            swallowed = false;
            return;
        }
        swallowed = previewKey(*form, key);
        if (QWidget* target = swallowed ? nullptr : mnemonicTarget(*form, key)) {
            swallowed = true;
            if (auto* button = qobject_cast<QAbstractButton*>(target); SetFocus(target) && button)
                button->click();
        }
    });
    return swallowed;
}

} // namespace kq
