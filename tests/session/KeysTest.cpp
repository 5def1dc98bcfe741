/*
 * Draws record keys through Keys and checks the generator behind them, the step used and the
 * outcome when no key can be drawn. Values carry over from call to call within a test, so the
 * expected numbers depend on the order of the calls. Failures give 0 and a message box, except in
 * CreateGenerator, which throws.
 */
#include "session/Keys.h"
#include "components/KQDataSet.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class KeysTest : public DatabaseTest, protected Keys {};

TEST_F(KeysTest, KeysComeFromTheMappedGeneratorUnlessAWindowNamesAnother)
{
    EXPECT_EQ(GeraProximoRegistro(" usuario ", "cod"), 1);
    EXPECT_EQ(GeraProximoRegistro(TKQDataSet(nullptr, {}, "SELECT * FROM USUARIO WHERE COD = :COD"), "COD"), 2);
    // A step of 0 reads the generator without advancing it, so the value stays at 2.
    EXPECT_EQ(GeraProximoRegistro(" gen_usuario_id ", 0), 2);

    struct Window : Keys {
        QString GetGeneratorNameFromTable(const QString&, const QString&) override { return " gen_meu "; }
    };
    // Creating the generator a second time must be harmless. The window's override then draws 1
    // from it, although the generator for USUARIO already stands at 2.
    CreateGenerator("gen_meu");
    CreateGenerator("gen_meu");
    EXPECT_EQ(Window().GeraProximoRegistro("USUARIO", "COD"), 1);

    EXPECT_EQ(GeraNRKey(3), 3);
    // A negative step does not move the generator back: it stays at 3.
    EXPECT_EQ(GeraNRKey(-5), 3);
}

TEST_F(KeysTest, AKeyThatCannotBeDrawnIsZeroAndTheUserIsTold)
{
    EXPECT_EQ(GeraProximoRegistro("CEP_UF", "UF"), 0);
    EXPECT_EQ(GeraProximoRegistro("GEN_NENHUM", 1), 0);
    // Pasted into a GEN_ID call, this name would complete a valid expression and advance
    // GEN_NR_KEY_ID. It is refused as an identifier, and the current key read below is still 0.
    EXPECT_EQ(GeraProximoRegistro("GEN_NR_KEY_ID,50)+GEN_ID(GEN_NR_KEY_ID", 1), 0);
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre("Ainda não definido um generator para este campo, na tabela de relacionamento",
                            AllOf(Has("Erro na geração do identicador do registro"), Has("GEN_NENHUM")),
                            Has("não é um identificador válido")));
    EXPECT_THAT(log(), Has("GEN_NENHUM"));
    EXPECT_EQ(GetNRKeyCorrente(), 0);
    EXPECT_THROW(CreateGenerator("A; DROP TABLE CEP"), EDatabaseError);
}

} // namespace
} // namespace kq::test
