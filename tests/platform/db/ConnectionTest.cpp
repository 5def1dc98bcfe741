#include "platform/db/Transaction.h"
#include "support/Fixtures.h"

#include <QProcess>

namespace kq::test {
namespace {

using ConnectionTest = DatabaseTest;

TEST_F(ConnectionTest, EveryTypeComesBackAsItWasSent)
{
    const TDateTime summerTimeMidnight = EncodeDate(2016, 10, 16);
    const std::pair<const char*, QVariant> cases[] = {
        {"SMALLINT", -32768},
        {"INTEGER", 2147483647},
        {"BIGINT", Q_INT64_C(9007199254740993)},
        {"NUMERIC(4, 1)", -12.5},
        {"NUMERIC(15, 2)", 1234567.89},
        {"FLOAT", 0.1},
        {"DOUBLE PRECISION", 1.0 / 3},
        {"BOOLEAN", true},
        {"CHAR(10)", "AÇÃO"},
        {"VARCHAR(40)", "d'Ávila – 5 € :NOME ? "},
        {"VARCHAR(5)", ""},
        {"DATE", EncodeDate(1858, 11, 16)},
        {"TIME", EncodeTime(23, 59, 58, 999)},
        {"TIMESTAMP", summerTimeMidnight},
        {"TIMESTAMP", EncodeDateTime(1850, 1, 2, 3, 4, 5)},
        {"BLOB SUB_TYPE TEXT", QString(70'000, u'ç')},
        {"BLOB SUB_TYPE TEXT", ""},
        {"BLOB", QByteArray("\0\xff\x80", 3).repeated(30'000)},
    };
    for (const auto& [type, sent] : cases) {
        SCOPED_TRACE(type);
        sql(Format("RECREATE TABLE T (ID INTEGER, V %s)", type));
        sql("INSERT INTO T VALUES (?, ?)", {1, sent});
        sql("INSERT INTO T VALUES (?, ?)", {2, QVariant()});
        EXPECT_TRUE(value("SELECT V FROM T WHERE ID = 1") == sent);
        EXPECT_EQ(rows("SELECT ID FROM T WHERE V IS NULL"), QStringList{"2"});
        EXPECT_TRUE(value("SELECT V FROM T WHERE ID = 2").isNull());
    }
}

TEST_F(ConnectionTest, OneStatementTakesValuesOfChangingTypesByPositionOrName)
{
    sql("CREATE TABLE T (N NUMERIC(9, 2), S VARCHAR(600), D DATE)");
    const QString insertRow = "INSERT INTO T VALUES (:N, :S, :D) -- :NOT_A_MARKER";
    sql(insertRow, {2.675, 7, "03/05/2016"});
    sql(insertRow, {"3.5", QString(500, 'x'), EncodeDateTime(2016, 3, 6, 10, 0)});
    EXPECT_THAT(rows("SELECT N, LEFT(S, 2), D FROM T WHERE ? IS NULL OR N > ?", {QVariant(), 0}),
                ElementsAre("2,68|7|05/03/2016", "3,5|xx|06/03/2016"));
    EXPECT_THAT(rows("SELECT N FROM T WHERE ? IS NULL OR N > ?", {"x", 3}), ElementsAre("3,5"));
    EXPECT_THROW(sql(insertRow, {1}), EDatabaseError);
}

TEST_F(ConnectionTest, AccentsSurviveEveryCharacterSet)
{
    const std::pair<const char*, const char*> cases[] = {
        {"WIN1252", "WIN1252"}, {"WIN1252", "UTF8"}, {"UTF8", "UTF8"}, {"UTF8", ""}, {"NONE", "NONE"}};
    for (const auto& [stored, spoken] : cases) {
        SCOPED_TRACE(Format("%s over %s", stored, spoken).toStdString());
        const QString file = path(Format("%s-%s.fdb", stored, spoken));
        QProcess isql;
        isql.start("isql-fb", {"-quiet", "-user", "SYSDBA"});
        isql.write(Format("CREATE DATABASE '%s' DEFAULT CHARACTER SET %s;"
                          " CREATE TABLE T (V VARCHAR(9), C CHAR(12), B BLOB SUB_TYPE TEXT);\n",
                          file, stored)
                       .toUtf8());
        isql.closeWriteChannel();
        ASSERT_TRUE(isql.waitForFinished());

        const auto connection =
            conecta.createSQLConnection({.DatabaseFile = file, .UserName = "SYSDBA", .ServerCharSet = spoken});
        ASSERT_TRUE(connection);
        connection->execute("INSERT INTO T VALUES (?, ?, ?)", {"CONCEIÇÃO", "Ÿ €", "pressão"});
        connection->execute("INSERT INTO T VALUES ('CONCEIÇÃO', 'Ÿ €', 'pressão')");
        EXPECT_THAT(rows("SELECT V, C, B, CHAR_LENGTH(B) FROM T WHERE V = ?", {"CONCEIÇÃO"}, connection.get()),
                    ElementsAre("CONCEIÇÃO|Ÿ €|pressão|7", "CONCEIÇÃO|Ÿ €|pressão|7"));
        EXPECT_EQ(connection->query("SELECT V FROM T").columns->all()[0].size, 9);
    }
}

TEST_F(ConnectionTest, ACharacterOutsideTheCodePageIsRefusedNotReplaced)
{
    EXPECT_THROW(insert("CEP", {{"CIDADE", "ŁÓDŹ"}}), EConvertError);
    EXPECT_THROW(sql("INSERT INTO CEP (CIDADE) VALUES ('😀')"), EConvertError);
    EXPECT_EQ(count("CEP"), 0);
}

TEST_F(ConnectionTest, TransactionsAreIndependentAndRollBackUnlessCommitted)
{
    Transaction kept(*conecta.SQLCnPrincipal);
    kept.execute("INSERT INTO CEP (COD) VALUES (1)");
    Transaction(*conecta.SQLCnPrincipal).execute("INSERT INTO CEP (COD) VALUES (2)");
    EXPECT_EQ(count("CEP"), 0);
    kept.commit();
    EXPECT_THAT(rows("SELECT COD FROM CEP"), ElementsAre("1"));
    EXPECT_THROW(kept.execute("DELETE FROM CEP"), EDatabaseError);
}

TEST_F(ConnectionTest, AUnitOfWorkGathersStatementsAndAnInnerOneUndoesOnlyItsOwn)
{
    const auto other = otherWorkstation();
    UnitOfWork outer(*conecta.SQLCnPrincipal);
    insert("CEP", {{"COD", 1}});
    {
        const UnitOfWork inner(*conecta.SQLCnPrincipal);
        insert("CEP", {{"COD", 2}});
        EXPECT_EQ(count("CEP"), 2);
    }
    EXPECT_THAT(rows("SELECT COD FROM CEP", {}, other.get()), IsEmpty());
    outer.commit();
    EXPECT_THAT(rows("SELECT COD FROM CEP", {}, other.get()), ElementsAre("1"));
}

TEST_F(ConnectionTest, ASelectableProcedureMayWrite)
{
    sql("CREATE PROCEDURE P RETURNS (N INTEGER) AS BEGIN INSERT INTO CEP (COD) VALUES (4) RETURNING COD INTO :N;"
        " SUSPEND; END");
    EXPECT_EQ(value("SELECT N FROM P"), 4);
    EXPECT_EQ(count("CEP"), 1);
}

} // namespace
} // namespace kq::test
