/*
 * Exercises TKQDBClasseBase on a connection to a copy of the database, separate from the main one
 * of conecta. Writing to the copy and counting in both places shows which connection a call uses.
 * The remaining tests fix its results for missing generators, invalid names, number formatting,
 * object lists and empty fields.
 */
#include "session/KQDBClasseBase.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class KQDBClasseBaseTest : public DatabaseTest {
protected:
    // The object gets a bare pointer to this connection. Declaring the connection first means that
    // it is destroyed last.
    std::unique_ptr<TSQLConnection> connection = conecta.createSQLConnection(copyDatabase("main"));
    TKQDBClasseBase object{connection.get()};
};

TEST_F(KQDBClasseBaseTest, WorksOnItsOwnConnectionAndShowsFailuresWithoutLogging)
{
    const QString statement = "INSERT INTO CEP (COD) VALUES (?)";
    const int key = object.GeraProximoRegistro("CEP", "COD");
    EXPECT_TRUE(object.ExecQuery(statement, {key}));
    // Repeating the key breaks the uniqueness of COD. The box quotes the statement, and the log
    // stays empty.
    EXPECT_FALSE(object.ExecQuery(statement, {key}));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na Gravação"), Has(statement))));
    EXPECT_EQ(log(), "");
    EXPECT_EQ(object.GetRecordCount("CEP"), 1);
    // Passing the main connection overrides the object's own. It counts 0 there because the row
    // went to the copy.
    EXPECT_EQ(object.resultValue("SELECT COUNT(*) FROM CEP", ftInteger, conecta.SQLCnPrincipal), 0);
}

TEST_F(KQDBClasseBaseTest, DiffersFromTheChildFormWhereCallersRelyOnIt)
{
    EXPECT_EQ(object.GetGeneratorNameFromTable("cep", "COD"), "");
    EXPECT_THROW(object.GeraProximoRegistro("GEN_NENHUM", 1), EDatabaseError);
    EXPECT_THROW(object.GetRecordCount("CEP --"), EDatabaseError);
    // The decimal comma is not understood here: "12,5" becomes 0.000000, not 12.5, while "12" is
    // formatted normally.
    EXPECT_EQ(object.FormataValorSQL("12,5") + ' ' + object.FormataValorSQL("12"), "0.000000 12.000000");
}

TEST_F(KQDBClasseBaseTest, ListsLeaveOutTheSystemsObjects)
{
    EXPECT_THAT(object.GetTableList() + object.GetGeneratorList() + object.GetTriggerList(),
                AllOf(Has("\r\nUSUARIO\r\n"), Has("GEN_NR_KEY_ID\r\n"), Has("USUARIO_BI\r\n"), Not(Has("RDB$"))));
}

TEST_F(KQDBClasseBaseTest, ZeroBlankAndNullFieldsAreEmpty)
{
    const auto row = object.createSimpleDS();
    // The first four columns count as empty: zero, blanks, the day that TDateTime stores as 0, and
    // null. 0.5 must not be cut down to zero.
    row->setCommandText("SELECT 0, '  ', DATE '1899-12-30', NULL, 0.5, 'A', CURRENT_DATE FROM RDB$DATABASE");
    row->Open();
    for (const TField* field : row->Fields())
        EXPECT_EQ(object.FieldsIsNull(*field), field->Index() < 4) << field->Index();
}

} // namespace
} // namespace kq::test
