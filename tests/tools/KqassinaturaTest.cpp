#include "support/Fixtures.h"

#include <QDir>
#include <QProcess>

namespace kq::test {
namespace {

/// The vendor's tool, run in the sandbox.
struct Outcome {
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

    Outcome use(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setWorkingDirectory(path("."));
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
};

struct Refusal {
    const char* name;
    void (*arrange)(VendorTool& test);
    QStringList arguments;
    const char* message; ///< What the tool says, after "kqassinatura: ".
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class Refusing : public VendorTool, public testing::WithParamInterface<Refusal> {};

TEST_P(Refusing, TellsWhyInPortugueseFailsAndSignsNothing)
{
    if (GetParam().arrange)
        GetParam().arrange(*this);
    const QStringList before = QDir(path(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Outcome outcome = use(GetParam().arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, Has(QString("kqassinatura: ") + GetParam().message));
    EXPECT_EQ(QDir(path(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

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
         QFile::setPermissions(test.path("chave"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
     },
     {"assinar", "chave", "KQEstoque", "1.0.1.0"},
     "a chave privada chave pode ser lida ou alterada por outros usuários (permissões 604)"},
    {"KeyThatIsNone",
     [](VendorTool& test) {
         test.writeFile("outra", "não é uma chave");
         QFile::setPermissions(test.path("outra"), QFile::ReadOwner | QFile::WriteOwner);
     },
     {"assinar", "outra", "KQEstoque", "1.0.1.0"},
     "a chave privada outra não é um arquivo feito por kqassinatura chaves"},
};

INSTANTIATE_TEST_SUITE_P(VendorTool, Refusing, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VendorTool, SignsOnlyWithAVersionAndPutsTheSignatureInPlaceOfALinkWithoutWritingThroughIt)
{
    EXPECT_THAT(use({"assinar", "chave", "KQEstoque"}).status, 2);
    EXPECT_FALSE(QFile::exists(path("KQEstoque.sig")));

    writeFile("alvo", "de outro");
    ASSERT_TRUE(QFile::link(path("alvo"), path("KQEstoque.sig")));
    EXPECT_EQ(use({"assinar", "chave", "KQEstoque", "1.0.1.0"}).status, 0);
    EXPECT_EQ(contentsOf("alvo"), "de outro");
    const QFileInfo signature(path("KQEstoque.sig"));
    EXPECT_TRUE(!signature.isSymLink() && signature.size() == 64);
}

} // namespace
} // namespace kq::test
