#pragma once

#include "components/Installation.h"

#include <QProcess>

#include <deque>

namespace kq {
class TSQLConnection;
}

namespace kq::test {

/// Several workstations at once: the running test is started again in a process for each, all of them on one
/// loopback server, and they line up to act at the same moment.
class Workstations {
public:
    /// The databases that each workstation reaches, by their name in the installation ("Principal", "SUS").
    using Locations = QList<std::pair<QString, TDatabaseParams>>;

    /// True inside one of the processes, whose installation then holds the locations it was given.
    static bool joined();
    /// Inside: this workstation's number, from 0.
    static int desk();
    /// Inside: returns once all `count` workstations have arrived at `step`.
    static void lineUp(TSQLConnection& main, int count, int step);
    /// Outside: runs the current test in `count` processes, and fails unless each of them passes. The first location
    /// must be the main database.
    static void run(const Locations& locations, int count);
    /// The same in two halves, so that the test can act while they run: `start` returns at once, and `finish` waits
    /// for what it started.
    static std::deque<QProcess> start(const Locations& locations, int count);
    static void finish(std::deque<QProcess>& processes);
};

} // namespace kq::test
