#include "platform/ui/LinkLabel.h"

#include "platform/ui/Application.h"

#include <QMouseEvent>

namespace kq {

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Application::Guard(std::function(OnClick)); // a copy, as the handler may free the label
}

} // namespace kq
