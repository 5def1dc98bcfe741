#pragma once

#include "components/Installation.h"
#include "platform/system/Clock.h"
#include "platform/ui/Dialogs.h"

#include <QTemporaryDir>

namespace kq::test {

/// Something in the build folder, such as "database/main.fdb".
QString BuildPath(const QString& name);

/// Made first thing in main(): no display, and a lock folder of this process's own for the embedded engine.
class Process {
public:
    Process();

private:
    QTemporaryDir locks_;
};

/// A clock that stands still and records what it was set to.
class FixedClock : public Clock {
public:
    TDateTime now() const override { return moment; }
    bool set(TDateTime localTime) override;

    TDateTime moment = EncodeDateTime(2025, 3, 20, 14, 5, 9);
    QList<TDateTime> requests;
    bool refuses = false;
};

/// The message boxes that would have been shown.
class Boxes {
public:
    bool show(const Dialogs::Message& message);

    /// Answers for the coming questions, in order. Beyond them the answer is No.
    QList<bool> answers;

    /// Those shown since the last call.
    QList<Dialogs::Message> take() { return std::exchange(shown_, {}); }
    /// The same as "caption: text", or just the text of a box without caption.
    QStringList takeTexts();

private:
    QList<Dialogs::Message> shown_;
};

/// An installation in a temporary folder: the program KQEstoque on the workstation PC01, with a fixed clock and
/// recorded boxes. Nothing outside the folder is touched.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    FixedClock clock;
    Boxes boxes;

    QString path(const QString& name) const { return folder_.filePath(name); }
    /// Empty when the file does not exist.
    QString contentsOf(const QString& name) const;
    /// Becomes another module program, such as "KQFinanceiro".
    void runAs(const QString& program) const;
    /// A fresh copy of a template (main, sample, sus, cih, bpa), for the embedded engine.
    TDatabaseParams copyDatabase(const QString& kind) const;

private:
    QTemporaryDir folder_;
};

} // namespace kq::test
