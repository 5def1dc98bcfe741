#pragma once

#include "platform/ui/Form.h"
#include "support/Fixtures.h"

#include <QTimer>

// Using windows the way a clerk does. Keys go to whatever has the focus.
namespace kq::test {

/// Lets pending events run, so that windows are laid out, activated and, when closed, freed.
void Settle();
/// Accented letters too; "\n" is Enter and "\t" is Tab.
void Type(const QString& text);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Focuses the control and types over what it holds.
void Fill(QWidget* control, const QString& text);
/// With the mouse. A disabled control ignores it.
void Click(QWidget* control);
/// The name of the focused control in the window that takes the keys.
QString Focused();

/// What of a shown window is smaller than it needs or sticks out of its parent, on every page. Expect it empty.
QStringList ClippedIn(QWidget* window);
/// Saves NAME.png in the folder that KQ_SCREENSHOTS names, if it is set.
void Screenshot(QWidget* window, const QString& name);

/// Runs `drive` inside the next modal window of that class, which blocks the test's own code:
///
///     const auto search = WhenModal<TKQSearchWindow>([](auto& window) { Type("UNI\n"); });
///     Press(Qt::Key_F6);
///
/// The test fails when no such window opens while this lives, or when `drive` leaves it open.
class ModalDriver {
public:
    ModalDriver(std::function<bool(QWidget*)> accepts, std::function<void(QWidget*)> drive);
    ~ModalDriver();
    Q_DISABLE_COPY_MOVE(ModalDriver)

private:
    std::unique_ptr<QTimer> watch_;
};

template <typename T>
[[nodiscard]] ModalDriver WhenModal(std::function<void(T&)> drive)
{
    return {[](QWidget* window) { return dynamic_cast<T*>(window) != nullptr; },
            [drive](QWidget* window) { drive(*dynamic_cast<T*>(window)); }};
}

/// A bare MDI main window.
TForm* OpenMainWindow();
void FreeAllForms();

/// Adds windows to a fixture: those still open at the end are freed before the database goes.
template <typename Fixture>
class WithWindows : public Fixture {
protected:
    using Fixture::Fixture;
    ~WithWindows() override { FreeAllForms(); }

    /// Creates the window as a module program would, under a bare main window unless the test has opened one.
    template <typename T, typename... Args>
    T* open(Args&&... args)
    {
        T* form = CreateForm<T>(TForm::MainForm() ? TForm::MainForm() : OpenMainWindow(), std::forward<Args>(args)...);
        const QPointer<T> alive = form;
        Settle();
        return alive;
    }
};

using WindowTest = WithWindows<DatabaseTest>;
using SampleWindowTest = WithWindows<SampleTest>;

} // namespace kq::test
