#include "session/SqlLiterals.h"
#include "components/KQDataSet.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class SqlLiteralsTest : public DatabaseTest, protected SqlLiterals {
protected:
    SqlLiteralsTest()
    {
        sql("CREATE TABLE T (NOME VARCHAR(40) NOT NULL, CD_X INTEGER NOT NULL, CD BIGINT NOT NULL, DIA DATE NOT NULL,"
            " MOMENTO TIMESTAMP NOT NULL, HORA TIME NOT NULL, VALOR DOUBLE PRECISION NOT NULL, NADA INTEGER)");
        sql("INSERT INTO T VALUES (?, 1, 2, '2016-03-05', '2016-03-05 14:07:09', '08:30', -0.1, NULL)",
            {"O'BRIEN :CD\r\n:DIA"});
        row.Open();
    }

    TKQDataSet row{nullptr, "Linha", "SELECT * FROM T"};
};

TEST_F(SqlLiteralsTest, TheInsertOfARecordReallyCopiesIt)
{
    sql(GeraComandoDeInsert(row).join('\n'));
    const QStringList both = rows("SELECT * FROM T");
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0], both[1]);
}

TEST_F(SqlLiteralsTest, ReplaceSQLCodeFillsWholeMarkersAndKeepsTheLines)
{
    QStringList text{":CD_X, :NOME,", "':CD', :CD, :CD, :NADA, :VALOR, :MOMENTO"};
    ReplaceSQLCode(row, {"NOME", "CD", "NADA", "VALOR", "MOMENTO", "DIA"}, text);
    EXPECT_THAT(
        text, ElementsAre(":CD_X, 'O''BRIEN :CD\r\n:DIA',", "':CD', 2, :CD, NULL, '-0.100000', '03/05/2016 14:07:09'"));
}

TEST(SqlLiterals, DatesGivenAsTextAreReadDayFirst)
{
    EXPECT_EQ(SqlLiterals::FormatDateDB("05/03/2016"), "03/05/2016");
    EXPECT_EQ(SqlLiterals::FormatDateTimeDB("05/03/2016"), "03/05/2016 00:00:00");
    EXPECT_THROW(SqlLiterals::FormatDateDB("31/02/2016"), EConvertError);
}

} // namespace
} // namespace kq::test
