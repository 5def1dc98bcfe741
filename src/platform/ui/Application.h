#pragma once

#include <exception>
#include <functional>

class QObject;

namespace kq {

/// The module program's message loop, as the package sees it.
class Application {
public:
    /// Call once, right after creating the QApplication: Portuguese texts in Qt's own windows, Brazilian formats, and
    /// the look that the windows were laid out for.
    static void SetUp();

    /// Lets windows repaint and take input in the middle of long work. Windows closed meanwhile are freed only after
    /// control is back in the loop that was running before.
    static void ProcessMessages();
    /// While one lives, ProcessMessages does nothing: the work under way holds a lock that a second start of the same
    /// work, by a click or a timer, would wait for on this very workstation.
    struct Unpumped {
        Unpumped();
        ~Unpumped();
        Unpumped(const Unpumped&) = delete; // a copy would end the pause twice
        Unpumped& operator=(const Unpumped&) = delete;
    };

    /// While one lives, an operation is running. Guard, ProcessMessages and modal windows hold one, so the main loop
    /// itself must not be run under Guard.
    struct Operation {
        Operation();
        ~Operation();
    };
    /// Runs the action from the main loop once no operation is running, unless `context` is freed first.
    static void WhenIdle(QObject* context, std::function<void()> action);

    static void Terminate();
    static bool Terminated();
    /// Forgets an earlier Terminate(), for a process that runs several sittings.
    static void Revive();

    /// Runs a handler called from Qt's event loop, which no exception may cross: an error goes to OnException.
    /// False when the handler threw.
    static bool Guard(const std::function<void()>& handler) noexcept;

    /// Receives the errors that nobody caught. While it is empty they are shown in a box.
    static inline std::function<void(const std::exception&)> OnException;
};

} // namespace kq
