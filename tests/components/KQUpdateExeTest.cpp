#include "components/KQUpdateExe.h"

#include "platform/system/Program.h"
#include "platform/ui/DesktopAlert.h"
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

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

/// Workstation B runs KQEstoque of version 2015.0.1.0 at the sandbox's top and trusts the vendor's key; workstation A,
/// in the folder "a", comes with a newer program. Both reach the same database.
struct TwoWorkstations : DatabaseTest {
    using DatabaseTest::rows;
    using DatabaseTest::sql;

    TwoWorkstations()
    {
        count("CEP"); // connected as B, with B's settings
        QDir().mkpath(path("a"));
        InstallationSettings::write("Atualizacao", {{"ChavePublica", makeKeys("fornecedor.chave")}});
        writeProgram("KQEstoque", "antiga");
        writeProgram("a/KQEstoque", "nova");
    }
    ~TwoWorkstations() override { QCoreApplication::setApplicationVersion({}); }

    /// The public key line for the settings.
    QString makeKeys(const QString& keyFile)
    {
        return QRegularExpression("ChavePublica=(\\S+)").match(vendorTool({"chaves", path(keyFile)})).captured(1);
    }
    void sign(const QString& program, const QString& keyFile = "fornecedor.chave")
    {
        vendorTool({"assinar", path(keyFile), path(program)});
    }
    void writeProgram(const QString& name, const QString& answer, QFile::OpenMode mode = QFile::WriteOnly)
    {
        QFile program(path(name));
        ASSERT_TRUE(program.open(mode) && program.write(("#!/bin/sh\necho " + answer + "\n").toUtf8()) > 0);
        program.setPermissions(ProgramMode);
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

    QString answerOf(const QString& program) const
    {
        QProcess running;
        running.start(path(program));
        return running.waitForFinished() ? QString::fromUtf8(running.readAllStandardOutput()) : running.errorString();
    }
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
                ElementsAre("KQEstoque", "KQEstoque.bak"));
    EXPECT_THAT(loggedReasons(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(KQUpdateExe, TakingOver, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnTheVersionEvent" : "AtTheLogin"; });

struct Refusal {
    const char* name;
    void (*arrange)(TwoWorkstations& test);
    const char* reason; ///< The one entry of B's error log.
};

class NeverWritten : public TwoWorkstations, public testing::WithParamInterface<Refusal> {};

TEST_P(NeverWritten, WhatIsNotSignedNewerLeavesTheRunningProgramAndSaysWhy)
{
    GetParam().arrange(*this);
    logInAtB();
    EXPECT_EQ(answerOf("KQEstoque"), "antiga\n");
    EXPECT_FALSE(QFile::exists(path("KQEstoque.bak")));
    EXPECT_THAT(loggedReasons(), ElementsAre(Has(GetParam().reason)));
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
     },
     "A versão 2015.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"SignedByAnotherKey",
     [](TwoWorkstations& test) {
         test.makeKeys("outra.chave");
         test.sign("a/KQEstoque", "outra.chave");
         test.logInAtA();
     },
     "a assinatura do programa não confere"},
    {"Truncated",
     [](TwoWorkstations& test) {
         test.sign("a/KQEstoque");
         test.logInAtA();
         test.sql("UPDATE VERSAO_SISTEMA SET PROGRAMA = SUBSTRING(PROGRAMA FROM 1 FOR 12)");
     },
     "a assinatura do programa não confere"},
    {"Older",
     [](TwoWorkstations& test) {
         test.sign("a/KQEstoque");
         test.logInAtA("2015.0.0.9");
     },
     // B stores its own version instead, and has no signature to store with it.
     "A versão 2015.0.1.0 foi registrada sem o programa"},
    {"WithoutPublicKey",
     [](TwoWorkstations& test) {
         InstallationSettings::write("Atualizacao", {{"ChavePublica", ""}});
         test.sign("a/KQEstoque");
         test.logInAtA();
     },
     "A versão 2015.0.2.123 não foi instalada: falta a chave pública (ChavePublica de [Atualizacao]"},
};

INSTANTIATE_TEST_SUITE_P(KQUpdateExe, NeverWritten, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kq::test
