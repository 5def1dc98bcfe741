#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kq {

/// A notice in the corner of the desktop. It takes no focus and stays until the user closes or clicks it.
class TDesktopAlert : public QObject {
public:
    using QObject::QObject;
    ~TDesktopAlert() override;

    QString HeaderText;
    QString MessageText;
    std::function<void()> OnMessageClick;

    /// Shows the notice, in place of the one that may still be showing.
    void Execute();
    /// Null while nothing is showing.
    QWidget* window() const { return window_; }

private:
    QPointer<QWidget> window_;
};

} // namespace kq
