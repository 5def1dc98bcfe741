#include "platform/ui/DesktopAlert.h"

#include "platform/ui/LinkLabel.h"

#include <QGridLayout>
#include <QScreen>
#include <QToolButton>

namespace kq {
namespace {

constexpr int CornerMargin = 12;
constexpr char Look[] = "#alert { background: white; border: 2px solid #F4AF0F } QLabel, QToolButton { color: black }";

} // namespace

TDesktopAlert::~TDesktopAlert()
{
    delete window_;
}

void TDesktopAlert::Execute()
{
    if (window_)
        window_->close();

    auto* frame = new QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                          Qt::WindowDoesNotAcceptFocus);
    frame->setObjectName("alert");
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setAttribute(Qt::WA_ShowWithoutActivating);
    frame->setStyleSheet(Look);

    auto* header = new QLabel(HeaderText);
    header->setTextFormat(Qt::PlainText);
    header->setFont(QFont("Tahoma", 8, QFont::Bold));

    auto* closeButton = new QToolButton;
    closeButton->setText("×");
    closeButton->setToolTip("Fechar");
    closeButton->setAutoRaise(true);
    connect(closeButton, &QToolButton::clicked, frame, &QWidget::close);

    auto* message = new TLinkLabel(QString(MessageText).remove('\r'));
    message->setFont(QFont("Tahoma", 8));
    message->OnClick = [this, frame] {
        frame->close();
        if (OnMessageClick)
            OnMessageClick();
    };

    auto* layout = new QGridLayout(frame);
    layout->addWidget(header, 0, 0);
    layout->addWidget(closeButton, 0, 1);
    layout->addWidget(message, 1, 0, 1, 2);
    frame->adjustSize();
    frame->move(frame->screen()->availableGeometry().bottomRight() - frame->rect().bottomRight() -
                QPoint(CornerMargin, CornerMargin));
    frame->show();
    window_ = frame;
}

} // namespace kq
