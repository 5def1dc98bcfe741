#include "platform/system/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

#include <functional>

// Last, since its macros clash with Qt's names.
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>
#undef KeyPress

namespace kq {
namespace {

template <typename T>
using XOwned = std::unique_ptr<T, decltype([](T* data) { XFree(data); })>;

Display* x11Display()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

QString textOf(Display* display, Window window)
{
    char* name = nullptr;
    XFetchName(display, window, &name);
    return QString::fromLatin1(XOwned<char>(name).get());
}

QString classOf(Display* display, Window window)
{
    XClassHint hint{};
    XGetClassHint(display, window, &hint);
    const XOwned<char> instance(hint.res_name);
    return QString::fromLatin1(XOwned<char>(hint.res_class).get());
}

/// Depth first, because a window manager puts each top-level window inside a frame of its own.
Window findBelow(Display* display, Window parent, const std::function<bool(Window)>& wanted)
{
    Window root = 0, grandparent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count))
        return 0;
    const XOwned<Window> owned(children);
    for (unsigned i = 0; i < count; ++i)
        if (const Window found = wanted(children[i]) ? children[i] : findBelow(display, children[i], wanted))
            return found;
    return 0;
}

} // namespace

QRect Desktop::area()
{
    return QGuiApplication::primaryScreen()->geometry();
}

int Desktop::taskBarHeight()
{
    return taskBarHeight(area(), QGuiApplication::primaryScreen()->availableGeometry());
}

int Desktop::taskBarHeight(const QRect& screen, const QRect& leftForWindows)
{
    const int height = screen.height() - leftForWindows.height();
    return height == 0 && leftForWindows.width() < screen.width() ? 1 : height;
}

std::optional<QString> Desktop::foreignControlText(const QString& windowTitle, const QString& controlClass)
{
    Display* display = x11Display();
    if (!display)
        return std::nullopt;
    const Window window =
        findBelow(display, DefaultRootWindow(display), [&](Window w) { return textOf(display, w) == windowTitle; });
    const Window control =
        window ? findBelow(display, window, [&](Window w) { return classOf(display, w) == controlClass; }) : 0;
    return control ? std::optional(textOf(display, control)) : std::nullopt;
}

IdleWatch::IdleWatch()
{
    sinceInput_.start();
    qGuiApp->installEventFilter(this);
}

qint64 IdleWatch::milliseconds() const
{
    int firstEvent = 0, firstError = 0;
    XScreenSaverInfo info{};
    Display* display = x11Display();
    const bool desktopTells = display && XScreenSaverQueryExtension(display, &firstEvent, &firstError) &&
                              XScreenSaverQueryInfo(display, DefaultRootWindow(display), &info);
    return desktopTells ? qint64(info.idle) : sinceInput_.elapsed();
}

bool IdleWatch::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin: sinceInput_.restart(); break;
    default: break;
    }
    return false;
}

} // namespace kq
