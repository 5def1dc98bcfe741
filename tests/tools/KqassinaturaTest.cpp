/*
 * Runs the built signing tool as a separate process in a sandbox folder and judges it by its exit
 * status, its error text and the files it leaves. The fixture first lets the tool make a real key,
 * then two tables of cases drive the parameterised tests: calls that must be refused, and calls
 * whose standard output is lost. A plain test between them covers a successful signature.
 */
#include "support/Fixtures.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kq::test {
namespace {

/// The vendor's tool, run in the sandbox.
struct Outcome {
    // Stays -1 when the tool could not start, hung or crashed, which no expected status (0, 1 or
    // 2) can be mistaken for.
    int status = -1;
    QString errors;
};

/// A sandbox that holds the vendor's private key "chave" and a program KQEstoque.
struct VendorTool : SandboxTest {
    using SandboxTest::path;

    VendorTool()
    {
        use({"chaves", "chave"});
        writeFile("KQEstoque", "programa");
    }

    /// `prepare` may choose where its output goes.
    Outcome use(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {}) const
    {
        QProcess tool;
        // Lets the cases pass relative names such as "nada/chave", which the tool repeats in its
        // messages just as it got them.
        tool.setWorkingDirectory(path("."));
        // Has to come before the start: redirections and child modifiers have no effect on a
        // process that already runs.
        if (prepare)
            prepare(tool);
        tool.start(BuildPath("tools/kqassinatura"), arguments);
        if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit)
            return {-1, "kqassinatura did not end by itself: " + tool.errorString()};
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
    }
    void writeFile(const QString& name, const QByteArray& contents) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(contents) == contents.size());
    }
    void makeFifo(const QString& name) const
    {
        // mkfifo fails on a name that is taken, and the constructor has already written KQEstoque.
        QFile::remove(path(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    }
    /// Each entry of the sandbox, with the contents of the plain files.
    QStringList entries() const
    {
        // The filters include FIFOs and hidden files, so a leftover temporary such as
        // ".KQEstoque.sig.AbC123" would show up too. FIFOs and links are listed by name only;
        // reading a FIFO would block.
        QStringList all;
        for (const QFileInfo& entry :
             QDir(path(".")).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            all << entry.fileName() + (entry.isFile() && !entry.isSymLink() ? ": " + contentsOf(entry.fileName()) : "");
        return all;
    }
};

struct Refusal {
    const char* name;
    void (*arrange)(VendorTool& test);
    QStringList arguments;
    const char* message; ///< What the tool says, after "kqassinatura: ".
};

// GoogleTest finds this through the parameter's namespace and shows the case's name in place of
// its raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class Refusing : public VendorTool, public testing::WithParamInterface<Refusal> {};

// The listing is taken after `arrange`, so what the case itself created counts as the starting
// state. Since it holds file contents, an overwritten key would be noticed as well as a new file.
TEST_P(Refusing, TellsWhyInPortugueseFailsAndSignsNothing)
{
    if (GetParam().arrange)
        GetParam().arrange(*this);
    const QStringList before = entries();
    const Outcome outcome = use(GetParam().arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, Has(QString("kqassinatura: ") + GetParam().message));
    EXPECT_EQ(entries(), before);
}

// The tool checks the version, the module name, the signature's name, the program and the key, in
// that order, and stops at the first error. A case therefore has to be valid in everything checked
// before its own fault: the key cases name a good program, and "KQEstoque.sig" passes as a module
// because only the part before the first dot is compared.
const Refusal Refusals[] = {
    {"KeysOverExistingOnes", nullptr, {"chaves", "chave"}, "não foi possível criar chave: já existe"},
    {"KeysInAMissingFolder", nullptr, {"chaves", "nada/chave"}, "não foi possível criar nada/chave: não existe"},
    {"ProgramIsAFolder",
     [](VendorTool& test) { QDir().mkpath(test.path("KQRecepcao")); },
     {"assinar", "chave", "KQRecepcao", "1.0.1.0"},
     "não foi possível ler o programa KQRecepcao: é uma pasta"},
    {"MissingProgram",
     nullptr,
     {"assinar", "chave", "KQFinanceiro", "1.0.1.0"},
     "não foi possível ler o programa KQFinanceiro: não existe"},
    {"NoModulesProgram",
     [](VendorTool& test) { test.writeFile("Planilha", "programa"); },
     {"assinar", "chave", "Planilha", "1.0.1.0"},
     "\"Planilha\" não é o programa de um módulo; os nomes conhecidos são KQEstoque, KQRecepcao,"},
    {"VersionOfThreeNumbers",
     nullptr,
     {"assinar", "chave", "KQEstoque", "1.0.1"},
     "a versão \"1.0.1\" não tem a forma de quatro números, como 1.0.1.0"},
    {"VersionBeyondItsNumbers",
     nullptr,
     {"assinar", "chave", "KQEstoque", "1.0.1.99999999999"},
     "a versão \"1.0.1.99999999999\" não tem a forma"},
    {"KeyIsAFolder",
     nullptr,
     {"assinar", ".", "KQEstoque", "1.0.1.0"},
     "não foi possível ler a chave privada .: é uma pasta"},
    {"KeyThatOthersCanRead",
     [](VendorTool& test) {
         // Gives 604: 6 for the owner's reading and writing, 0 for the group, 4 for the others'
         // reading. The message quotes this number.
         QFile::setPermissions(test.path("chave"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
     },
     {"assinar", "chave", "KQEstoque", "1.0.1.0"},
     "a chave privada chave pode ser lida ou alterada por outros usuários (permissões 604)"},
    {"ProgramNamedLikeItsSignature",
     [](VendorTool& test) { test.writeFile("KQEstoque.sig", "programa"); },
     {"assinar", "chave", "KQEstoque.sig", "1.0.1.0"},
     "o programa KQEstoque.sig tem o nome da sua própria assinatura, que o substituiria"},
    {"ProgramIsAFifo",
     [](VendorTool& test) { test.makeFifo("KQEstoque"); },
     {"assinar", "chave", "KQEstoque", "1.0.1.0"},
     "o programa KQEstoque não é um arquivo comum"},
    {"KeyIsAFifo",
     [](VendorTool& test) { test.makeFifo("fifo"); },
     {"assinar", "fifo", "KQEstoque", "1.0.1.0"},
     "a chave privada fifo não é um arquivo comum"},
    {"KeyThatIsNone",
     [](VendorTool& test) {
         test.writeFile("outra", "não é uma chave");
         // Without this the permission check could refuse the file first, and its contents would
         // never be decoded.
         QFile::setPermissions(test.path("outra"), QFile::ReadOwner | QFile::WriteOwner);
     },
     {"assinar", "outra", "KQEstoque", "1.0.1.0"},
     "a chave privada outra não é um arquivo feito por kqassinatura chaves"},
};

INSTANTIATE_TEST_SUITE_P(VendorTool, Refusing, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VendorTool, SignsOnlyWithAVersionAndPutsTheSignatureInPlaceOfALinkWithoutWritingThroughIt)
{
    // Three arguments fit neither form of the command, so the tool prints its usage and ends with
    // 2 instead of 1.
    EXPECT_THAT(use({"assinar", "chave", "KQEstoque"}).status, 2);
    EXPECT_FALSE(QFile::exists(path("KQEstoque.sig")));

    writeFile("alvo", "de outro");
    // The tool renames a finished temporary file over this name. A rename replaces the link
    // itself, so the file "alvo" behind it keeps its contents.
    ASSERT_TRUE(QFile::link(path("alvo"), path("KQEstoque.sig")));
    EXPECT_EQ(use({"assinar", "chave", "KQEstoque", "1.0.1.0"}).status, 0);
    EXPECT_EQ(contentsOf("alvo"), "de outro");
    const QFileInfo signature(path("KQEstoque.sig"));
    // A detached signature has 64 bytes. The link is tested separately because size() follows
    // links.
    EXPECT_TRUE(!signature.isSymLink() && signature.size() == 64);
}

struct LostOutput {
    const char* name;
    QStringList arguments;
    void (*lose)(QProcess& tool);
    const char* message;
    bool signatureKept; ///< Else nothing was left behind.
};

void PrintTo(const LostOutput& lost, std::ostream* out)
{
    *out << lost.name;
}

class LosingItsOutput : public VendorTool, public testing::WithParamInterface<LostOutput> {};

// `lose` is handed to use as its `prepare`, so the output is already lost when the tool starts.
TEST_P(LosingItsOutput, FailsAndLeavesNoKeyWhosePublicHalfWasLost)
{
    const QStringList before = entries();
    const Outcome outcome = use(GetParam().arguments, GetParam().lose);
    EXPECT_EQ(outcome.status, 1) << outcome.errors.toStdString();
    EXPECT_THAT(outcome.errors, Has(QString("kqassinatura: ") + GetParam().message));
    // The tool prints the name only after the signature is complete, so that file is still good. A
    // key without its printed public half is removed, and the folder must look as before.
    if (GetParam().signatureKept)
        EXPECT_EQ(QFileInfo(path("KQEstoque.sig")).size(), 64);
    else
        EXPECT_EQ(entries(), before);
}

const LostOutput LostOutputs[] = {
    {"KeysIntoAPipeClosedAlready",
     {"chaves", "nova"},
     [](QProcess& tool) {
         // Its reader is gone before it writes, as in "kqassinatura chaves nova | true".
         int ends[2];
         // Close-on-exec keeps both original ends out of the tool; the copy that dup2 makes on
         // standard output does not inherit the flag and stays open.
         ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
         ::close(ends[0]);
         // Runs in the child after QProcess has set up its channels, so dup2 overrides the
         // standard output chosen there. The descriptor is captured by value because `ends` is
         // gone by then.
         tool.setChildProcessModifier([writing = ends[1]] {
             std::signal(SIGPIPE, SIG_DFL); // as a shell leaves it
             ::dup2(writing, STDOUT_FILENO);
         });
         // The parent's copy must stay open until the child exists, and is closed once the tool
         // has started.
         QObject::connect(&tool, &QProcess::started, [writing = ends[1]] { ::close(writing); });
     },
     "não foi possível escrever a chave pública: quem lia a saída já a fechou",
     false},
    {"SignatureIntoAFullDisk",
     {"assinar", "chave", "KQEstoque", "1.0.1.0"},
     [](QProcess& tool) { tool.setStandardOutputFile("/dev/full"); },
     "a assinatura foi gravada em KQEstoque.sig, mas não foi possível escrever o seu nome: o disco está cheio",
     true},
};

INSTANTIATE_TEST_SUITE_P(VendorTool, LosingItsOutput, testing::ValuesIn(LostOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kq::test
