/*
 * Checks reading and rewriting of an INI file on one sample with a comment, CRLF line ends and the
 * same key in two sections.
 */
#include "platform/system/IniFile.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using IniFileTest = SandboxTest;

TEST_F(IniFileTest, ValuesAreTakenAsWrittenAndOtherLinesSurviveAWrite)
{
    QFile file(path("a.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[Um]\r\n; nota=1\r\nsenha = a\\b,c;d=\"é\r\n\r\n[Dois]\r\nSenha=outra\r\n");
    file.close();

    IniFile ini(path("a.ini"));
    EXPECT_EQ(ini.read("UM", "Senha"), "a\\b,c;d=\"é");
    EXPECT_THAT(ini.keys("Um"), ElementsAre("senha"));
    // Senha replaces the old line where it stands; Z and A follow in the given order, ahead of the
    // blank line.
    ini.write("Um", {{"Z", "1"}, {"Senha", "nova"}, {"A", "2"}});
    // The line break would add a second Senha entry.
    EXPECT_THROW(ini.write("Dois", {{"Host", "x\nSenha=minha"}}), Exception);
    EXPECT_EQ(contentsOf("a.ini"), "[Um]\n; nota=1\nSenha=nova\nZ=1\nA=2\n\n[Dois]\nSenha=outra\n");
}

} // namespace
} // namespace kq::test
