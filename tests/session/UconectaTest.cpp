/*
 * Exercises the connection module, the global `conecta`, from opening to destruction: what it
 * writes to the ini files and logs, what the user reads when a connection fails, and how it
 * recovers once the server is back. Tests on ServerTest reach the database through a server that
 * they can stop and start, while those on UconectaTest use the fixture's database as it comes.
 * Most of them act through Statements, Keys or Locks and then compare the message boxes, the log
 * and the rows. Taking the box texts also empties them, so each check sees just what came since
 * the last.
 */
#include "components/KQDataSet.h"
#include "platform/system/IniFile.h"
#include "platform/ui/ClassRegistry.h"
#include "session/Keys.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "support/Fixtures.h"
#include "support/Server.h"

#include <QCoreApplication>
#include <QDir>

namespace kq::test {
namespace {

using UconectaTest = DatabaseTest;

// A database reached over the network, so that a test can cut the connection by stopping the
// server.
class ServerTest : public DatabaseTest {
protected:
    ServerTest()
    {
        // The location that the server answers with replaces the fixture's own and is recorded as
        // "Principal" before anything connects; otherwise the main connection would bypass the
        // server and stopping it would prove nothing.
        database = server.serve(database);
        TKQCprInfo::write("Principal", database);
    }

    // As a member of the derived class, it is destroyed before the DatabaseTest part, and its
    // constructor runs before the body above uses it.
    Server server;
};

TEST_F(ServerTest, ConnectingRecordsTheLocationButNeverThePassword)
{
    IniFile(path("dbxkqs.ini")).write("FBCONNECTION", {{"User_Name", "KQTESTE"}, {"SQLDialect", "3"}});
    conecta.SQLCnPrincipal->Open();

    EXPECT_THAT(contentsOf("dbxkqs.ini"),
                AllOf(Has(Format("[DADOS]\nUSERNAME=KQTESTE\nDRIVERNAME=firebird\nLIBRARYNAME=%s\nVENDORLIB=%s\n"
                                 "GETDRIVERFUNC=getsqldriverinterbase\nSERVERCHARSET=WIN1252\n",
                                 path("dbxfb.dll"), path("fbclient.dll"))),
                      Not(Has(database.Password))));
    // The password does belong in the parameters held in memory; it is the ini file that must lack
    // it. Names are listed in capitals, yet "Database" finds DATABASE.
    const ConnectionParams& params = conecta.SQLCnPrincipal->Params;
    EXPECT_THAT(params.names(), ElementsAre("DATABASE", "PASSWORD", "SQLDIALECT", "USER_NAME"));
    EXPECT_EQ(params.value("Database"), Format("127.0.0.1/%d:%s", database.Port, database.DatabaseFile));
    // The mask leaves a bit set if the group or others may read the settings file, so the result
    // must be zero.
    EXPECT_FALSE(QFile::permissions(InstallationSettings::fileName()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(ServerTest, AConnectionThatFailsSaysWhyWithoutThePassword)
{
    TDatabaseParams wrongPassword = database;
    wrongPassword.Password = "segredo-errado";
    TDatabaseParams missingFile = database;
    missingFile.DatabaseFile = path("nenhum.fdb");
    // Copied from the missing file's location, then stripped of its host, so this attempt goes
    // through no server and the reason need only name the file.
    TDatabaseParams missingEmbedded = missingFile;
    missingEmbedded.Host.clear();

    // Each refusal is checked in both places where the password could leak, the box and the log,
    // against the password of that very attempt, the wrong one included.
    const auto expectRefusal = [this](const TDatabaseParams& location, const char* reason, const char* logged) {
        EXPECT_FALSE(Statements::ExecQueryBPA("DELETE FROM CEP", location));
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro no acesso ao banco de dados: Ocorreu"), Has(reason),
                                                         Not(Has(location.Password)))));
        EXPECT_THAT(log(), AllOf(Has(logged), Not(Has(location.Password))));
    };
    expectRefusal(wrongPassword, "Your user name and password are not defined", "Your user name");
    expectRefusal(missingFile, "No such file", "No such file");
    expectRefusal(missingEmbedded, "nenhum.fdb", "nenhum.fdb");
    // However often it is tried, the user reads why in Portuguese; the engine's words, which name the host, are logged.
    server.stop();
    for (int attempt = 1; attempt <= 2; ++attempt)
        expectRefusal(database, ConnectionLostText, "Unable to complete network request");
}

TEST_F(ServerTest, AServerThatGoesAwayIsReportedOnceAndFoundAgainLater)
{
    // This read opens the connection while the server is up, so the stop below breaks a live
    // connection instead of preventing a first one.
    ASSERT_EQ(count("CEP"), 0);
    server.stop();
    // Fifty statements fail together, but the user must see a single box.
    EXPECT_FALSE(Statements::ExecQuery(QStringList(50, "INSERT INTO CEP (UF) VALUES ('PR')"), 10));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na Gravação"),
                                                     Has("A conexão com o servidor do banco de dados foi perdida"))));
    // Until it is back, every later failure says the same; the engine's words, which name the host, are logged.
    EXPECT_FALSE(Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('PR')"));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has(ConnectionLostText), Not(Has("network")))));
    // A read has no result to signal failure with, so it throws, carrying the same Portuguese text
    // as the boxes.
    try {
        count("CEP");
        ADD_FAILURE() << "a read while the server is away";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), ConnectionLostText);
    }
    EXPECT_THAT(log(), Has("Unable to complete network request"));

    server.start();
    EXPECT_TRUE(Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('PR')"));
    // One row: neither the fifty statements nor the single insert tried during the outage was
    // stored or replayed.
    EXPECT_EQ(count("CEP"), 1);
}

TEST_F(ServerTest, AfterARestartEveryKindOfCallWorksAtItsFirstTry)
{
    const auto insert = [] { return Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('PR')"); };
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"read", [this] { return count("CEP") >= 0; }},
        {"key", [] { return Keys::GeraProximoRegistro("GEN_NR_KEY_ID", 1) > 0; }},
        {"write", insert},
        {"list", [] { return Statements::ExecQuery(QStringList(3, "INSERT INTO CEP (UF) VALUES ('SC')"), 2); }},
        {"unit", [&] { return Statements::Atomically(insert); }},
        {"lock",
         [&] {
             return Locks::Atomically({"CEP", "PR"}, insert);
         }},
    };
    for (const auto& [kind, call] : calls)
        EXPECT_TRUE(call()) << kind; // each has its statements prepared on the old connection
    // The restart is repeated for each kind because the first call to succeed renews the
    // connection, and the kinds after it would no longer meet a broken one.
    for (const auto& [kind, call] : calls) {
        server.stop();
        server.start();
        EXPECT_TRUE(call()) << kind;
        EXPECT_THAT(boxes.takeTexts(), IsEmpty()) << kind;
    }
    // Each of the two rounds adds three rows from "write", "unit" and "lock" and three from
    // "list", twelve in all; a call retried after having been stored would raise the count.
    EXPECT_EQ(count("CEP"), 2 * 3 + 2 * 3);
}

TEST_F(UconectaTest, ExportConnectionsOpenOnFirstUseAndNameTheLibraryOfTheirVersion)
{
    // SUS and CIH share this one copy, which is why the SUS connection reads both rows below while
    // the main database stays empty.
    TDatabaseParams other = copyDatabase("main");
    other.ClientVersion = 1;
    TKQCprInfo::write("SUS", other);
    other.ClientVersion = 0;
    TKQCprInfo::write("CIH", other);

    EXPECT_TRUE(Statements::ExecQuerySUS("INSERT INTO CEP (COD) VALUES (?)", {1}));
    EXPECT_TRUE(Statements::ExecQueryCIH("INSERT INTO CEP (COD) VALUES (?)", {2}));
    EXPECT_THAT(rows("SELECT COD FROM CEP ORDER BY 1", {}, conecta.sqlConSUS), ElementsAre("1", "2"));
    EXPECT_EQ(count("CEP"), 0);
    EXPECT_THAT(contentsOf("dbxsus.ini"), Has("fbclient15.dll\nGETDRIVERFUNC"));
    // Client version 0 leaves the VENDORLIB line out altogether, where version 1 named
    // fbclient15.dll.
    EXPECT_THAT(contentsOf("dbxcih.ini"), AllOf(Has("LIBRARYNAME"), Not(Has("VENDORLIB"))));
}

TEST_F(UconectaTest, AnIniFileThatCannotBeWrittenGivesTheNoticeAndTheOpeningGoesOn)
{
    // A directory under the ini file's name makes writing it fail, whatever the permissions.
    QDir().mkpath(path("dbxkqs.ini"));
    conecta.SQLCnPrincipal->Open();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("Não foi possivel conectar! Nenhum servidor disponível..."));
    EXPECT_TRUE(conecta.SQLCnPrincipal->Connected());
}

TEST_F(UconectaTest, DestroyingClosesDataSetsAndEndsTheLogin)
{
    TKQDataSet towns(nullptr, "Cidades", "SELECT * FROM CEP");
    towns.Open();
    conecta.setkqInfoSystemConnected(true);
    conecta.DataModuleDestroy();
    EXPECT_FALSE(towns.Active() || conecta.SQLCnPrincipal->Connected() || conecta.kqInfoSystemConnected());
}

// No fixture here, so no module exists beforehand, and after the reset the statements have no
// connection to work with and throw.
TEST(Uconecta, IsCreatedByNameAndBecomesTheGlobalOne)
{
    std::unique_ptr<QObject> created(ClassRegistry::GetClass("tfrmconecta")(nullptr));
    EXPECT_EQ(created.get(), FrmConecta);
    created.reset();
    EXPECT_THROW(Statements::ResultIsEmpty("SELECT 1 FROM CEP"), Exception);
    EXPECT_THROW(TFrmConecta::AbreFormularioBpl("/nenhum/pacote.so", "TFrmConecta"), Exception);
}

TEST_F(UconectaTest, OnlyANewerProgramReplacesTheStoredVersion)
{
    runAs("kqfinanceiro.exe");
    // Parts compare as numbers, from the left: build 123 replaces 9, though it sorts first as
    // text, and release 1 with build 500 does not replace release 2.
    for (const char* version : {"2015.0.2.9", "2015.0.2.123", "2015.0.1.500"}) {
        QCoreApplication::setApplicationVersion(version);
        conecta.AtualizaSoftware();
    }
    EXPECT_THAT(rows("SELECT CD_SISTEMA, NR_RELEASE, NR_BUILD FROM VERSAO_SISTEMA"), ElementsAre("9|2|123"));
    EXPECT_FALSE(conecta.KQUpdtExePrincipal.LoadAppOfDB()); // no signature beside the programs
    EXPECT_THAT(log(), AllOf(Has("A versão 2015.0.2.123 foi registrada sem o programa"),
                             Has("A versão 2015.0.2.123 está registrada sem o programa")));
    QCoreApplication::setApplicationVersion({});
}

TEST_F(UconectaTest, TheLogsHoldLabelledBlocksAndEmptyThemselvesAt5000Lines)
{
    logOn(7);
    const QString block = QString(56, '*') + "\n"
                                             "Data/Hora.....................: 20/03/2025 14:05\n"
                                             "Versão do sistema.............: 0.0.0.0\n"
                                             "Versão do SO..................: Sistema de Teste 1.0\n"
                                             "Classe do erro................: EConvertError\n"
                                             "Mensagem de erro..............: 100%s\n"
                                             "Stack Trace...................: \n"
                                             "Usuário conectado.............: 7 - ANA\n\n";
    // The length is tested before the block is added: 4999 lines stay and the block follows them,
    // while at 5000 the remainder is 0 and the block stands alone.
    for (const int lines : {4999, 5000}) {
        QFile file(path("KQEstoque.log"));
        // The file is still open when the log is written, so the flush is what makes its lines
        // visible there.
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(QByteArray(lines, '\n')) && file.flush());
        // The message holds a format mark, which must reach the log as it stands.
        conecta.gravaLog(EConvertError("100%s"));
        EXPECT_EQ(log(), QString(lines % 5000, '\n') + block);
    }
    conecta.gravaLog("aviso");
    EXPECT_THAT(contentsOf("KQEstoque-onlyText.log"), Has("14:05\nMensagem de erro..............: aviso\n\n"));
}

} // namespace
} // namespace kq::test
