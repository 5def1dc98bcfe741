/*
 * Checks the SIGTAP tables of the sample hospital: which of them an import empties, which month
 * counts as current, and which occupations, diagnoses and registers belong to a procedure in a
 * given month.
 */
#include "exports/Sigtap.h"

#include "session/Statements.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class SigtapTest : public SampleTest, public Sigtap {};

TEST_F(SigtapTest, ImportStartsByEmptyingOnlyItsOwnTables)
{
    // In a LIKE pattern the underscore matches any character, so an unescaped SUN_% would take in
    // SUNX and give a fifth statement.
    sql("CREATE TABLE SUNX (ID INTEGER)");
    const QStringList emptying = getDeleteContentTableSIGTAP();
    EXPECT_THAT(emptying, AllOf(testing::SizeIs(4), testing::Contains("DELETE FROM SUN_TB_PROCEDIMENTO;")));
    ASSERT_TRUE(Statements::ExecQuery(emptying, 0));
    EXPECT_EQ(GetFatCompetenciaSigtap(), "");

    for (const char* month : {"202504", "202505"}) {
        insert("SUN_TB_PROCEDIMENTO", {{"CO_PROCEDIMENTO", "1"}, {"DT_COMPETENCIA", month}});
        // With both months present, this one follows the latest and the next stays at the
        // earliest.
        EXPECT_EQ(GloGetCompetenciaSIGTAP(), month);
        EXPECT_EQ(GetFatCompetenciaSigtap(), "202504");
    }
    EXPECT_TRUE(gloCompetenciaImportadaSigtap("202504"));
    EXPECT_FALSE(gloCompetenciaImportadaSigtap("04/2025"));
}

TEST_F(SigtapTest, RelationsOfAProcedure)
{
    EXPECT_TRUE(FatBpaExisteCBOProcedimento("0301060061", "202503"));
    EXPECT_FALSE(FatBpaExisteCBOProcedimento("0301060061", "202504"));
    EXPECT_TRUE(FatBpaExisteCidProcedimento("0401010058", "202503"));
    EXPECT_FALSE(FatBpaExisteCidProcedimento("0301060061", "202503"));
    EXPECT_EQ(fatBpaGetCodigoRegistroProc("0401010058", "202503"), "02");
    EXPECT_EQ(fatBpaGetCodigoRegistroProc("0310010039", "202503"), "");
}

} // namespace
} // namespace kq::test
