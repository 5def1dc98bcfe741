/*
 * Checks how the height of the task bar is measured, and that the idle time of IdleWatch falls
 * back after a key press in this program or elsewhere on an X11 display.
 */
#include "platform/system/Desktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kq {
namespace {

TEST(Desktop, MeasuresTheTaskBar)
{
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_EQ(Desktop::taskBarHeight(screen, screen.adjusted(0, 0, 0, -40)), 40);
    // A bar at the side takes width but no height, yet counts as 1, not 0.
    EXPECT_EQ(Desktop::taskBarHeight(screen, screen.adjusted(60, 0, 0, 0)), 1);
    EXPECT_EQ(Desktop::taskBarHeight(screen, screen), 0);
}

void expectInputToEndIdleness(const std::function<void()>& input)
{
    const IdleWatch watch;
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.milliseconds() >= 200; }));
    QElapsedTimer sinceBeforeInput;
    sinceBeforeInput.start();
    input();
    const qint64 idle = watch.milliseconds();
    // Had the input gone unnoticed, idle would be at least 200 ms above the elapsed time.
    EXPECT_LE(idle, sinceBeforeInput.elapsed() + 20); // the two clocks tick apart
}

TEST(Desktop, AKeyInThisProgramEndsIdleness)
{
    QWidget window;
    expectInputToEndIdleness([&] { QTest::keyClick(&window, Qt::Key_A); });
}

TEST(Desktop, OnX11AKeyAnywhereEndsIdleness)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "ctest runs this one on a virtual display";
    // xdotool sends the key through the X server, not to a window of this program.
    expectInputToEndIdleness([] { QProcess::execute("xdotool", {"key", "shift"}); });
}

} // namespace
} // namespace kq
