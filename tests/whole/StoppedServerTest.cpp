/*
 * Stops the database server under an open registration window and checks that a failed save is
 * reported, that the typed text survives, and that the same button saves it once the server is
 * back.
 */
#include "forms/uModeloCadastro.h"
#include "support/Server.h"
#include "support/Windows.h"

namespace kq::test {
namespace {

// A minimal window on the town table, with one control for the code and one for the name.
struct Towns : TfrmModeloCadastro {
    explicit Towns(QWidget* owner) : TfrmModeloCadastro(owner)
    {
        KQDataSet1->setCommandText("SELECT * FROM CEP WHERE COD = :COD");
        KQDBEdtBtn1->bind(KQDataSet1, "COD");
        KQDBEdit1->bind(KQDataSet1, "CIDADE");
    }
};

using StoppedServerTest = WindowTest;

TEST_F(StoppedServerTest, AnOpenWindowSaysSoKeepsWhatWasTypedAndSavesLater)
{
    Server server;
    TKQCprInfo::write("Principal", server.serve(database));
    auto* window = open<Towns>();
    Fill(window->KQDBEdtBtn1, "7\n");
    Fill(window->KQDBEdit1, "TOLEDO");

    server.stop();
    Click(window->BitBtn1);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na gravação"),
                                                     Has("A conexão com o servidor do banco de dados foi perdida"))));
    EXPECT_EQ(window->KQDBEdit1->Text(), "TOLEDO");

    server.start();
    // The failed save left no row, so the one found below comes from the second click.
    EXPECT_EQ(count("CEP"), 0);
    Click(window->BitBtn1);
    EXPECT_THAT(rows("SELECT COD, CIDADE FROM CEP"), ElementsAre("7|TOLEDO"));
}

} // namespace
} // namespace kq::test
