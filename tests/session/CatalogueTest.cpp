/*
 * Checks the schema queries of Catalogue against a small set of tables, a view and foreign keys
 * that the fixture creates through sql(). The fixture inherits from Catalogue, so the tests call
 * its members directly, and they compare what comes back with the known shape of ZZ_PAI and its
 * two referring tables. Names are also passed in with blanks, in lower case or as SQL fragments,
 * to pin down which calls normalise a name, which compare it exactly and which refuse it.
 */
#include "session/Catalogue.h"
#include "components/KQDataSet.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using testing::Each;

class CatalogueTest : public DatabaseTest, protected Catalogue {
protected:
    CatalogueTest()
    {
        // DIA is the one nullable column, so the not-null listing must give ID and NOME and leave
        // it out.
        sql("CREATE TABLE ZZ_PAI (ID INTEGER NOT NULL PRIMARY KEY, DIA DATE, NOME VARCHAR(9) NOT NULL)");
        sql("CREATE TABLE ZZ_A (PAI INTEGER REFERENCES ZZ_PAI)");
        sql("CREATE TABLE ZZ_B (PAI INTEGER REFERENCES ZZ_PAI)");
        sql("CREATE VIEW ZZ_VISTA AS SELECT ID FROM ZZ_PAI");
    }
};

TEST_F(CatalogueTest, ListsAppendTheUsersOwnObjects)
{
    QStringList list{"antes"};
    // The list keeps "antes" in front because these calls append. ZZ_VISTA shares the prefix but
    // is a view, so the table search must not return it.
    GetTableNamesByLikeName(list, "ZZ_");
    GetFieldNames(" zz_pai ", list);
    EXPECT_THAT(list, ElementsAre("antes", "ZZ_A", "ZZ_B", "ZZ_PAI", "ID", "DIA", "NOME"));
    EXPECT_THAT(GetFieldsNotNullFromTable("zz_pai"), ElementsAre("ID", "NOME"));

    GetTableNames(list);
    GetViewNames(list);
    GetGeneratorNames(list);
    GetProcedureNames(list);
    // The schema has objects besides those made here, so the check asks for a few known names and
    // for the absence of RDB$ names instead of an exact list.
    EXPECT_THAT(list, AllOf(testing::IsSupersetOf({"USUARIO", "ZZ_VISTA", "GEN_NR_KEY_ID", "PP_FIND_FIELDS_NOTNULL"}),
                            Each(Not(Has("RDB$")))));
}

TEST_F(CatalogueTest, ExistenceIsExactExceptForFieldsAndAnyNameIsJustAValue)
{
    EXPECT_TRUE(TableExists("ZZ_PAI") && FieldExists("zz_pai", "dia") && GeneratorExists("GEN_NR_KEY_ID") &&
                TriggerExists("USUARIO_BI") && ProcedureExists("PP_FIND_FIELDS_NOTNULL"));
    // Four names that must find nothing: one in the wrong case, a view, a quote that would change
    // a pasted condition, and one of 200 characters. The last two must give false, not an error.
    for (const QString& name : {QString("zz_pai"), QString("ZZ_VISTA"), QString("' OR ''='"), QString(200, 'X')})
        EXPECT_FALSE(TableExists(name) || ProcedureExists(name) || FieldExists("ZZ_PAI", name));
    EXPECT_FALSE(ExistsFieldNullNotNull());
}

TEST_F(CatalogueTest, ADescriptionReplacesTheList)
{
    sql("COMMENT ON COLUMN ZZ_PAI.DIA IS 'Emissão\nda guia'");
    QStringList lines{"antes"};
    GetFieldDescription(" ZZ_PAI ", "DIA", lines);
    EXPECT_THAT(lines, ElementsAre("Emissão", "da guia"));
    GetFieldDescription("ZZ_PAI", "NOME", lines);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(CatalogueTest, CountsAndFirstDatesCheckTheirIdentifiers)
{
    EXPECT_EQ(GetFirstDateFromTable("ZZ_PAI", "DIA"), TDateTime());
    sql("INSERT INTO ZZ_PAI VALUES (1, NULL, 'A')");
    sql("INSERT INTO ZZ_PAI VALUES (2, '2020-05-01', 'B')");
    // The row with a null DIA is skipped, so the first date is that of row 2. With the table
    // empty, the same call gave a default TDateTime.
    EXPECT_EQ(GetFirstDateFromTable(" zz_pai ", "dia"), EncodeDate(2020, 5, 1));
    EXPECT_EQ(GetRecordTable("ZZ_PAI", "  "), 2);
    EXPECT_EQ(GetRecordTable("ZZ_PAI", "NOME = 'B'"), 1);
    // A second table in the name, or an expression in place of the column, raises an error instead
    // of reaching the query.
    EXPECT_THROW(GetRecordTable("ZZ_PAI, ZZ_A"), EDatabaseError);
    EXPECT_THROW(GetFirstDateFromTable("ZZ_PAI", "CURRENT_DATE + 1"), EDatabaseError);

    UpdateIndexOfTable("ZZ_PAI");
    // The primary key supplies the index on ZZ_PAI. Its two distinct keys give a selectivity of
    // 1/2 = 0.5, which shows that the statistics were computed after the inserts.
    EXPECT_EQ(value("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'ZZ_PAI'"), 0.5);
}

TEST_F(CatalogueTest, ARecordDependsWhenAnyTableRefersToIt)
{
    sql("INSERT INTO ZZ_PAI VALUES (1, NULL, 'A')");
    sql("INSERT INTO ZZ_PAI VALUES (2, NULL, 'B')");
    sql("INSERT INTO ZZ_B VALUES (2)");
    TKQDataSet parents(nullptr, "Pais", "select * from zz_pai order by id");
    parents.Open();
    // No row refers to parent 1, while ZZ_B refers to parent 2. ZZ_A stays empty, so stopping at
    // the first referring table would miss the dependency.
    EXPECT_FALSE(ExisteDependenciaRegistro(parents));
    parents.Next();
    EXPECT_TRUE(ExisteDependenciaRegistro(parents));
}

} // namespace
} // namespace kq::test
