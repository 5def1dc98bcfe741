#pragma once

#include "platform/core/Format.h"
#include "session/Uconecta.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace kq::test {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// For a QString.
MATCHER_P(Has, piece, "")
{
    return arg.contains(piece);
}

/// A test in a sandbox. It fails when a box was shown that it did not take from `boxes`.
class SandboxTest : public testing::Test, public Sandbox {
protected:
    ~SandboxTest() override;
};

/// The data module, on a fresh copy of the empty main database.
class DatabaseTest : public SandboxTest {
protected:
    explicit DatabaseTest(const QString& kind = "main");
    ~DatabaseTest() override;

    /// Runs a statement on the main database; throws when it fails.
    void sql(const QString& statement, const Args& args = {});
    void insert(const QString& table, const QList<std::pair<QString, QVariant>>& columns);
    /// The first column of the first row; NULL without one.
    QVariant value(const QString& query, const Args& args = {});
    /// Each row as its values joined by "|", with "NULL" for NULL.
    QStringList rows(const QString& query, const Args& args = {}, TSQLConnection* connection = nullptr);
    int count(const QString& table, const QString& condition = "1 = 1");

    /// A company-wide configuration value.
    void setting(const QString& key, const QString& value);
    /// Logs the user on, creating it first when the database lacks it.
    void logOn(int code, const QString& name = "ANA");
    /// Another workstation's connection to the same database.
    std::unique_ptr<TSQLConnection> otherWorkstation();
    /// The error log.
    QString log() const;

    TDatabaseParams database;
    TFrmConecta conecta;
};

/// The same on the sample hospital.
class SampleTest : public DatabaseTest {
protected:
    SampleTest() : DatabaseTest("sample") {}
};

} // namespace kq::test
