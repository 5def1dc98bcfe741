#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

#include <optional>

namespace kq {

/// The user's desktop, beyond this program's own windows.
class Desktop {
public:
    /// The main screen, taskbar included.
    static QRect area();

    /// 0 without a taskbar, 1 for one at the left or right.
    static int taskBarHeight();
    static int taskBarHeight(const QRect& screen, const QRect& leftForWindows);

    /// The text of the first control of class `controlClass` in another program's window with that title.
    /// Only an X11 desktop shows its windows to other programs.
    static std::optional<QString> foreignControlText(const QString& windowTitle, const QString& controlClass);
};

/// Time since the user last touched the keyboard or the mouse. Where the desktop does not tell, only input to this
/// program counts, from the watch's creation on.
class IdleWatch : public QObject {
public:
    IdleWatch();

    qint64 milliseconds() const;

private:
    bool eventFilter(QObject* target, QEvent* event) override;

    QElapsedTimer sinceInput_;
};

} // namespace kq
