/*
 * Restarts the running test in several child processes, each playing one workstation, and judges
 * them by how they end. The parent's start packs the database locations and a desk number into
 * environment variables, and finish waits for the processes. In a child, joined unpacks the
 * locations into the installation settings, and lineUp uses rows of the table PRONTAS as a barrier
 * between the workstations.
 */
#include "support/Workstations.h"

#include "platform/core/Format.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace kq::test {
namespace {

constexpr auto Variable = "KQ_TEST_WORKSTATION";
constexpr auto DeskVariable = "KQ_TEST_DESK";
// Strings per location: its name and seven settings. The order in start and the offsets in joined
// must change together; two locations make 16 strings, read from 0 and from 8.
constexpr int Fields = 8;

} // namespace

bool Workstations::joined()
{
    if (!qEnvironmentVariableIsSet(Variable))
        return false;
    // Empty settings keep their place in the split, so an empty password does not shift the fields
    // after it. A line break inside a setting would.
    const QStringList fields = qEnvironmentVariable(Variable).split('\n');
    for (qsizetype at = 0; at + Fields <= fields.size(); at += Fields) {
        TDatabaseParams database;
        database.Host = fields[at + 1];
        database.Port = fields[at + 2].toInt();
        database.Password = fields[at + 3];
        database.DatabaseFile = fields[at + 4];
        database.UserName = fields[at + 5];
        database.ServerCharSet = fields[at + 6];
        database.ClientVersion = quint8(fields[at + 7].toInt());
        TKQCprInfo::write(fields[at], database);
    }
    return true;
}

int Workstations::desk()
{
    return qEnvironmentVariableIntValue(DeskVariable);
}

void Workstations::lineUp(TSQLConnection& main, int count, int step)
{
    // Each arrival adds a row. With a count of 3, the third row releases all three, so every
    // meeting point needs a step number of its own.
    main.execute("INSERT INTO PRONTAS (N) VALUES (?)", {step});
    for (QDeadlineTimer deadline(60'000); !deadline.hasExpired(); QThread::msleep(2))
        if (main.query("SELECT COUNT(*) FROM PRONTAS WHERE N = ?", {step}).first().value(0).toInt() >= count)
            return;
    ADD_FAILURE() << "the other workstations did not arrive at step " << step;
}

void Workstations::run(const Locations& locations, int count)
{
    std::deque<QProcess> processes = start(locations, count);
    finish(processes);
}

std::deque<QProcess> Workstations::start(const Locations& locations, int count)
{
    // Must exist before the first child starts, since lineUp inserts into it straight away.
    TSQLConnection::main().execute("CREATE TABLE PRONTAS (N INTEGER)");
    QStringList fields;
    for (const auto& [name, database] : locations)
        fields << name << database.Host << QString::number(database.Port) << database.Password << database.DatabaseFile
               << database.UserName << database.ServerCharSet << QString::number(database.ClientVersion);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(Variable, fields.join('\n'));

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = Format("--gtest_filter=%s.%s", test.test_suite_name(), test.name());
    // Built at its final size because a QProcess can be neither copied nor moved; returning the
    // deque leaves the elements where they are.
    std::deque<QProcess> processes(count);
    for (int desk = 0; QProcess & process : processes) {
        environment.insert(DeskVariable, QString::number(desk++));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(), {filter});
    }
    return processes;
}

void Workstations::finish(std::deque<QProcess>& processes)
{
    // One limit for all of them together: when the first takes 100 seconds, the rest have 50 left.
    const QDeadlineTimer deadline(150'000);
    for (QProcess& process : processes) {
        const bool passed = process.waitForFinished(int(deadline.remainingTime())) &&
                            process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        EXPECT_TRUE(passed) << process.readAll().toStdString();
    }
}

} // namespace kq::test
