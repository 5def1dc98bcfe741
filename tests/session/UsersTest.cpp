/*
 * Checks rights, logon rows, audit rows and password matching against a test database. The fixture
 * inherits from Users as well, so an unqualified UserAcess asks Users while conecta.UserAcess asks
 * the data module, and the two can differ. The tests log a user on, change settings or the
 * workstation, and then read the resulting rows.
 */
#include "session/Users.h"
#include "platform/system/Workstation.h"
#include "session/ConfigUser.h"
#include "session/Configuration.h"
#include "session/Passwords.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class UsersTest : public DatabaseTest, protected Users {};

TEST_F(UsersTest, ARightNeedsItsPermissionOrASuperUserOfThisModule)
{
    logOn(7);
    TConfigUser right(7, 3);
    EXPECT_EQ(right.Status(), 'F');
    right.SetStatus('T');
    EXPECT_TRUE(UserAcess(3) && conecta.UserAcess(3));
    right.SetStatus('F');
    EXPECT_FALSE(UserAcess(3) || conecta.UserAcess(3));

    // Making user 7 a super user grants right 3 through Users although its own status is still
    // 'F'.
    Configuration::GloSetConfigSystemValue("USUARIO", "FL_SUPER_USUARIO", "1", "7", "T");
    EXPECT_TRUE(UserAcess(3));
    EXPECT_FALSE(conecta.UserAcess(3)) << "the data module goes by the record of the login";
    // The super user setting belongs to one module, so running as another one drops the right.
    runAs("KQFinanceiro");
    EXPECT_FALSE(UserAcess(3));
    setting("FL_KQ_USER", "7");
    EXPECT_TRUE(UserAcess(3) && GetUserInfo().UsuarioSuporte);
}

TEST_F(UsersTest, AWorkstationKeepsOneLogonRowPerModule)
{
    EXPECT_EQ(GetLastUserConnected(), 0);
    logOn(7);
    logOn(8, " joão ");
    EXPECT_EQ(GetNameUserConnected(), "JOÃO");
    EXPECT_EQ(GetLastUserConnected(), 8);
    // With a blank workstation, the logon of user 7 writes nothing: the row still shows user 8.
    Workstation::replace(Workstation{});
    logOn(7);
    EXPECT_THAT(rows("SELECT * FROM LOGON"), ElementsAre("00-0C-29-AB-CD-EF|Estoque|MARIA|8|20/03/2025 14:05:09"));
}

TEST_F(UsersTest, TheAuditRowNamesTheWorkstationOrSaysThatItCannot)
{
    logOn(7);
    const TInfoLogSistema known = GetInfoLogSystema(GetLogId());
    EXPECT_THAT((QStringList{known.NM_USUARIO, known.NM_COMPUTADOR, known.IP_COMPUTADOR, known.USUARIO_LOGADO}),
                ElementsAre("ANA", "PC01", "10.0.0.5", "MARIA"));
    EXPECT_EQ(known.DT_LOG, clock.moment);

    Workstation::replace(Workstation{});
    EXPECT_THAT(
        rows("SELECT IP_COMPUTADOR, MAC_COMPUTADOR, NM_COMPUTADOR, USUARIO_LOGADO FROM LOG_SISTEMA"
             " WHERE CD_LOG = ?",
             {GetLogId()}),
        ElementsAre("000.000.000.000|MAC NAO IDENTIFICADO|COMPUTADOR NAO IDENTIFIADO|USUARIO NAO IDENTIFICADO"));
}

TEST(Passwords, HashesAndClearValuesIgnoreCaseAndBlanksButAHashIsNoPassword)
{
    const QString hash = HashPassword(" coração1 ");
    EXPECT_TRUE(PasswordMatches("CORAÇÃO1", hash) && PasswordMatches("abc", "ABC ") && PasswordMatches(" ", {}));
    // Accents count, unlike case and outer blanks, and a stored hash typed in as the password is
    // rejected.
    EXPECT_FALSE(PasswordMatches("CORACAO1", hash) || PasswordMatches(hash, hash) || PasswordMatches("", "ABC"));
}

} // namespace
} // namespace kq::test
