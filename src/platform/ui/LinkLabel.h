#pragma once

#include <QLabel>

#include <functional>

namespace kq {

/// A plain text that can be clicked, under a hand cursor.
class TLinkLabel : public QLabel {
public:
    explicit TLinkLabel(const QString& text = {}, QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kq
