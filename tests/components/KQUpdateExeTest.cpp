#include "components/KQUpdateExe.h"

#include "platform/system/Program.h"
#include "platform/ui/DesktopAlert.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Workstations.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace kq::test {
namespace {

constexpr char Running[] = "2015.0.1.0";
constexpr char Newer[] = "2015.0.2.123";
constexpr QFile::Permissions ProgramMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup;

/// Runs the vendor's tool and answers what it printed.
QString vendorTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(BuildPath("tools/kqassinatura"), arguments);
    const bool ran = tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ran)
        throw Exception("kqassinatura " + arguments.join(' ') + ": " + tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput());
}

/// The vendor's key pair: the private key in `keyFile`, and the public key line for the settings as the answer.
QString makeKeys(const QString& keyFile)
{
    return QRegularExpression("ChavePublica=(\\S+)").match(vendorTool({"chaves", keyFile})).captured(1);
}

void writeProgram(const QString& file, const QString& answer, QFile::OpenMode mode = QFile::WriteOnly)
{
    QFile program(file);
    ASSERT_TRUE(program.open(mode) && program.write(("#!/bin/sh\necho " + answer + "\n").toUtf8()) > 0);
    program.setPermissions(ProgramMode);
}

QString answerOf(const QString& program)
{
    QProcess running;
    running.start(program);
    return running.waitForFinished() ? QString::fromUtf8(running.readAllStandardOutput()) : running.errorString();
}

/// Workstation B runs KQEstoque of version 2015.0.1.0 at the sandbox's top; workstation A, in the folder "a", comes
/// with a newer program. Both trust the vendor's key and reach the same database.
struct TwoWorkstations : DatabaseTest {
    using DatabaseTest::conecta;
    using DatabaseTest::rows;
    using DatabaseTest::sql;

    TwoWorkstations()
    {
        count("CEP"); // connected as B, with B's settings
        QDir().mkpath(path("a"));
        trust(makeKeys("fornecedor.chave"), "a/KQEstoque");
        trust(makeKeys("fornecedor.chave"));
        writeProgram("KQEstoque", "antiga");
        writeProgram("a/KQEstoque", "nova");
    }
    ~TwoWorkstations() override { QCoreApplication::setApplicationVersion({}); }

    QString makeKeys(const QString& keyFile)
    {
        if (!QFile::exists(path(keyFile)))
            publicKeys[keyFile] = test::makeKeys(path(keyFile));
        return publicKeys[keyFile];
    }
    /// The settings of the workstation whose program that is.
    void trust(const QString& publicKey, const QString& program = "KQEstoque")
    {
        runAs(program);
        InstallationSettings::write("Atualizacao", {{"ChavePublica", publicKey}});
        runAs("KQEstoque");
    }
    void sign(const QString& program, const QString& version = Newer, const QString& keyFile = "fornecedor.chave")
    {
        vendorTool({"assinar", path(keyFile), path(program), version});
    }
    void writeProgram(const QString& name, const QString& answer, QFile::OpenMode mode = QFile::WriteOnly)
    {
        test::writeProgram(path(name), answer, mode);
    }

    /// The login, as the workstation's program of that version.
    void logIn(const QString& program, const QString& version)
    {
        runAs(program);
        QCoreApplication::setApplicationVersion(version);
        conecta.AtualizaSoftware();
        runAs("KQEstoque");
        QCoreApplication::setApplicationVersion(Running);
    }
    void logInAtA(const QString& version = Newer) { logIn("a/KQEstoque", version); }
    void logInAtB() { logIn("KQEstoque", Running); }

    QString answerOf(const QString& program) const { return test::answerOf(path(program)); }
    QMap<QString, QString> publicKeys;
    QStringList loggedReasons(const QString& logFile = "KQEstoque.log") const
    {
        QStringList reasons;
        for (const QString& line : contentsOf(logFile).split('\n'))
            if (line.startsWith("Mensagem de erro"))
                reasons << line.section(": ", 1);
        return reasons;
    }
};

class TakingOver : public TwoWorkstations, public testing::WithParamInterface<bool> {};

TEST_P(TakingOver, ASignedNewerProgramReplacesTheOlderOneWhichStaysBesideIt)
{
    const bool onTheVersionEvent = GetParam();
    sign("a/KQEstoque");
    logInAtA();
    EXPECT_THAT(rows("SELECT NR_BUILD, OCTET_LENGTH(PROGRAMA), OCTET_LENGTH(ASSINATURA) FROM VERSAO_SISTEMA"),
                ElementsAre("123|20|64"));

    QCoreApplication::setApplicationVersion(Running);
    if (onTheVersionEvent) {
        bool cancel = false;
        conecta.IBEvents1EventAlert("NOVA_VERSAO_ESTOQUE", 1, cancel);
        EXPECT_EQ(conecta.jvDsktpLrtAtualizaSoftware->MessageText,
                  "Versão existente: [ 2015.0.1.0 ]\r\nVersão encontrada: [ 2015.0.2.123 ]\r\n"
                  "Reinicie o sistema para atualizar!");
    } else {
        logInAtB();
    }
    EXPECT_EQ(answerOf("KQEstoque"), "nova\n");
    EXPECT_EQ(answerOf("KQEstoque.bak"), "antiga\n");
    EXPECT_EQ(QFile::permissions(path("KQEstoque")), ProgramMode);
    EXPECT_EQ(QFile::permissions(path("KQEstoque.bak")), ProgramMode);

    // Still the old program until it restarts: logging in again must not make the new one its own backup.
    logInAtB();
    EXPECT_EQ(answerOf("KQEstoque.bak"), "antiga\n");
    EXPECT_THAT(QDir(path(".")).entryList({"*KQEstoque*"}, QDir::Files | QDir::Hidden),
                ElementsAre("KQEstoque", "KQEstoque.bak", "KQEstoque.sig"));
    EXPECT_EQ(contentsOf("KQEstoque.sig").toLatin1(), contentsOf("a/KQEstoque.sig").toLatin1());

    // Restarted, it stores what it took over, signature and all, where the database has lost it.
    sql("DELETE FROM VERSAO_SISTEMA");
    logIn("KQEstoque", Newer);
    EXPECT_THAT(rows("SELECT NR_BUILD, OCTET_LENGTH(PROGRAMA), OCTET_LENGTH(ASSINATURA) FROM VERSAO_SISTEMA"),
                ElementsAre("123|20|64"));
    EXPECT_THAT(loggedReasons(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(KQUpdateExe, TakingOver, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnTheVersionEvent" : "AtTheLogin"; });

struct Refusal {
    const char* name;
    void (*arrange)(TwoWorkstations& test);
    const char* reason; ///< The one entry of B's error log.
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class NeverWritten : public TwoWorkstations, public testing::WithParamInterface<Refusal> {};

TEST_P(NeverWritten, WhatIsNotSignedNewerLeavesTheRunningProgramAndSaysWhy)
{
    GetParam().arrange(*this);
    logInAtB();
    EXPECT_EQ(answerOf("KQEstoque"), "antiga\n");
    EXPECT_FALSE(QFile::exists(path("KQEstoque.bak")));
    EXPECT_THAT(loggedReasons(), ElementsAre(Has(GetParam().reason)));
}

/// Stored by A as it is: a newer program, which comes with A's own signature.
void storeSigned(TwoWorkstations& test)
{
    test.sign("a/KQEstoque");
    test.logInAtA();
}

const Refusal Refusals[] = {
    {"Unsigned",
     [](TwoWorkstations& test) {
         test.logInAtA();
         EXPECT_THAT(test.loggedReasons("a/KQEstoque.log"),
                     ElementsAre(AllOf(Has("A versão 2015.0.2.123 foi registrada sem o programa: não foi possível ler"),
                                       Has("a/KQEstoque.sig"))));
         EXPECT_THAT(test.rows("SELECT NR_BUILD, PROGRAMA, ASSINATURA FROM VERSAO_SISTEMA"),
                     ElementsAre("123|NULL|NULL"));
     },
     "A versão 2015.0.2.123 está registrada sem o programa"},
    {"AlteredAfterSigning",
     [](TwoWorkstations& test) {
         test.sign("a/KQEstoque");
         test.writeProgram("a/KQEstoque", "e mais", QFile::Append);
         test.logInAtA();
         EXPECT_THAT(test.loggedReasons("a/KQEstoque.log"),
                     ElementsAre("A versão 2015.0.2.123 foi registrada sem o programa: a assinatura do programa não "
                                 "confere"));
     },
     "A versão 2015.0.2.123 está registrada sem o programa"},
    {"StaleSignature",
     [](TwoWorkstations& test) {
         test.sign("a/KQEstoque", "2015.0.2.122");
         test.logInAtA();
         EXPECT_THAT(test.loggedReasons("a/KQEstoque.log"),
                     ElementsAre("A versão 2015.0.2.123 foi registrada sem o programa: a assinatura do programa não "
                                 "confere"));
         EXPECT_THAT(test.rows("SELECT NR_BUILD, PROGRAMA, ASSINATURA FROM VERSAO_SISTEMA"),
                     ElementsAre("123|NULL|NULL"));
     },
     "A versão 2015.0.2.123 está registrada sem o programa"},
    {"SignedByAnotherKey",
     [](TwoWorkstations& test) {
         test.trust(test.makeKeys("outra.chave"), "a/KQEstoque");
         test.sign("a/KQEstoque", Newer, "outra.chave");
         test.logInAtA();
     },
     "A versão 2015.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"Truncated",
     [](TwoWorkstations& test) {
         storeSigned(test);
         test.sql("UPDATE VERSAO_SISTEMA SET PROGRAMA = SUBSTRING(PROGRAMA FROM 1 FOR 12)");
     },
     "a assinatura do programa não confere"},
    {"UnderAHigherNumber",
     [](TwoWorkstations& test) {
         storeSigned(test);
         test.sql("UPDATE VERSAO_SISTEMA SET NR_MAJOR = 9999");
     },
     "A versão 9999.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"AnotherModulesProgram",
     [](TwoWorkstations& test) {
         test.trust(test.makeKeys("fornecedor.chave"), "a/KQRecepcao");
         test.writeProgram("a/KQRecepcao", "recepcao");
         test.sign("a/KQRecepcao");
         test.logIn("a/KQRecepcao", Newer);
         test.sql("UPDATE VERSAO_SISTEMA SET CD_SISTEMA = 1 WHERE CD_SISTEMA = 2");
     },
     "A versão 2015.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"AboveTheSizeBound",
     [](TwoWorkstations& test) {
         storeSigned(test);
         test.conecta.KQUpdtExePrincipal.LargestProgram = 19;
     },
     "A versão 2015.0.2.123 não foi instalada: o programa tem 20 bytes, mais que os 19 aceitos"},
    {"Older",
     [](TwoWorkstations& test) {
         test.sign("a/KQEstoque", "2015.0.0.9");
         test.logInAtA("2015.0.0.9");
     },
     // B stores its own version instead, and has no signature to store with it.
     "A versão 2015.0.1.0 foi registrada sem o programa"},
    {"WithoutPublicKey",
     [](TwoWorkstations& test) {
         storeSigned(test);
         test.trust("");
     },
     "A versão 2015.0.2.123 não foi instalada: falta a chave pública (ChavePublica de [Atualizacao]"},
};

INSTANTIATE_TEST_SUITE_P(KQUpdateExe, NeverWritten, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr int TakingOverAtOnce = 3;
constexpr auto FolderVariable = "KQ_TEST_PROGRAM_FOLDER";

/// Programs of one workstation started together, each a process of this program: all of them find the old program
/// in its folder, and a newer one in the database.
class TakingOverTogether : public DatabaseTest {
protected:
    ~TakingOverTogether() override { QCoreApplication::setApplicationVersion({}); }

    void takeOver()
    {
        count("CEP"); // connected, with this process's settings
        Program::setExeName(qEnvironmentVariable(FolderVariable) + "/KQEstoque");
        QCoreApplication::setApplicationVersion(Running);
        Workstations::lineUp(*conecta.SQLCnPrincipal, TakingOverAtOnce, 1);
        conecta.KQUpdtExePrincipal.LoadAppOfDB();
        conecta.SQLCnPrincipal->Close();
    }

    /// Large enough that writing it takes longer than the programs take to start.
    static QByteArray program(char filling) { return "#!/bin/sh\n" + QByteArray(8 << 20, filling); }

    void write(const QString& name, const QByteArray& contents)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(contents) == contents.size());
        file.setPermissions(ProgramMode);
    }
};

TEST_F(TakingOverTogether, TheOldProgramStaysInTheBackup)
{
    if (Workstations::joined())
        return takeOver();

    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    count("CEP"); // connected with these settings
    QDir().mkpath(path("nova"));
    QDir().mkpath(path("estacao"));
    const QString publicKey = makeKeys(path("fornecedor.chave"));
    for (const QString folder : {"nova", "estacao"}) {
        runAs(folder + "/KQEstoque");
        InstallationSettings::write("Atualizacao", {{"ChavePublica", publicKey}});
    }
    write("nova/KQEstoque", program('n'));
    vendorTool({"assinar", path("fornecedor.chave"), path("nova/KQEstoque"), Newer});
    runAs("nova/KQEstoque");
    QCoreApplication::setApplicationVersion(Newer);
    conecta.KQUpdtExePrincipal.SaveMyAppInDB();
    ASSERT_EQ(count("VERSAO_SISTEMA", "PROGRAMA IS NOT NULL"), 1);
    runAs("KQEstoque");
    write("estacao/KQEstoque", program('a'));

    qputenv(FolderVariable, QFile::encodeName(path("estacao")));
    Workstations::run({{"Principal", served}}, TakingOverAtOnce);
    qunsetenv(FolderVariable);

    EXPECT_TRUE(contentsOf("estacao/KQEstoque.bak").toLatin1() == program('a'));
    EXPECT_TRUE(contentsOf("estacao/KQEstoque").toLatin1() == program('n'));
    EXPECT_EQ(contentsOf("estacao/KQEstoque.sig").toLatin1(), contentsOf("nova/KQEstoque.sig").toLatin1());
    EXPECT_EQ(contentsOf("estacao/KQEstoque.log"), "");
    conecta.SQLCnPrincipal->Close();
}

constexpr int StoringAtOnce = 4;
constexpr auto StoringVariable = "KQ_TEST_STORING";

/// Several workstations of newer versions, each a process of this program, log in at the same moment on one server.
class StoringTogether : public DatabaseTest {
protected:
    StoringTogether()
    {
        database = server.serve(database);
        TKQCprInfo::write("Principal", database);
    }
    ~StoringTogether() override { QCoreApplication::setApplicationVersion({}); }

    /// One workstation: its own program of version 2015.0.1n.0, signed with the vendor's key.
    void store(const QStringList& task)
    {
        database = {.Host = task[0],
                    .Port = task[1].toInt(),
                    .DatabaseFile = task[2],
                    .UserName = database.UserName,
                    .Password = task[3],
                    .ServerCharSet = database.ServerCharSet,
                    .ClientVersion = 2};
        TKQCprInfo::write("Principal", database);
        InstallationSettings::write("Atualizacao", {{"ChavePublica", task[6]}});
        writeProgram(path("KQEstoque"), "workstation " + task[5]);
        const QString version = "2015.0.1" + task[5] + ".0";
        vendorTool({"assinar", task[4], path("KQEstoque"), version});
        QCoreApplication::setApplicationVersion(version);

        sql("INSERT INTO PRONTAS DEFAULT VALUES");
        for (QDeadlineTimer deadline(60'000); count("PRONTAS") < StoringAtOnce && !deadline.hasExpired();)
            QThread::msleep(2);
        conecta.KQUpdtExePrincipal.SaveMyAppInDB();
        EXPECT_EQ(log(), "");
    }

    Server server;
};

TEST_F(StoringTogether, TheNewestProgramIsStoredWholeWithItsOwnSignature)
{
    if (qEnvironmentVariableIsSet(StoringVariable))
        return store(qEnvironmentVariable(StoringVariable).split('\n'));

    sql("CREATE TABLE PRONTAS (N INTEGER)");
    // Stored before, as it is after the first login ever: they meet on its lock.
    sql("INSERT INTO VERSAO_SISTEMA (CD_SISTEMA, NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD) VALUES (1, 2015, 0, 0, 1)");
    const QString publicKey = makeKeys(path("fornecedor.chave"));
    InstallationSettings::write("Atualizacao", {{"ChavePublica", publicKey}});
    std::array<QProcess, StoringAtOnce> workstations;
    for (int n = 0; n < StoringAtOnce; ++n) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(StoringVariable,
                           Format("%s\n%d\n%s\n%s\n%s\n%d\n%s", database.Host, database.Port, database.DatabaseFile,
                                  database.Password, path("fornecedor.chave"), n + 1, publicKey));
        workstations[n].setProcessEnvironment(environment);
        workstations[n].setProcessChannelMode(QProcess::MergedChannels);
        workstations[n].start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StoringTogether.*"});
    }
    for (QProcess& workstation : workstations) {
        const bool passed = workstation.waitForFinished(120'000) && workstation.exitStatus() == QProcess::NormalExit &&
                            workstation.exitCode() == 0;
        EXPECT_TRUE(passed) << workstation.readAll().toStdString();
    }

    EXPECT_THAT(rows("SELECT NR_RELEASE FROM VERSAO_SISTEMA"), ElementsAre(Format("1%d", StoringAtOnce)));
    writeProgram(path("KQEstoque"), "antiga");
    QCoreApplication::setApplicationVersion(Running);
    EXPECT_TRUE(conecta.KQUpdtExePrincipal.LoadAppOfDB());
    EXPECT_EQ(answerOf(path("KQEstoque")), Format("workstation %d\n", StoringAtOnce));
    conecta.SQLCnPrincipal->Close();
}

} // namespace
} // namespace kq::test
