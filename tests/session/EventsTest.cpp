/*
 * Follows database events from a posting on one connection to the reaction on this workstation: a
 * log row, an update notice, a message box or a line in the error file. EventsTest puts the
 * database behind a real server, so postings arrive asynchronously and the tests wait for their
 * effects with eventually(). EventHandlerTest calls the handler of conecta directly, which makes
 * the choice by module, event name and user testable without a server. Events are heard after
 * RegisterEvents, and listening ends on cancel, on closing the connection or on losing the server.
 */
#include "platform/db/Events.h"

#include "platform/ui/Application.h"
#include "platform/ui/DesktopAlert.h"
#include "session/ConfigUser.h"
#include "session/EventLog.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Signing.h"

#include <QLabel>
#include <QTest>

namespace kq::test {
namespace {

bool eventually(const std::function<bool()>& condition)
{
    // qWaitFor keeps processing Qt events while it polls, so alerts queued for the user interface
    // thread can run. A plain sleep would block them. The limit is 20 seconds, and the wait ends
    // as soon as the condition holds.
    return QTest::qWaitFor(condition, 20'000);
}

/// This workstation listens through a real server while another one posts.
class EventsTest : public DatabaseTest {
protected:
    EventsTest()
    {
        // The served parameters replace the local ones and are stored as "Principal" before the
        // second connection is made and the listener is bound to its database.
        database = server.serve(database);
        TKQCprInfo::write("Principal", database);
        other = otherWorkstation();
        QDir::setCurrent(path("."));
        logOn(7, "ANA");
        events.Database = conecta.SQLCnPrincipal;
    }

    ~EventsTest() override
    {
        // The second connection goes first, then the data module. Both are gone before the server
        // member is destroyed, because members are destroyed after this body has run.
        other.reset();
        conecta.DataModuleDestroy();
        QDir::setCurrent(BuildPath("."));
    }

    // POST_EVENT exists only inside a PSQL block, hence the EXECUTE BLOCK. The name is pasted
    // between quotes, so it must not contain one.
    void post(const QString& name) { other->execute(Format("EXECUTE BLOCK AS BEGIN POST_EVENT '%s'; END", name)); }

    Server server;
    std::unique_ptr<TSQLConnection> other;
    TIBEvents& events = *conecta.IBEvents1;
};

TEST_F(EventsTest, DeliversEachPostingOnceOnTheUserInterfaceThread)
{
    QMap<QString, int> heard;
    events.OnEventAlert = [&](const QString& name, int count, bool& cancel) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        // The first alert posts two more events and pumps messages while it is still running. The
        // map must stay empty, which shows that the handler is not entered again before it
        // returns.
        if (heard.isEmpty()) { // what arrives while a handler is busy waits for it
            post("NOVO_REGISTRO_INTERNA");
            post("NOVO_REGISTRO_INTERNA");
            Application::ProcessMessages();
            EXPECT_THAT(heard, IsEmpty());
        }
        // Postings of one name may arrive together, with a count of 2, or separately. Adding up
        // the counts gives 2 either way.
        heard[name] += count;
        cancel = name == "NOVA_VERSAO_RAIOX";
    };
    // Posted before registration, so it must never be heard: LAUDOS is missing from the expected
    // map in both comparisons.
    post("NOVA_VERSAO_LAUDOS");
    EXPECT_FALSE(events.Registered());
    events.RegisterEvents();

    QMap<QString, int> expected{{"ALTERANDO_REGISTRO_INTERNA", 1}, {"NOVO_REGISTRO_INTERNA", 2}};
    post("ALTERANDO_REGISTRO_INTERNA");
    EXPECT_TRUE(eventually([&] { return heard == expected; }));

    post("NOVA_VERSAO_RAIOX");
    // The handler sets cancel for NOVA_VERSAO_RAIOX, and that alone ends the registration. The
    // event itself is still counted once.
    EXPECT_TRUE(eventually([&] { return !events.Registered(); }));
    expected["NOVA_VERSAO_RAIOX"] = 1;
    EXPECT_EQ(heard, expected);

    events.RegisterEvents();
    conecta.SQLCnPrincipal->Close();
    EXPECT_FALSE(events.Registered());
}

TEST_F(EventsTest, LogsARecordThatAnotherWorkstationAdded)
{
    runAs("KQRecepcao");
    events.RegisterEvents();
    // Nothing is posted by hand here: the insert itself must lead to NOVO_REGISTRO_INTERNA, so the
    // whole path from the table to the log is covered.
    other->execute("INSERT INTO INTERNA (CODIGO) VALUES (1)");

    ASSERT_TRUE(eventually([&] { return count("LOG_DB_EVENTO") > 0; }));
    EXPECT_THAT(rows("SELECT EVENT_NAME, DATA, INFO FROM LOG_DB_EVENTO"),
                ElementsAre("NOVO_REGISTRO_INTERNA|20/03/2025|Computador: PC01\r\n        IP: 10.0.0.5\r\n"
                            "      Hora: 14:05\r\nUsuario KQ: 7 - ANA\r\n"));
}

TEST_F(EventsTest, ANewerProgramElsewhereRaisesTheNoticeWhoseClickOffersToClose)
{
    // Signed by the vendor, so that this workstation takes it over and its restart runs it.
    InstallationSettings::write("Atualizacao", {{"ChavePublica", MakeVendorKeys(path("fornecedor.chave"))}});
    // Both program files contain their own relative path as text, so reading the installed file
    // later tells which of the two is in place.
    for (const QString program : {"KQEstoque", "nova/KQEstoque"}) {
        QDir().mkpath(QFileInfo(path(program)).path());
        QFile file(path(program));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(program.toUtf8()) > 0);
    }
    VendorTool({"assinar", path("fornecedor.chave"), path("nova/KQEstoque"), "2015.0.2.123"});
    const auto bytesOf = [&](const QString& name) {
        QFile file(path(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    };
    events.RegisterEvents();
    // The row carries the program, its signature and the version numbers 2015, 0, 2 and 123, the
    // same version that was passed to the signing tool.
    other->execute("INSERT INTO VERSAO_SISTEMA (CD_SISTEMA, NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, PROGRAMA,"
                   " ASSINATURA) VALUES (1, 2015, 0, 2, 123, ?, ?)",
                   {bytesOf("nova/KQEstoque"), bytesOf("nova/KQEstoque.sig")});

    const TDesktopAlert& notice = *conecta.jvDsktpLrtAtualizaSoftware;
    ASSERT_TRUE(eventually([&] { return notice.window() != nullptr; }));
    EXPECT_EQ(notice.HeaderText, "Atualização do Sistema Estoque");
    EXPECT_EQ(notice.MessageText, "Versão existente: [ 0.0.0.0 ]\r\nVersão encontrada: [ 2015.0.2.123 ]\r\n"
                                  "Reinicie o sistema para atualizar!");
    // By the time the notice is visible, the new program has already replaced the installed one,
    // so a restart is all that is left.
    EXPECT_EQ(bytesOf("KQEstoque"), "nova/KQEstoque");

    // The refusal is tried first, because accepting sets Application::Terminated. The notice is
    // shown again for each answer, and its last label is the one that is clicked.
    for (const bool yes : {false, true}) {
        conecta.ShowMessageUpdate();
        boxes.answers = {yes};
        QTest::mouseClick(notice.window()->findChildren<QLabel*>().last(), Qt::LeftButton);
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Encerrar aplicação!: Tem certeza que deseja fechar")));
        EXPECT_EQ(Application::Terminated(), yes);
    }
}

TEST_F(EventsTest, AFailedHandlerAndALostServerGoToTheErrorFile)
{
    const auto errors = [&] { return contentsOf("databaseExceptions.log").split('\n', Qt::SkipEmptyParts); };
    // The added check rejects the log row for the event posted below, so the handler fails inside
    // the database after the event has been delivered.
    sql("ALTER TABLE LOG_DB_EVENTO ADD CHECK (EVENT_NAME = '')");
    events.RegisterEvents();

    post("NOVO_REGISTRO_ESTMOVIMENTOS");
    ASSERT_TRUE(eventually([&] { return errors().size() == 1; }));
    EXPECT_EQ(errors().first(), "20/03/25 14:05:09 Error Database: Code 335544558.");
    // A failing handler costs one line in the error file and leaves the registration alone. Losing
    // the server adds a second line and ends it.
    EXPECT_TRUE(events.Registered());

    server.stop();
    EXPECT_TRUE(eventually([&] { return errors().size() == 2; }));
    EXPECT_FALSE(events.Registered());
}

class EventHandlerTest : public DatabaseTest {
protected:
    void alert(const QString& name)
    {
        bool cancel = false;
        conecta.IBEvents1EventAlert(name, 1, cancel);
    }
};

TEST_F(EventHandlerTest, EachModuleReactsOnlyToItsOwnEvents)
{
    for (const char* name :
         {"novo_registro_estentradanf ", "NOVO_REGISTRO_INTERNA", "NOVA_VERSAO_LAUDOS", "nova_versao_estoque", "OUTRO"})
        alert(name);
    runAs("KQRecepcao");
    for (const char* name : {"novo_registro_interna", "DELETANDO_REGISTRO_INTERNA", "NOVO_REGISTRO_ESTMOVIMENTOS"})
        alert(name);

    // The first name is logged as it arrived, in lower case and with its trailing blank. Under
    // KQRecepcao the lower-case novo_registro_interna leaves no row, although the same name in
    // capitals is logged in the test with the server.
    EXPECT_THAT(rows("SELECT EVENT_NAME FROM LOG_DB_EVENTO ORDER BY ID"),
                ElementsAre("novo_registro_estentradanf ", "DELETANDO_REGISTRO_INTERNA"));
    // A version event alone does not raise the notice: no newer version was stored in this test.
    EXPECT_FALSE(conecta.jvDsktpLrtAtualizaSoftware->window());
}

TEST_F(EventHandlerTest, RequisitionsAreAnnouncedToThoseWhoServeThem)
{
    const std::pair<int, QString> kinds[] = {{3, "CONSUMO"}, {4, "SUBESTOQUE"}, {5, "INTERNACAO"}};
    // Each user is logged on with the number of one right and has the status switched on, then
    // gets all three kinds of requisition. User 3 must be told of CONSUMO and stay undisturbed by
    // the other two.
    for (const auto& [right, served] : kinds) {
        logOn(right);
        TConfigUser(right, right).SetStatus('T');
        for (const auto& [_, kind] : kinds) {
            alert("NOVO_REGISTRO_ESTREQUISICAO_" + kind);
            // QStringList(count, text) takes the comparison as its count: one message when the
            // kind matches, an empty list when it does not.
            EXPECT_EQ(boxes.takeTexts(), QStringList(kind == served, "Existem novas requisições à serem atendidas!"));
        }
    }
    // Naming user 3 in this setting silences the announcement that the same user received in the
    // loop.
    setting("FL_KQ_USER", "3");
    logOn(3);
    alert("NOVO_REGISTRO_ESTREQUISICAO_CONSUMO");
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
}

TEST_F(EventHandlerTest, AWindowsLogShowsItsFailureWhereTheDataModulesThrows)
{
    EXPECT_TRUE(EventLog::LogEventoDB("D'ÁGUA", {"a", "b"}));
    EXPECT_THAT(rows("SELECT EVENT_NAME, DATA, INFO FROM LOG_DB_EVENTO"), ElementsAre("D'ÁGUA|20/03/2025|a\r\nb\r\n"));

    // A name of 500 characters does not fit the column. The same failure is an exception from
    // conecta, but a false result and a message box from EventLog, so callers must handle the two
    // differently.
    const QString tooLong(500, 'X');
    EXPECT_THROW(conecta.LogEventoDB(tooLong, {}), EDatabaseError);
    EXPECT_FALSE(EventLog::LogEventoDB(tooLong, {}));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação")));
}

} // namespace
} // namespace kq::test
