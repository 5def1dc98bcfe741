#pragma once

#include "platform/ui/Controls.h"

#include <QLabel>

namespace kq {

/// A plain text that can be clicked, under a hand cursor.
class TLinkLabel : public QLabel {
public:
    explicit TLinkLabel(const QString& text = {}, QWidget* parent = nullptr);

    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kq
