#include "session/windows/uPassword.h"

#include "components/KQComboBox.h"
#include "components/KQEdit.h"
#include "platform/system/Workstation.h"
#include "session/Passwords.h"
#include "support/MainWindow.h"

#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QWindow>

namespace kq::test {
namespace {

const QString WrongPassword = "Senha inválida, verifique se a digitou corretamente (ex.: MAIÚSCULAS, minúsculas...)!";

class LoginTest : public MainWindowTest {
protected:
    enum Entry { Ana, Caio, OtherCaio, Davi, Support };

    LoginTest()
    {
        insert("ESTSUBESTOQUE", {{"CODIGO", 2}, {"DESCRICAO", "FARMÁCIA"}});
        insert("USUARIO", {{"COD", 1}, {"NOME", "ANA"}, {"SENHA", "segredo "}, {"CODSUBESTOQUE", 2}});
        insert("USUARIO", {{"COD", 2}, {"NOME", "BETO"}, {"FL_ATIVO", "F"}});
        insert("USUARIO", {{"COD", 3}, {"NOME", "CAIO"}, {"SENHA", "tres"}});
        insert("USUARIO", {{"COD", 4}, {"NOME", "CAIO"}, {"SENHA", HashPassword("quatro")}});
        insert("USUARIO", {{"COD", 5}, {"NOME", "DAVI"}});
        insert("USUARIO", {{"COD", 9}, {"NOME", "KQ Software"}});
        setting("FL_KQ_USER", "9");
    }

    /// The program's start, with the user's doings at the login window.
    void start(const std::function<void(TfrmPassword&)>& user)
    {
        conecta.SQLCnPrincipal->Close();
        const auto login = WhenModal<TfrmPassword>(user);
        window->TimerConexaoTimer();
    }

    bool attempt(TfrmPassword& login, Entry entry, const QString& password)
    {
        login.KQComboBxUsuarios->setItemIndex(entry);
        Fill(login.KQEdtSenha, password + (password.isEmpty() ? "\n\n" : "\n"));
        if (login.isVisible()) {
            EXPECT_THAT(boxes.takeTexts(), ElementsAre(WrongPassword));
            EXPECT_EQ(login.KQEdtSenha->Text(), "");
            EXPECT_EQ(Focused(), "KQEdtSenha");
        }
        return !login.isVisible();
    }
};

TEST_F(LoginTest, TheTimerConnectsAndAUserLogsInByKeyboard)
{
    conecta.SQLCnPrincipal->Close();
    const auto driver = WhenModal<TfrmPassword>([&](TfrmPassword& login) {
        EXPECT_THAT(login.KQComboBxUsuarios->Items(), ElementsAre("ANA", "CAIO", "CAIO", "DAVI", "KQ Software"));
        EXPECT_THAT(ClippedIn(&login), IsEmpty());
        EXPECT_FALSE(window->supportLeaf->isVisible());
        Type("\nSEGREDO");
        EXPECT_EQ(login.KQEdtSenha->editor()->displayText(), "#######");
        Screenshot(&login, "login");
        Type("\n");
    });
    window->TimerConexao->start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->connections == 1; }, 20'000));
    EXPECT_FALSE(window->TimerConexao->isActive());
    EXPECT_TRUE(conecta.kqInfoSystemConnected());
    EXPECT_EQ(window->Panels[2]->text(), "Usuário: 1 - ANA.");
    EXPECT_EQ(window->Panels[3]->text(), "Subestoque: 2 - FARMÁCIA.");
    EXPECT_THAT(rows("SELECT CD_USUARIO FROM LOGON"), ElementsAre("1"));
    EXPECT_EQ(value("SELECT SENHA FROM USUARIO WHERE COD = 1"), "segredo ");
}

TEST_F(LoginTest, NamesakesHaveTheirOwnPasswordsAndTheLastUserIsOffered)
{
    start([&](TfrmPassword& login) {
        EXPECT_FALSE(attempt(login, OtherCaio, "tres"));
        EXPECT_FALSE(attempt(login, OtherCaio, ""));
        EXPECT_TRUE(attempt(login, OtherCaio, "Quatro"));
    });
    EXPECT_EQ(window->GetUserConnected(), 4);

    start([&](TfrmPassword& login) {
        EXPECT_EQ(login.KQComboBxUsuarios->ItemIndex(), OtherCaio);
        EXPECT_TRUE(attempt(login, Davi, ""));
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("É necessário cadastrar uma senha para este usuário")));
    });
    EXPECT_EQ(window->GetUserConnected(), 5);
}

TEST_F(LoginTest, TheSupportUserNeedsTheInstallationsPasswordInItsCase)
{
    setting("FL_KQ_USER", " 09"); // still the support user, whose own password is empty
    start([&](TfrmPassword& login) {
        EXPECT_FALSE(attempt(login, Support, ""));
        InstallationSettings::write("Suporte", {{"Senha", "Abc1"}});
        Workstation::replace(Workstation{.computerName = "SEM-REDE"});
        EXPECT_FALSE(attempt(login, Support, ""));
        EXPECT_FALSE(attempt(login, Support, "ABC1"));
        EXPECT_TRUE(attempt(login, Support, " Abc1"));
    });
    EXPECT_TRUE(window->supportLeaf->isVisible());
}

TEST_F(LoginTest, TheSupportWorkstationFillsThePasswordInForTheSupportUserOnly)
{
    InstallationSettings::write("Suporte", {{"Senha", "Abc1"}, {"Estacao", "000C29ABCDEF"}});
    start([&](TfrmPassword& login) {
        EXPECT_FALSE(attempt(login, Ana, ""));
        EXPECT_TRUE(attempt(login, Support, ""));
    });
    EXPECT_EQ(window->GetUserConnected(), 9);
}

TEST_F(LoginTest, ThereIsNoWayPastItButEscEndsTheProgram)
{
    sql("UPDATE USUARIO SET FL_ATIVO = 'F'");
    start([&](TfrmPassword& login) {
        EXPECT_FALSE(attempt(login, Entry(-1), ""));
        Press(Qt::Key_F4, Qt::AltModifier);
        login.windowHandle()->close();
        EXPECT_TRUE(login.isVisible());
        Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(Application::Terminated());
    EXPECT_FALSE(conecta.kqInfoSystemConnected());
    EXPECT_EQ(window->connections, 0);
}

TEST_F(LoginTest, TheLockOpensOnceIgnoresEscAndHandsOverToWhoeverUnlocks)
{
    logOn(9);
    window->DisableMenuByUser();
    const auto driver = WhenModal<TfrmPassword>([&](TfrmPassword& lock) {
        window->bloqueiaTela();
        Press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activeModalWidget(), &lock);
        EXPECT_TRUE(attempt(lock, Caio, "tres"));
    });
    window->bloqueiaTela();

    EXPECT_FALSE(Application::Terminated());
    EXPECT_FALSE(window->supportLeaf->isVisible());
    EXPECT_EQ(window->Panels[2]->text(), "Usuário: 3 - CAIO.");
    EXPECT_TRUE(QTest::qWaitFor([] { return !frmPassword; }));
}

TEST_F(LoginTest, WithoutAMainWindowTheConnectionIsClosed)
{
    window->Free();
    conecta.startSystemLogin();
    EXPECT_FALSE(conecta.SQLCnPrincipal->Connected());
}

TEST_F(LoginTest, OnX11ThePasswordIsTakenFromTheGeneratorsWindow)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "ctest runs this one on a virtual display";
    QWindow generator;
    const QWindow edit(&generator);
    const auto setWindow = [](const QWindow& target, const QString& text, const QString& windowClass) {
        const QString id = QString::number(target.winId());
        QGuiApplication::sync();
        return QProcess::execute("xdotool", {"set_window", "--name", text, "--class", windowClass, id});
    };
    ASSERT_EQ(setWindow(generator, "KQSenha Generator", "TForm"), 0);
    ASSERT_EQ(setWindow(edit, "Abc1", "TEdit"), 0);

    EXPECT_EQ(CreateForm<TfrmPassword>(window)->KQEdtSenha->Text(), "");
    logOn(9);
    EXPECT_EQ(CreateForm<TfrmPassword>(window)->KQEdtSenha->Text(), "Abc1");
}

} // namespace
} // namespace kq::test
