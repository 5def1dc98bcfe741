#include "platform/ui/Hourglass.h"

#include "platform/ui/Focus.h"
#include "platform/ui/Form.h"

#include <QGuiApplication>

namespace kq {

Hourglass::Hourglass(QWidget* button) : button_(button && button->isEnabled() ? button : nullptr)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!button_)
        return;
    // Qt would pass the focus on to the next control, whose OnExit would then run in the middle of the work.
    TForm* form = FormOf(button_);
    hadFocus_ = form && form->ActiveControl() == button_;
    if (hadFocus_)
        form->setFocus();
    button_->setEnabled(false);
}

Hourglass::~Hourglass()
{
    QGuiApplication::restoreOverrideCursor();
    if (!button_)
        return;
    button_->setEnabled(true);
    const TForm* form = FormOf(button_);
    if (hadFocus_ && form && form->isVisible() && !form->ActiveControl())
        SetFocus(button_);
}

} // namespace kq
