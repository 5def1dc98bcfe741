#pragma once

#include <QWidget>

#include <functional>

namespace kq {

class TForm;

/// Makes a widget one control, whatever it holds, and tells it when its form's focus comes and goes. Unlike Qt's focus
/// events, these are silent when another window or a message box takes over, and may show boxes themselves.
class TFocusEvents {
public:
    virtual ~TFocusEvents() = default;

    std::function<void()> OnEnter;
    /// To keep the focus, give it back with SetFocus or throw.
    std::function<void()> OnExit;

    virtual void DoEnter();
    virtual void DoExit();
    /// Sees a key before the form does; true swallows it.
    virtual bool handleKey(const QKeyEvent&) { return false; }
};

/// The form that shows the widget; null inside a popup or a dialog of Qt's.
TForm* FormOf(QWidget* widget);
/// The control that the widget is a part of, or the widget itself.
QWidget* ControlOf(QWidget* widget);
/// The widget that takes the control's keys: the line edit of a labelled edit, say.
QWidget* EditorOf(QWidget* control);

/// The controls in the order of their layouts, with those that are hidden, disabled or without tab stop.
QWidgetList TabOrderOf(const QWidget& container);
/// Enabled, and neither hidden nor on a page that is.
bool CanFocus(QWidget* control);
bool IsTabStop(QWidget* control);

/// Brings the control's pages forward and focuses it, running OnExit and OnEnter even in a window that is not active.
/// False when the focus ends up elsewhere.
bool SetFocus(QWidget* control);

/// "short|long": the tool tip and the status bar's text. Without a bar the text is both.
void SetHint(QWidget* control, const QString& hint);

} // namespace kq
