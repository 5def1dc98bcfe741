#pragma once

#include <QPointer>
#include <QWidget>

namespace kq {

/// Shows the hourglass for as long as it lives, and meanwhile disables the button that started the work.
class Hourglass {
public:
    explicit Hourglass(QWidget* button = nullptr);
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)

private:
    QPointer<QWidget> button_;
    bool hadFocus_ = false;
};

} // namespace kq
