/*
 * Checks three helpers for SQL text: writing values in place of parameters, finding the table a
 * query reads from, and admitting a name as an identifier.
 */
#include "platform/db/SqlText.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using SqlTextTest = DatabaseTest;

TEST_F(SqlTextTest, ValuesWrittenIntoAStatementStayValues)
{
    const QString hostile = "d'Ávila ? :B -- %s\r\n/* ');";
    // Marks inside literals and comments are left alone; the five real ones take the values in
    // order. The -2 after a minus sign must not form "--", which would start a comment: 5 - (-2)
    // gives 7.
    const QString text = SqlWithValues(
        "SELECT ?, 'it''s ? :A' /* ? */, 5-:A, :B, CAST(? AS TIMESTAMP), CAST(? AS DATE) FROM RDB$DATABASE",
        {hostile, -2, 0.1, EncodeDateTime(2016, 3, 5, 14, 7, 9), EncodeDate(2016, 3, 5)});
    EXPECT_THAT(rows(text), ElementsAre(hostile + "|it's ? :A|7|0,1|05/03/2016 14:07:09|05/03/2016"));
    EXPECT_THROW(SqlWithValues("SELECT ?, ?", {1}), EDatabaseError);
}

TEST(SqlText, FindsTheOuterQuerysTable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"select * from\r\n usuario u where 1 = 1", "usuario"},
        {"SELECT EXTRACT(YEAR FROM D), (SELECT 1 FROM B), 'FROM C', X.FROM_DATE FROM A, Z", "A"},
        {"SELECT 1 -- FROM B\nFROM /* C */ RDB$DATABASE", "RDB$DATABASE"},
        {"", ""},
    };
    for (const auto& [query, table] : cases)
        EXPECT_EQ(GetTableNameFromSQL(query), table);
}

TEST(SqlText, AcceptsOnlyPlainIdentifiers)
{
    EXPECT_EQ(SqlIdentifier(" gen_x$1 "), "gen_x$1");
    // Length counts too: the last name has 32 characters.
    for (const char* name : {"", "1A", "A B", "A;DROP", "A,1)--", "\"A\"", "AÇÃO", "A2345678901234567890123456789012"})
        EXPECT_THROW(SqlIdentifier(name), EDatabaseError) << name;
}

} // namespace
} // namespace kq::test
