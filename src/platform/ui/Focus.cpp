#include "platform/ui/Focus.h"

#include "platform/ui/Form.h"
#include "platform/ui/internal/FormInput.h"

#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace kq {
namespace {

void appendLaidOut(const QLayout* layout, QWidgetList& widgets)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            widgets << widget;
        else
            appendLaidOut(layout->itemAt(i)->layout(), widgets);
    }
}

QWidgetList partsOf(const QWidget& container)
{
    QWidgetList parts;
    if (const auto* pages = qobject_cast<const QTabWidget*>(&container))
        parts << pages->tabBar();
    appendLaidOut(container.layout(), parts);
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !parts.contains(child))
            parts << child;
    return parts;
}

bool isControl(QWidget* widget)
{
    if (dynamic_cast<TFocusEvents*>(widget))
        return true;
    const bool container = qobject_cast<QTabWidget*>(widget) || qobject_cast<QScrollArea*>(widget);
    return !container && widget->focusPolicy() != Qt::NoFocus;
}

void showPagesOf(QWidget* control)
{
    for (QWidget* page = control; page && !page->isWindow(); page = page->parentWidget())
        if (const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages->setCurrentWidget(page);
}

} // namespace

void TFocusEvents::DoEnter()
{
    if (OnEnter)
        OnEnter();
}

void TFocusEvents::DoExit()
{
    if (OnExit)
        OnExit();
}

TForm* FormOf(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* form = qobject_cast<TForm*>(widget))
            return form;
    return nullptr;
}

QWidget* ControlOf(QWidget* widget)
{
    for (QWidget* part = widget; part && !part->isWindow(); part = part->parentWidget())
        if (dynamic_cast<TFocusEvents*>(part))
            return part;
    return widget;
}

QWidget* EditorOf(QWidget* control)
{
    while (control && control->focusProxy())
        control = control->focusProxy();
    return control;
}

QWidgetList TabOrderOf(const QWidget& container)
{
    QWidgetList controls;
    for (QWidget* part : partsOf(container))
        controls << (isControl(part) ? QWidgetList{part} : TabOrderOf(*part));
    return controls;
}

bool CanFocus(QWidget* control)
{
    return control && control->isEnabled() && control->isVisibleTo(FormOf(control));
}

bool IsTabStop(QWidget* control)
{
    return CanFocus(control) && (EditorOf(control)->focusPolicy() & Qt::TabFocus);
}

bool SetFocus(QWidget* control)
{
    if (!control || !control->isEnabled())
        return false;
    const auto move = [control] {
        showPagesOf(control);
        control->setFocus(Qt::TabFocusReason); // an edit then selects its text, so that typing replaces it
    };
    TForm* form = FormOf(control);
    if (!form) {
        move();
        return true;
    }
    FormInput::withoutFocusEvents(*form, move);
    return control == form || form->ActiveControl() == ControlOf(EditorOf(control));
}

void SetHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint.section('|', 0, 0));
    control->setStatusTip(hint.contains('|') ? hint.section('|', 1) : hint);
}

} // namespace kq
