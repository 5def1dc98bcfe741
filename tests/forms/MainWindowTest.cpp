#include "forms/uMDIModelo.h"

#include "components/KQEdit.h"
#include "forms/uModeloMdiChild.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layouts.h"
#include "support/MainWindow.h"

#include <QLabel>
#include <QTest>

namespace kq::test {
namespace {

class TfrmFicha : public TfrmModeloMdiChild {
public:
    explicit TfrmFicha(QWidget* owner, int accessCode = 0) : TfrmModeloMdiChild(owner), accessCode(accessCode)
    {
        SetHint(hinted, "Nome|Nome completo do paciente");
        SetHint(shortHinted, "Idade|");
        setLayout(VBox({hinted, shortHinted, plain}));
    }

    int accessCode;
    TKQEdit* hinted = new TKQEdit(this, "hinted");
    TKQEdit* shortHinted = new TKQEdit(this, "shortHinted");
    TKQEdit* plain = new TKQEdit(this, "plain");
};

class TFRMFICHA : public TfrmFicha {
public:
    using TfrmFicha::TfrmFicha;
};

class TfrmBotoes : public TfrmModeloMdiChild {
public:
    explicit TfrmBotoes(QWidget* owner) : TfrmModeloMdiChild(owner)
    {
        excluir->OnClick = [this] { ++deletions; };
        label->setBuddy(name);
        setLayout(VBox({code, label, name, excluir}));
    }

    TKQEdit* code = new TKQEdit(this, "code");
    QLabel* label = new QLabel("&Nome:");
    TKQEdit* name = new TKQEdit(this, "name");
    TBitBtn* excluir = new TBitBtn(this, "excluir", "&Excluir");
    int deletions = 0;
};

TEST_F(MainWindowTest, OpensOnTheWholeDesktopWithItsVersionAndClock)
{
    EXPECT_EQ(window->Caption(), "Estoque - Versão: 0.0.0.0");
    EXPECT_EQ(window->Panels[0]->width(), Desktop::area().width() / 2);
    EXPECT_EQ(window->Panels[1]->text(), "14:05:09 20/03/2025");
    clock.moment = clock.moment.addSeconds(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Panels[1]->text() == "14:05:10 20/03/2025"; }));

    int width = 1920;
    EXPECT_EQ(window->redimencionaStatusBar(width, 50), 960);
    EXPECT_EQ(window->redimencionaStatusBar(width, 35), 336);
    EXPECT_EQ(width, 624);
}

TEST_F(MainWindowTest, WithoutAConnectionOnlyTheEntriesThatNeedNoneStayUsable)
{
    conecta.SQLCnPrincipal->Close();
    TKQCprInfo::write("Principal", {});
    window->TimerConexaoTimer();
    window->ExibeForm(TFormClass::of<TfrmFicha>());
    const QString noServer =
        "Não foi possível conectar ao servidor, verifique!\r\nAcesse o menu: Configurações/Configura conexão";
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(noServer, noServer));
    EXPECT_THAT(window->MDIChildren(), IsEmpty());
    EXPECT_FALSE(window->ordinary->isEnabled());
    EXPECT_TRUE(window->settings->isEnabled());

    window->StatusMenu(true, true);
    TKQCprInfo::write("Principal", {.DatabaseFile = path("missing.fdb"), .ClientVersion = 2});
    window->TimerConexaoTimer();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na Conexão: Ocorreu o seguinte"), Has("missing.fdb"))));
    EXPECT_FALSE(window->ordinary->isEnabled());
    EXPECT_EQ(window->connections, 0);
}

TEST_F(MainWindowTest, ALoginThatBreaksDownLeavesTheMenusOff)
{
    sql("ALTER TABLE USUARIO DROP SISTEMA_PERMITIDO");
    conecta.SQLCnPrincipal->Close();
    window->TimerConexaoTimer();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro: Ocorreu o seguinte erro:"), Has("SISTEMA_PERMITIDO"))));
    EXPECT_FALSE(window->ordinary->isEnabled());
    EXPECT_EQ(window->connections, 0);
}

TEST_F(MainWindowTest, SwitchesMenus)
{
    window->StatusMenu(false, false);
    EXPECT_FALSE(window->settings->isEnabled());
    EXPECT_TRUE(window->ordinary->isEnabled());
    window->StatusMenu(window->MainMenu->actions(), false, false);
    EXPECT_FALSE(window->supportLeaf->isEnabled());
    EXPECT_TRUE(window->supportSubmenu->isEnabled());
    window->SetaStatusMenus(window->MainMenu, true);
    EXPECT_TRUE(window->supportLeaf->isEnabled());

    runAs("KQConfigurador");
    window->StatusMenu(false, true);
    window->DisableMenuByUser();
    EXPECT_TRUE(window->ordinary->isEnabled());
    EXPECT_TRUE(window->supportLeaf->isVisible());

    runAs("KQEstoque");
    window->DisableMenuByUser();
    EXPECT_FALSE(window->supportLeaf->isVisible());
    EXPECT_TRUE(window->supportSubmenu->isVisible());
}

TEST_F(MainWindowTest, NeverOpensAClassTwice)
{
    window->ExibeRel(TFormRelClass::of<TfrmFicha>(), 12);
    window->ExibeRel(TFormRelClass::of<TFRMFICHA>(), 13); // reports are told apart by case too
    window->ExibeRel(TFormRelClass::of<TFRMFICHA>(), 14);
    window->ExibeForm(TFormClass::of<TFRMFICHA>());
    Settle();

    ASSERT_EQ(window->MDIChildren().size(), 2);
    EXPECT_EQ(static_cast<TfrmFicha*>(window->MDIChildren().last())->accessCode, 13);
    EXPECT_EQ(TForm::ActiveForm(), window->MDIChildren().first());
    EXPECT_EQ(window->ExisteForm("tfrmficha"), 0);
    EXPECT_EQ(window->ExisteForm("TfrmOutra"), -1);
}

TEST_F(MainWindowTest, OpensAWindowOfASharedLibrary)
{
    const QString package = BuildPath("tests/libkqtestwindows.so");
    EXPECT_THROW(window->AbreFormularioBpl(path("missing.so"), "TfrmDoPacote"), Exception);
    for (const char* name : {"TfrmAusente", "TfrmDoPacote", "tfrmdopacote"})
        window->AbreFormularioBpl(package, name);
    conecta.AbreFormularioBpl(package, "TfrmDoPacote"); // its unloading must not take the window's code away

    ASSERT_EQ(window->MDIChildren().size(), 1);
    EXPECT_EQ(window->MDIChildren().first()->Caption(), "Janela do pacote");
    EXPECT_TRUE(window->MDIChildren().first()->Close());
}

TEST_F(MainWindowTest, ShowsTheHintOfTheFocusedControl)
{
    window->ExibeForm(TFormClass::of<TfrmFicha>());
    Settle();
    for (const char* hint : {"Nome completo do paciente", "Idade", "Sistema de gestão hospitalar"}) {
        EXPECT_EQ(window->Panels[0]->text(), hint);
        Type("\n");
    }
}

TEST_F(MainWindowTest, AltAndALetterReachTheWindowBeforeTheMenus)
{
    QMenu* stock = window->MainMenu->addMenu("&Estoque");
    stock->addAction("Entrada");
    window->ExibeForm(TFormClass::of<TfrmBotoes>());
    Settle();
    auto* form = static_cast<TfrmBotoes*>(window->MDIChildren().first());

    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(form->deletions, 1);
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Focused(), "name");
    EXPECT_FALSE(stock->isVisible());

    form->excluir->setEnabled(false);
    TForm dialog(form);
    new TBitBtn(&dialog, "outro", "&Excluir");
    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(stock->isVisible());
    stock->close();
    EXPECT_EQ(form->deletions, 1);
}

TEST_F(MainWindowTest, ClosesOnlyWhenNothingIsPendingAndTheUserAgrees)
{
    const auto refusal = [&] {
        EXPECT_FALSE(window->close());
        return boxes.takeTexts().join('|');
    };
    window->ExibeForm(TFormClass::of<TfrmFicha>());
    EXPECT_EQ(refusal(), "Existem janelas abertas, para sair do sistema você deve fechá-las");
    window->MDIChildren().first()->Tag = TagWithoutConnection;
    window->PossoFecharAplicacao = false;
    EXPECT_EQ(refusal(), "Você não pode fechar a aplicação, existem processos pendentes");
    window->PossoFecharAplicacao = true;
    EXPECT_EQ(refusal(), "Sair do sistema: Confirma a saída do sistema?");

    conecta.SQLCnPrincipal->Open();
    boxes.answers = {true};
    EXPECT_TRUE(window->close());
    boxes.take();
    EXPECT_FALSE(conecta.SQLCnPrincipal->Connected());
    EXPECT_TRUE(Application::Terminated());
}

TEST_F(MainWindowTest, UnhandledErrorsGoSilentlyToALogOfFiveHundredLines)
{
    window->ExibeForm(TFormClass::of<TfrmFicha>());
    Settle();
    for (const int lines : {499, 500}) {
        QFile file(path("KQEstoque.log"));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QByteArray("old\n").repeated(lines));
        file.close();

        Application::Guard([] { StrToDate("31/02/2024"); });
        EXPECT_EQ(log().count("old\n"), lines == 499 ? 499 : 0);
        EXPECT_THAT(log(), AllOf(Has("Controle......................: hinted\n"),
                                 Has("Classe do erro................: EConvertError\n"),
                                 Has("Usuário conectado.............: 0 - \n")));
    }
}

TEST_F(MainWindowTest, KnowsTheInstallation)
{
    EXPECT_EQ(window->GetKQCODCLIENTE(), 0);
    EXPECT_FALSE(window->ISClienteAntigo());
    sql("UPDATE OR INSERT INTO EMPRESA (CODIGO, KQ_CODCLIENTE) VALUES (1, 52)");
    insert("INTERNA", {{"CODIGO", 1}});
    EXPECT_EQ(window->GetKQCODCLIENTE(), 52);
    EXPECT_TRUE(window->ISClienteAntigo());
}

} // namespace
} // namespace kq::test
