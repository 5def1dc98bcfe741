/*
 * Checks how a program replaces itself with a newer signed one kept in the database, and when it
 * must refuse to. Most of it follows one path: a workstation logs in and stores its program with
 * version and signature in VERSAO_SISTEMA, then an older workstation reads the row, verifies it
 * and swaps the file in its folder, keeping the old one as a backup. The simpler tests play both
 * workstations in one process by switching the program name and the application version, which are
 * shared by the whole process and so are put back after use. The concurrent ones start this test
 * program again as child processes, where the same test body takes another branch, told by the
 * environment. Refusals are recognised by their text in the error log and by a folder left
 * unchanged.
 */
#include "components/KQUpdateExe.h"

#include "platform/system/FileReplacement.h"
#include "platform/system/Program.h"
#include "platform/ui/DesktopAlert.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Signing.h"
#include "support/Workstations.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <optional>
#include <sys/resource.h>

namespace kq::test {
namespace {

// The version that the older workstation claims to run. It differs from the newer one in the third
// part, 1 against 2; the fourth part, 123, is what the queries below read as NR_BUILD.
constexpr char Running[] = "2015.0.1.0";
constexpr char Newer[] = "2015.0.2.123";
// Mode 0750. On Unix the permissions read back for one's own file carry both the Owner and the
// User flags, so both are listed here for the comparison to hold.
constexpr QFile::Permissions ProgramMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup;

// The program is a shell script whose size the tests count on: 10 bytes for the first line, 5 for
// "echo ", the answer and a line end, so "nova" gives 20. With QFile::Append a second script
// follows the first, which changes the contents without touching an existing signature.
void writeProgram(const QString& file, const QString& answer, QFile::OpenMode mode = QFile::WriteOnly)
{
    QFile program(file);
    ASSERT_TRUE(program.open(mode) && program.write(("#!/bin/sh\necho " + answer + "\n").toUtf8()) > 0);
    program.setPermissions(ProgramMode);
}

// If the program can't run or doesn't finish in time, the error text is returned instead, so the
// failed comparison says what went wrong.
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
        // This must come first: it opens the connection while B's settings are the current ones.
        // The calls after it write settings for A as well.
        count("CEP"); // connected as B, with B's settings
        QDir().mkpath(path("a"));
        trust(makeKeys("fornecedor.chave"), "a/KQEstoque");
        trust(makeKeys("fornecedor.chave"));
        writeProgram("KQEstoque", "antiga");
        writeProgram("a/KQEstoque", "nova");
    }
    // The version belongs to the application object and outlives the fixture, so it is cleared for
    // the tests that follow.
    ~TwoWorkstations() override { QCoreApplication::setApplicationVersion({}); }

    // Makes the pair on the first call for a key file and afterwards returns the remembered public
    // half. A and B can thus trust the same vendor, and another file name gives a second,
    // unrelated vendor.
    QString makeKeys(const QString& keyFile)
    {
        if (!QFile::exists(path(keyFile)))
            publicKeys[keyFile] = MakeVendorKeys(path(keyFile));
        return publicKeys[keyFile];
    }
    /// The settings of the workstation whose program that is.
    void trust(const QString& publicKey, const QString& program = "KQEstoque")
    {
        // Settings are written for whichever program is current, so the name is switched for the
        // write and then set back to B's.
        runAs(program);
        InstallationSettings::write("Atualizacao", {{"ChavePublica", publicKey}});
        runAs("KQEstoque");
    }
    // The version is signed along with the file. Passing one that differs from the version used at
    // the login gives a signature that does not hold for that login.
    void sign(const QString& program, const QString& version = Newer, const QString& keyFile = "fornecedor.chave")
    {
        VendorTool({"assinar", path(keyFile), path(program), version});
    }
    void writeProgram(const QString& name, const QString& answer, QFile::OpenMode mode = QFile::WriteOnly)
    {
        test::writeProgram(path(name), answer, mode);
    }

    /// The login, as the workstation's program of that version.
    void logIn(const QString& program, const QString& version)
    {
        // Program name and version must both be set before the update runs, since together they
        // decide which folder and which version it works for. Afterwards the process is B at the
        // older version again, whatever the login did.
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
    // Cuts each line after its first ": " alone, so a reason that has a colon of its own comes
    // back whole. An absent error leaves the list empty.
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

// Runs once through B's login and once through the database event that announces a version. Both
// ways must leave the same files behind; the event also has to tell the user to restart.
TEST_P(TakingOver, ASignedNewerProgramReplacesTheOlderOneWhichStaysBesideIt)
{
    const bool onTheVersionEvent = GetParam();
    sign("a/KQEstoque");
    logInAtA();
    // Build 123, the 20 bytes of the script that answers "nova", and a signature of 64 bytes.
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
    // B still reports 2015.0.1.0, so by that version alone the row looks newer once more. A second
    // swap would copy "nova" over the backup and lose "antiga".
    EXPECT_EQ(answerOf("KQEstoque.bak"), "antiga\n");
    // Hidden files are listed too, so a temporary file left over from the swap under a similar
    // name would show up here, and so would an error log.
    EXPECT_THAT(QDir(path(".")).entryList({"*KQEstoque*"}, QDir::Files | QDir::Hidden),
                ElementsAre("KQEstoque", "KQEstoque.bak", "KQEstoque.sig", "KQEstoque.versao"));
    EXPECT_EQ(contentsOf("KQEstoque.sig").toLatin1(), contentsOf("a/KQEstoque.sig").toLatin1());
    EXPECT_EQ(contentsOf("KQEstoque.versao"), "2015.0.2.123\n");

    // Restarted, it stores what it took over, signature and all, where the database has lost it.
    sql("DELETE FROM VERSAO_SISTEMA");
    // The new program has no signature made in this folder; the one saved during the take-over has
    // to serve. The full row shows that it still matches the program and its version.
    logIn("KQEstoque", Newer);
    EXPECT_THAT(rows("SELECT NR_BUILD, OCTET_LENGTH(PROGRAMA), OCTET_LENGTH(ASSINATURA) FROM VERSAO_SISTEMA"),
                ElementsAre("123|20|64"));
    EXPECT_THAT(loggedReasons(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(KQUpdateExe, TakingOver, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnTheVersionEvent" : "AtTheLogin"; });

// One case of the table below. arrange() brings database and folders into the state to be refused,
// and reason is a part of the message, not all of it.
struct Refusal {
    const char* name;
    void (*arrange)(TwoWorkstations& test);
    const char* reason;             ///< The one entry of B's error log.
    bool onTheVersionEvent = false; ///< Else at B's login.
};

// GoogleTest finds this by its name and uses it to print the parameter. Without it, the output
// would show the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class NeverWritten : public TwoWorkstations, public testing::WithParamInterface<Refusal> {};

TEST_P(NeverWritten, WhatIsNotSignedNewerLeavesTheFolderAsItWasAndSaysWhy)
{
    // A snapshot of names and contents. Logs are left out because the refusal itself writes to
    // one.
    const auto folder = [&] {
        QStringList files;
        for (const QString& name : QDir(path(".")).entryList({"*KQEstoque*"}, QDir::Files | QDir::Hidden))
            if (!name.endsWith(".log"))
                files << name + ": " + contentsOf(name);
        return files;
    };
    // The arrangement comes before the snapshot, since it may change B's folder itself, even by a
    // complete take-over.
    GetParam().arrange(*this);
    const QStringList before = folder();
    if (GetParam().onTheVersionEvent) {
        bool cancel = false;
        conecta.IBEvents1EventAlert("NOVA_VERSAO_ESTOQUE", 1, cancel);
        // No window means the alert was not shown, so the user isn't asked to restart for nothing.
        EXPECT_FALSE(conecta.jvDsktpLrtAtualizaSoftware->window()) << "a refusal told as an update";
    } else {
        logInAtB();
    }
    EXPECT_EQ(folder(), before);
    // Exactly one entry: a refusal must be logged, and logged once.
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
         // A has no signature file, so its row gets the version and leaves program and signature
         // NULL. B then learns of a newer version that it can't fetch.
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
         // The file grows after it was signed, so A's own check already fails and the program
         // never reaches the database.
         test.writeProgram("a/KQEstoque", "e mais", QFile::Append);
         test.logInAtA();
         EXPECT_THAT(test.loggedReasons("a/KQEstoque.log"),
                     ElementsAre("A versão 2015.0.2.123 foi registrada sem o programa: a assinatura do programa não "
                                 "confere"));
     },
     "A versão 2015.0.2.123 está registrada sem o programa"},
    {"StaleSignature",
     [](TwoWorkstations& test) {
         // The file is unchanged, but the signature names build 122 while A logs in as 123. The
         // version is part of what is verified.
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
         // A trusts the second key, so its own check passes and the program is stored. B still
         // trusts the vendor's key, and the refusal comes from there.
         test.trust(test.makeKeys("outra.chave"), "a/KQEstoque");
         test.sign("a/KQEstoque", Newer, "outra.chave");
         test.logInAtA();
     },
     "A versão 2015.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"Truncated",
     [](TwoWorkstations& test) {
         storeSigned(test);
         // Keeps 12 of the 20 bytes and the signature as it was.
         test.sql("UPDATE VERSAO_SISTEMA SET PROGRAMA = SUBSTRING(PROGRAMA FROM 1 FOR 12)");
     },
     "a assinatura do programa não confere"},
    {"UnderAHigherNumber",
     [](TwoWorkstations& test) {
         storeSigned(test);
         // Program and signature stay as stored and just the number in the row rises, to
         // 9999.0.2.123. The signature was made for 2015.0.2.123, so it no longer holds.
         test.sql("UPDATE VERSAO_SISTEMA SET NR_MAJOR = 9999");
     },
     "A versão 9999.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"AnotherModulesProgram",
     [](TwoWorkstations& test) {
         test.trust(test.makeKeys("fornecedor.chave"), "a/KQRecepcao");
         test.writeProgram("a/KQRecepcao", "recepcao");
         test.sign("a/KQRecepcao");
         test.logIn("a/KQRecepcao", Newer);
         // The other module's row, properly signed with the same key and for the same version, is
         // moved to B's module number. It has to fail because a signature counts for one module
         // alone.
         test.sql("UPDATE VERSAO_SISTEMA SET CD_SISTEMA = 1 WHERE CD_SISTEMA = 2");
     },
     "A versão 2015.0.2.123 não foi instalada: a assinatura do programa não confere"},
    {"AboveTheSizeBound",
     [](TwoWorkstations& test) {
         storeSigned(test);
         // One byte less than the program's 20, so this is the nearest size that must be refused.
         test.conecta.KQUpdtExePrincipal.LargestProgram = 19;
     },
     "A versão 2015.0.2.123 não foi instalada: o programa tem 20 bytes, mais que os 19 aceitos"},
    {"Older",
     [](TwoWorkstations& test) {
         // 2015.0.0.9 is lower than B's 2015.0.1.0, so there is nothing for B to take.
         test.sign("a/KQEstoque", "2015.0.0.9");
         test.logInAtA("2015.0.0.9");
     },
     // B stores its own version instead, and has no signature to store with it.
     "A versão 2015.0.1.0 foi registrada sem o programa"},
    {"WithoutPublicKey",
     [](TwoWorkstations& test) {
         storeSigned(test);
         // An empty key replaces the vendor's in B's settings. With nothing to verify against, the
         // program is refused rather than accepted unchecked.
         test.trust("");
     },
     "A versão 2015.0.2.123 não foi instalada: falta a chave pública (ChavePublica de [Atualizacao]"},
    {"AlteredOnTheVersionEvent",
     [](TwoWorkstations& test) {
         storeSigned(test);
         test.sql("UPDATE VERSAO_SISTEMA SET PROGRAMA = PROGRAMA || 'x'");
     },
     "A versão 2015.0.2.123 não foi instalada: a assinatura do programa não confere", true},
    // B took 2015.0.2.123 over and waits to restart; then the genuine 2015.0.1.5 comes back, as from a backup.
    {"OlderGenuineAfterANewerTakeOver",
     [](TwoWorkstations& test) {
         storeSigned(test);
         test.logInAtB();
         // Clearing the row lets A store 2015.0.1.5. That is higher than the 2015.0.1.0 that B
         // still runs, but lower than the 2015.0.2.123 already in its folder, so a comparison with
         // the running version alone would take B back.
         test.sql("DELETE FROM VERSAO_SISTEMA");
         test.writeProgram("a/KQEstoque", "intermediaria");
         test.sign("a/KQEstoque", "2015.0.1.5");
         test.logInAtA("2015.0.1.5");
     },
     "A versão 2015.0.1.5 não foi instalada: o programa da pasta já é da versão 2015.0.2.123", true},
    {"FolderNewerThanTheRow",
     [](TwoWorkstations& test) {
         storeSigned(test);
         // B's folder is made to look as if 2015.0.3.0 had been taken over, with a signature and a
         // version file that agree, while the row offers 2015.0.2.123.
         test.sign("KQEstoque", "2015.0.3.0");
         QFile version(test.path("KQEstoque.versao"));
         ASSERT_TRUE(version.open(QFile::WriteOnly) && version.write("2015.0.3.0\n") > 0);
     },
     "A versão 2015.0.2.123 não foi instalada: o programa da pasta já é da versão 2015.0.3.0"},
};

INSTANTIATE_TEST_SUITE_P(KQUpdateExe, NeverWritten, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoWorkstations, AGoodPairOfTheVersionStoresTheProgramThatAStaleSignatureLeftOut)
{
    sign("a/KQEstoque", "2015.0.2.122");
    logInAtA(); // the version goes alone
    // A third workstation of the same version, with the same program but a signature that fits,
    // completes the row that A could fill only in part.
    QDir().mkpath(path("c"));
    trust(makeKeys("fornecedor.chave"), "c/KQEstoque");
    writeProgram("c/KQEstoque", "nova");
    sign("c/KQEstoque");
    logIn("c/KQEstoque", Newer);
    EXPECT_THAT(rows("SELECT NR_BUILD, OCTET_LENGTH(PROGRAMA), OCTET_LENGTH(ASSINATURA) FROM VERSAO_SISTEMA"),
                ElementsAre("123|20|64"));
    EXPECT_THAT(loggedReasons("c/KQEstoque.log"), IsEmpty());

    logInAtB();
    EXPECT_EQ(answerOf("KQEstoque"), "nova\n");
    EXPECT_THAT(loggedReasons(), IsEmpty());
    logInAtA(); // its own pair still does not hold, and the row needs nothing more
    // The one entry is from A's first login. The second adds none, because the row already has its
    // program.
    EXPECT_THAT(loggedReasons("a/KQEstoque.log"), ElementsAre(Has("registrada sem o programa")));
}

TEST_F(TwoWorkstations, ALockHeldElsewherePutsTheTakeOverOffAndTheLoginGoesOn)
{
    storeSigned(*this);
    const QString lockFile = path(".kqatualizacao.lock");
    QProcess holder; // as anyone who may open the file could hold it
    // With --no-fork, and exec in the shell, a single process holds the lock from start to end, so
    // killing the holder frees it. "preso" is printed once the lock is taken, which is what the
    // next line waits for.
    holder.start("flock", {"--no-fork", lockFile, "sh", "-c", "echo preso; exec sleep 120"});
    ASSERT_TRUE(holder.waitForReadyRead(20'000)) << holder.errorString().toStdString();
    conecta.KQUpdtExePrincipal.LockWaitSeconds = 1;
    logInAtB();
    EXPECT_EQ(answerOf("KQEstoque"), "antiga\n");
    EXPECT_THAT(loggedReasons(),
                ElementsAre(Format("A instalação da versão 2015.0.2.123 ficou para depois: %s está bloqueado por outro "
                                   "processo há mais de 1 segundo",
                                   lockFile)));
    // Whoever can open the file can hold the lock, so it has to be left open to its owner alone.
    EXPECT_EQ(QFile::permissions(lockFile), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    holder.kill();
    holder.waitForFinished();
    // Nothing was lost by the delay: the next login finds the same row and carries the take-over
    // out.
    logInAtB();
    EXPECT_EQ(answerOf("KQEstoque"), "nova\n");
}

constexpr int TakingOverAtOnce = 3;
// Names the environment variable through which the parent tells its children which folder they
// share.
constexpr auto FolderVariable = "KQ_TEST_PROGRAM_FOLDER";

/// Workstations whose program is "estacao/KQEstoque", each a process of this program on a server of the test's own.
/// The vendor's key is trusted in every folder.
class SharedFolder : public DatabaseTest {
protected:
    ~SharedFolder() override { QCoreApplication::setApplicationVersion({}); }

    /// Inside: connected as the workstation of the folder, which runs the older program.
    void joinTheFolder()
    {
        // The connection is made first, while the settings that this process was started with are
        // still current. After the next line the settings would be those of the shared folder.
        count("CEP"); // connected, with this process's settings
        Program::setExeName(qEnvironmentVariable(FolderVariable) + "/KQEstoque");
        QCoreApplication::setApplicationVersion(Running);
    }

    /// Outside: the server, the folders and the keys.
    void setUp()
    {
        // The parameters are kept in served because the child processes must be given the same
        // server.
        served = server.serve(database);
        TKQCprInfo::write("Principal", served);
        count("CEP"); // connected with these settings
        publicKey = MakeVendorKeys(path("fornecedor.chave"));
        // "nova" stores programs, "estacao" is the folder under test and "outra" is where a
        // take-over can be prepared apart. Each gets the public key, but just "estacao" gets the
        // old program here.
        for (const QString folder : {"nova", "estacao", "outra"}) {
            QDir().mkpath(path(folder));
            runAs(folder + "/KQEstoque");
            InstallationSettings::write("Atualizacao", {{"ChavePublica", publicKey}});
        }
        write("estacao/KQEstoque", program('a'));
        runAs("KQEstoque");
    }
    /// Outside: that program stored as that version, signed, as the workstation of the folder "nova" stores it.
    void storeSigned(const QByteArray& contents, const QString& version)
    {
        write("nova/KQEstoque", contents);
        VendorTool({"assinar", path("fornecedor.chave"), path("nova/KQEstoque"), version});
        runAs("nova/KQEstoque");
        QCoreApplication::setApplicationVersion(version);
        // Leaves the application version at the one stored. A caller that goes on as the older
        // program has to set it back.
        conecta.KQUpdtExePrincipal.SaveMyAppInDB();
        runAs("KQEstoque");
        // A version can also be stored without its program, so the test stops here unless the
        // program itself arrived.
        ASSERT_EQ(count("VERSAO_SISTEMA", "PROGRAMA IS NOT NULL"), 1);
    }
    /// Outside: runs the test in that many workstations of the folder at once.
    std::deque<QProcess> startWorkstations(int count)
    {
        // Set just around the start: the children inherit it, and this process is rid of it again
        // before going on.
        qputenv(FolderVariable, QFile::encodeName(path("estacao")));
        std::deque<QProcess> workstations = Workstations::start({{"Principal", served}}, count);
        qunsetenv(FolderVariable);
        return workstations;
    }

    /// Large enough that writing it takes longer than the programs take to start.
    static QByteArray program(char filling) { return "#!/bin/sh\n" + QByteArray(8 << 20, filling); }
    // Returns an empty array for a file that can't be opened.
    QByteArray bytesOf(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& contents)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(contents) == contents.size());
        file.setPermissions(ProgramMode);
    }

    Server server;
    TDatabaseParams served;
    QString publicKey;
};

/// Programs of one workstation started together: all of them find the old program in its folder, and a newer one in
/// the database.
using TakingOverTogether = SharedFolder;

TEST_F(TakingOverTogether, TheOldProgramStaysInTheBackup)
{
    // The test body serves both sides. A child does its part in this branch and returns; the
    // parent goes on below, prepares everything and starts the children.
    if (Workstations::joined()) {
        joinTheFolder();
        // Waits for the others, so that the three reach the take-over together instead of one
        // after another.
        Workstations::lineUp(*conecta.SQLCnPrincipal, TakingOverAtOnce, 1);
        // The result isn't checked, because which of the three makes the swap is not determined.
        conecta.KQUpdtExePrincipal.LoadAppOfDB();
        conecta.SQLCnPrincipal->Close();
        return;
    }
    setUp();
    storeSigned(program('n'), Newer);
    std::deque<QProcess> workstations = startWorkstations(TakingOverAtOnce);
    Workstations::finish(workstations);

    // If a second process repeated the swap, the backup would hold 'n' and the old program would
    // be gone. The whole files are compared inside EXPECT_TRUE so that a failure doesn't print 8
    // MiB.
    EXPECT_TRUE(bytesOf("estacao/KQEstoque.bak") == program('a'));
    EXPECT_TRUE(bytesOf("estacao/KQEstoque") == program('n'));
    EXPECT_EQ(bytesOf("estacao/KQEstoque.sig"), bytesOf("nova/KQEstoque.sig"));
    EXPECT_EQ(contentsOf("estacao/KQEstoque.log"), "");
    conecta.SQLCnPrincipal->Close();
}

/// A workstation that waits for the folder's lock while another one of the folder takes a newer version over.
using HeldAtTheLock = SharedFolder;

TEST_F(HeldAtTheLock, WakesToANewerProgramInTheFolderAndLeavesIt)
{
    if (Workstations::joined()) {
        joinTheFolder();
        // Long enough that the wait ends when the parent lets go of the lock and not by running
        // out of time.
        conecta.KQUpdtExePrincipal.LockWaitSeconds = 120;
        EXPECT_FALSE(conecta.KQUpdtExePrincipal.LoadAppOfDB());
        conecta.SQLCnPrincipal->Close();
        return;
    }
    setUp();
    // What the other workstation leaves once it took 2015.0.2.123 over, made first in a folder of its own.
    storeSigned(program('n'), Newer);
    // The parent itself plays the other workstation here: an old program in "outra" takes
    // 2015.0.2.123 over, which yields a program, signature and version file that belong together
    // and are copied further down.
    write("outra/KQEstoque", program('a'));
    runAs("outra/KQEstoque");
    QCoreApplication::setApplicationVersion(Running);
    ASSERT_TRUE(conecta.KQUpdtExePrincipal.LoadAppOfDB());
    runAs("KQEstoque");
    // This workstation reads 2015.0.1.5, which is what the database held before the other one's version came.
    sql("DELETE FROM VERSAO_SISTEMA");
    // Higher than the child's 2015.0.1.0, so the child has reason to ask for the lock, yet lower
    // than what it will find in the folder when it wakes.
    storeSigned(program('m'), "2015.0.1.5");

    // Taken before the child starts, without waiting. The optional allows the lock to be released
    // in the middle of the test.
    std::optional<FolderLock> otherWorkstation(std::in_place, path("estacao"), std::chrono::seconds(0));
    ASSERT_TRUE(otherWorkstation->held());
    std::deque<QProcess> workstations = startWorkstations(1);
    // It has read the stored program and waits once it holds the lock file open.
    const QString lockFile = QFileInfo(path("estacao/.kqatualizacao.lock")).canonicalFilePath();
    // Each entry of /proc/<pid>/fd is a link to a file that the process has open. A link to the
    // lock file shows that the child has got as far as the lock.
    const auto waiting = [&] {
        const QDir handles(Format("/proc/%d/fd", workstations.front().processId()));
        for (const QFileInfo& handle : handles.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (handle.symLinkTarget() == lockFile)
                return true;
        return false;
    };
    // Looks every 5 ms for up to a minute. The assertion after it looks once more and prints the
    // child's output if it never got there.
    for (QDeadlineTimer deadline(60'000); !waiting() && !deadline.hasExpired();)
        QThread::msleep(5);
    ASSERT_TRUE(waiting()) << workstations.front().readAll().toStdString();
    // The folder changes while the child waits: the new program goes in with the old one as its
    // backup, then the signature and version files. The lock is released after all of them are in
    // place.
    ReplaceFile(path("estacao/KQEstoque"), bytesOf("outra/KQEstoque"), path("estacao/KQEstoque.bak"));
    for (const QString ending : {".sig", ".versao"})
        WriteFileWhole(path("estacao/KQEstoque" + ending), bytesOf("outra/KQEstoque" + ending), QFile::ReadOwner);
    otherWorkstation.reset();
    Workstations::finish(workstations);

    // Still the program of 2015.0.2.123. An 'm' here would mean that the child trusted what it had
    // read before the wait and did not look at the folder again.
    EXPECT_TRUE(bytesOf("estacao/KQEstoque") == program('n'));
    EXPECT_TRUE(bytesOf("estacao/KQEstoque.bak") == program('a'));
    EXPECT_EQ(contentsOf("estacao/KQEstoque.versao"), "2015.0.2.123\n");
    EXPECT_THAT(contentsOf("estacao/KQEstoque.log"),
                Has("A versão 2015.0.1.5 não foi instalada: o programa da pasta já é da versão 2015.0.2.123"));
    conecta.SQLCnPrincipal->Close();
}

/// A workstation whose address space is nearly full when it finds a stored program that it cannot hold.
using ShortOfMemory = SharedFolder;

// 64 MiB, or 67,108,864 bytes. The tests allow half of that, so the program can't fit whatever
// else the process needs.
constexpr qsizetype JunkProgram = 64 << 20;

/// While it lives, this process may map only `room` more bytes than it has mapped. AddressSanitizer maps memory of
/// its own as it goes, so there the workstation is started with a bound on each allocation instead (asanBound).
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64 room)
    {
#ifndef __SANITIZE_ADDRESS__
        QFile status("/proc/self/status");
        const bool read = status.open(QFile::ReadOnly);
        // The kernel gives the mapped size in kB. With 200000 kB mapped and 32 MiB of room the
        // limit becomes 204,800,000 + 33,554,432 = 238,354,432 bytes.
        const QString mapped =
            QRegularExpression("VmSize:\\s*(\\d+) kB").match(QString::fromLatin1(status.readAll())).captured(1);
        EXPECT_TRUE(read && !mapped.isEmpty());
        getrlimit(RLIMIT_AS, &before_);
        // Just the soft limit is lowered. The hard one stays as it was, because an unprivileged
        // process could not raise it again in the destructor.
        const rlimit limit{rlim_t(mapped.toLongLong() * 1024 + room), before_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
#else
        Q_UNUSED(room);
#endif
    }
    ~AddressSpaceLimit()
    {
#ifndef __SANITIZE_ADDRESS__
        setrlimit(RLIMIT_AS, &before_);
#endif
    }

    // Begins with a colon so that it can be appended to options already set. For 32 MiB the shift
    // gives max_allocation_size_mb=32, and the first option makes a larger request return null
    // instead of ending the process.
    static QByteArray asanBound(qint64 room)
    {
        return Format(":allocator_may_return_null=1:max_allocation_size_mb=%d", room >> 20).toLatin1();
    }

private:
    rlimit before_{};
};

TEST_F(ShortOfMemory, CannotReadTheStoredProgramAndLogsInAnyway)
{
    if (Workstations::joined()) {
        joinTheFolder();
        bool refused = false;
        {
            // The limit covers the load alone. It is lifted at the end of this block, before the
            // checks and the query, which need memory of their own.
            const AddressSpaceLimit limit(JunkProgram / 2);
            refused = !conecta.KQUpdtExePrincipal.LoadAppOfDB();
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(count("VERSAO_SISTEMA"), 1); // and the login goes on
        conecta.SQLCnPrincipal->Close();
        return;
    }
    setUp();
    // The row is written directly, since filler is enough: memory runs out on reading the program,
    // before the signature matters.
    sql("INSERT INTO VERSAO_SISTEMA (CD_SISTEMA, NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, PROGRAMA, ASSINATURA)"
        " VALUES (1, 2015, 0, 2, 123, ?, ?)",
        {QByteArray(JunkProgram, 'j'), QByteArray(64, 's')});
#ifdef __SANITIZE_ADDRESS__
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    // Must be in the environment before the child starts, because the sanitizer reads its options
    // at startup. The former value is put back as soon as the child has them.
    qputenv("ASAN_OPTIONS", sanitizer + AddressSpaceLimit::asanBound(JunkProgram / 2));
#endif
    std::deque<QProcess> workstations = startWorkstations(1);
#ifdef __SANITIZE_ADDRESS__
    qputenv("ASAN_OPTIONS", sanitizer);
#endif
    Workstations::finish(workstations);
    // The folder keeps the old program, and the log below names the size that could not be read.
    EXPECT_TRUE(bytesOf("estacao/KQEstoque") == program('a'));
    EXPECT_THAT(
        contentsOf("estacao/KQEstoque.log"),
        Has(Format("A versão 2015.0.2.123 não foi instalada: não há memória para ler os seus %d bytes", JunkProgram)));
    conecta.SQLCnPrincipal->Close();
}

constexpr int StoringAtOnce = 4;
// Its presence turns a process of this program into a workstation, and its value is the task, with
// one field per line.
constexpr auto StoringVariable = "KQ_TEST_STORING";

/// Several workstations of newer versions, each a process of this program, log in at the same moment on one server.
class StoringTogether : public DatabaseTest {
protected:
    // This runs in the children too. Each first gets a server of its own, and store() then
    // redirects it to the parent's.
    StoringTogether()
    {
        database = server.serve(database);
        TKQCprInfo::write("Principal", database);
    }
    ~StoringTogether() override { QCoreApplication::setApplicationVersion({}); }

    /// One workstation: its own program of version 2015.0.1n.0, signed with the vendor's key.
    void store(const QStringList& task)
    {
        // The task holds host, port, database file, password, vendor's key file, workstation
        // number and public key, in that order. User name and character set are those of the
        // child's own fixture.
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
        // Workstation 4 gets version 2015.0.14.0, so a higher number is a newer program.
        const QString version = "2015.0.1" + task[5] + ".0";
        VendorTool({"assinar", task[4], path("KQEstoque"), version});
        QCoreApplication::setApplicationVersion(version);

        // A meeting point: each workstation adds a row and waits until four are there, so that the
        // saves start close together. After a minute it goes on regardless.
        sql("INSERT INTO PRONTAS DEFAULT VALUES");
        for (QDeadlineTimer deadline(60'000); count("PRONTAS") < StoringAtOnce && !deadline.hasExpired();)
            QThread::msleep(2);
        conecta.KQUpdtExePrincipal.SaveMyAppInDB();
        // A workstation whose version is not the newest must give way quietly, without an error in
        // its log.
        EXPECT_EQ(log(), "");
    }

    Server server;
};

TEST_F(StoringTogether, TheNewestProgramIsStoredWholeWithItsOwnSignature)
{
    if (qEnvironmentVariableIsSet(StoringVariable))
        return store(qEnvironmentVariable(StoringVariable).split('\n'));

    // The table has to exist before the first child starts, as each adds its row there.
    sql("CREATE TABLE PRONTAS (N INTEGER)");
    // Stored before, as it is after the first login ever: they meet on its lock.
    sql("INSERT INTO VERSAO_SISTEMA (CD_SISTEMA, NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD) VALUES (1, 2015, 0, 0, 1)");
    const QString publicKey = MakeVendorKeys(path("fornecedor.chave"));
    InstallationSettings::write("Atualizacao", {{"ChavePublica", publicKey}});
    std::array<QProcess, StoringAtOnce> workstations;
    for (int n = 0; n < StoringAtOnce; ++n) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(StoringVariable,
                           Format("%s\n%d\n%s\n%s\n%s\n%d\n%s", database.Host, database.Port, database.DatabaseFile,
                                  database.Password, path("fornecedor.chave"), n + 1, publicKey));
        workstations[n].setProcessEnvironment(environment);
        workstations[n].setProcessChannelMode(QProcess::MergedChannels);
        // The filter makes the child run this test alone, where the variable sends it into
        // store().
        workstations[n].start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StoringTogether.*"});
    }
    for (QProcess& workstation : workstations) {
        // A crash and a failed expectation both count as a failure. The two minutes leave room for
        // the minute that a child may spend waiting for the others.
        const bool passed = workstation.waitForFinished(120'000) && workstation.exitStatus() == QProcess::NormalExit &&
                            workstation.exitCode() == 0;
        EXPECT_TRUE(passed) << workstation.readAll().toStdString();
    }

    // One row, with release 14 from the last of the four, in whatever order they saved.
    EXPECT_THAT(rows("SELECT NR_RELEASE FROM VERSAO_SISTEMA"), ElementsAre(Format("1%d", StoringAtOnce)));
    writeProgram(path("KQEstoque"), "antiga");
    QCoreApplication::setApplicationVersion(Running);
    // Taking the program over verifies the signature, so this fails if program and signature in
    // the row came from different workstations.
    EXPECT_TRUE(conecta.KQUpdtExePrincipal.LoadAppOfDB());
    EXPECT_EQ(answerOf(path("KQEstoque")), Format("workstation %d\n", StoringAtOnce));
    conecta.SQLCnPrincipal->Close();
}

} // namespace
} // namespace kq::test
