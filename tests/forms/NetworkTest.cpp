#include "forms/Network.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

using NetworkTest = DatabaseTest;

TEST_F(NetworkTest, TrimsAddresses)
{
    EXPECT_EQ(Network::TrimMac(" 00:0c:29-ab cd:ef "), "000C29ABCDEF");
}

TEST_F(NetworkTest, TheEchoNeedsAHostAndGetsItsReply)
{
    EXPECT_FALSE(Network::EstouConectadoAInternet());
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(AllOf(Has("Erro na conexão com a internet!"), Has("não foi configurado"))));
    EXPECT_THAT(log(), Has("não foi configurado"));

    InstallationSettings::write("Internet", {{"Host", "127.0.0.1"}});
    // Not every account may send ICMP; one that may not must be told so.
    if (!Network::EstouConectadoAInternet()) {
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("não permite o envio de pacotes ICMP")));
    }
}

} // namespace
} // namespace kq::test
