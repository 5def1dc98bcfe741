/*
 * Gives a test its own database copy, held by the data module, with shortcuts to fill and query
 * it. The statement helpers use the module's main connection, though rows() also accepts another
 * one.
 */
#include "support/Fixtures.h"

#include "platform/system/Program.h"
#include "session/Configuration.h"
#include "session/Users.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kq::test {

SandboxTest::~SandboxTest()
{
    // By now the data module of a DatabaseTest is destroyed, so a box shown during its destruction
    // counts too. The Sandbox base, which owns the boxes, still exists.
    EXPECT_THAT(boxes.takeTexts(), IsEmpty()) << "boxes that the test did not expect";
}

DatabaseTest::DatabaseTest(const QString& kind) : database(copyDatabase(kind))
{
    TKQCprInfo::write("Principal", database);
}

DatabaseTest::~DatabaseTest()
{
    // Objects waiting for deleteLater() go now, while the data module still lives; members are
    // destroyed only after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DatabaseTest::sql(const QString& statement, const Args& args)
{
    conecta.SQLCnPrincipal->execute(statement, args);
}

void DatabaseTest::insert(const QString& table, const QList<std::pair<QString, QVariant>>& columns)
{
    QStringList names;
    Args values;
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    // Columns A and B give "INSERT INTO T (A, B) VALUES (?, ?)", so values travel as parameters
    // and need no quoting.
    sql(Format("INSERT INTO %s (%s) VALUES (%s)", table, names.join(", "), QStringList(names.size(), "?").join(", ")),
        values);
}

QVariant DatabaseTest::value(const QString& query, const Args& args)
{
    return conecta.SQLCnPrincipal->query(query, args).first().value(0);
}

QStringList DatabaseTest::rows(const QString& query, const Args& args, TSQLConnection* connection)
{
    QStringList lines;
    for (const Row& row : (connection ? connection : conecta.SQLCnPrincipal)->query(query, args).rows) {
        QStringList texts;
        for (const QVariant& value : row.values())
            texts << (value.isNull() ? "NULL" : AsString(value));
        lines << texts.join('|');
    }
    return lines;
}

int DatabaseTest::count(const QString& table, const QString& condition)
{
    return value(Format("SELECT COUNT(*) FROM %s WHERE %s", table, condition)).toInt();
}

void DatabaseTest::setting(const QString& key, const QString& value)
{
    Configuration::GloSetConfigSystemValue("EMPRESA", key, "1", value);
    conecta.kqInfoEmpresaClean();
}

void DatabaseTest::logOn(int code, const QString& name)
{
    // A user that exists already keeps its stored name, and `name` is ignored.
    if (count("USUARIO", Format("COD = %d", code)) == 0)
        insert("USUARIO", {{"COD", code}, {"NOME", name}});
    Users::SaveLogon(code);
}

std::unique_ptr<TSQLConnection> DatabaseTest::otherWorkstation()
{
    return conecta.createSQLConnection(database);
}

QString DatabaseTest::log() const
{
    return contentsOf(QFileInfo(Program::withExtension(".log")).fileName());
}

} // namespace kq::test
