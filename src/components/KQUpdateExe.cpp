#include "components/KQUpdateExe.h"

#include "components/Installation.h"
#include "components/internal/SignedProgram.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

namespace kq {
namespace {

constexpr char StoredVersion[] =
    "SELECT NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD FROM VERSAO_SISTEMA WHERE CD_SISTEMA = ?";
/// A workstation that finds the row inserted by another one meanwhile looks again at what that one stored.
constexpr int StoringAttempts = 3;

TFileVersionNumber versionOf(const Row& row)
{
    return {row.integer("NR_MAJOR"), row.integer("NR_MINOR"), row.integer("NR_RELEASE"), row.integer("NR_BUILD")};
}

std::optional<QByteArray> contentsOf(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.readAll();
    return file.error() == QFile::NoError ? std::optional(contents) : std::nullopt;
}

} // namespace

void TKQUpdateExe::SaveMyAppInDB() const
{
    const TFileVersionNumber mine = VersionMyApplication();
    if (mine <= VersionOnDB())
        return;
    // Every workstation would refuse a pair that does not hold, and one that holds could not be stored until the next
    // version: the version goes alone then.
    const std::optional<QByteArray> signature = contentsOf(SignatureFile());
    const std::optional<QByteArray> program = signature ? contentsOf(Program::ExeName()) : std::nullopt;
    QString why;
    if (!program)
        why = "não foi possível ler " + (signature ? Program::ExeName() : SignatureFile());
    else if (program->size() > LargestProgram)
        why = tooLarge(program->size());
    else
        why = whyNotSigned(mine, *program, *signature);
    if (why.isEmpty()) {
        store(mine, *program, *signature);
        return;
    }
    store(mine, {}, {});
    refuse(Format("A versão %s foi registrada sem o programa: %s", FormatVersion(mine), why));
}

void TKQUpdateExe::store(const TFileVersionNumber& version, const QVariant& program, const QVariant& signature) const
{
    TSQLConnection& database = TSQLConnection::main();
    const Args values = {version.Major, version.Minor, version.Release, version.Build,
                         program,       signature,     int(sistema_)};
    for (int attempt = 1;; ++attempt) {
        try {
            // The row is locked before it is compared, so that only a newer program replaces it, and all at once.
            UnitOfWork work(database);
            const Row stored = database.query(QString(StoredVersion) + " WITH LOCK", {int(sistema_)}).first();
            if (stored && versionOf(stored) >= version)
                return;
            database.execute(
                stored ? "UPDATE VERSAO_SISTEMA SET NR_MAJOR = ?, NR_MINOR = ?, NR_RELEASE = ?,"
                         " NR_BUILD = ?, PROGRAMA = ?, ASSINATURA = ?, DT_VERSAO = CURRENT_TIMESTAMP"
                         " WHERE CD_SISTEMA = ?"
                       : "INSERT INTO VERSAO_SISTEMA (NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, PROGRAMA,"
                         " ASSINATURA, CD_SISTEMA, DT_VERSAO) VALUES (?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP)",
                values);
            work.commit();
            return;
        } catch (const EDatabaseError& error) {
            // Another workstation stored first: look again at what it stored.
            if (!(error.isDuplicateKey() || error.isConflict()) || attempt == StoringAttempts)
                throw;
        }
    }
}

bool TKQUpdateExe::LoadAppOfDB() const
{
    const TFileVersionNumber mine = VersionMyApplication();
    if (VersionOnDB() <= mine) // the usual answer, without reading a program
        return false;
    // Read again, with the program, so that the version and the program are of one row. A program above the bound,
    // or a signature of the wrong size, is not even read.
    const Row row = TSQLConnection::main()
                        .query("SELECT NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, OCTET_LENGTH(PROGRAMA) AS TAMANHO,"
                               " IIF(OCTET_LENGTH(PROGRAMA) <= ?, PROGRAMA, NULL) AS PROGRAMA,"
                               " IIF(OCTET_LENGTH(ASSINATURA) = ?, ASSINATURA, NULL) AS ASSINATURA"
                               " FROM VERSAO_SISTEMA WHERE CD_SISTEMA = ?",
                               {LargestProgram, int(crypto_sign_BYTES), int(sistema_)})
                        .first();
    const TFileVersionNumber stored = versionOf(row);
    if (stored <= mine)
        return false;
    const QString version = FormatVersion(stored);
    if (row.isNull("TAMANHO"))
        return refuse(Format("A versão %s está registrada sem o programa", version));
    if (row.isNull("PROGRAMA"))
        return refuse(Format("A versão %s não foi instalada: %s", version, tooLarge(row.int64("TAMANHO"))));
    const QByteArray program = row.value("PROGRAMA").toByteArray();
    if (contentsOf(Program::ExeName()) == program) // taken over already; the next start runs it
        return false;
    const QString why = whyNotSigned(stored, program, row.value("ASSINATURA").toByteArray());
    if (!why.isEmpty())
        return refuse(Format("A versão %s não foi instalada: %s", version, why));
    try {
        return takeOver(stored, program, row.value("ASSINATURA").toByteArray());
    } catch (const Exception& error) {
        return refuse(Format("A versão %s não foi instalada: %s", version, error.Message()));
    }
}

bool TKQUpdateExe::takeOver(const TFileVersionNumber& version, const QByteArray& program,
                            const QByteArray& signature) const
{
    // Two programs started together would both find the old one, and the second would keep the first one's new
    // program as its backup: one workstation of the folder at a time, which looks again once it is its turn.
    const QString exeName = Program::ExeName();
    const FolderLock lock(QFileInfo(exeName).absolutePath());
    if (contentsOf(exeName) == program)
        return false;
    ReplaceFile(exeName, program, BackupFile());
    // So that this workstation can store the program in turn, once it runs it where the database has lost it.
    try {
        WriteFileWhole(SignatureFile(), signature,
                       QFile::permissions(exeName) &
                           ~(QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
    } catch (const Exception& error) {
        refuse(Format("A versão %s foi instalada sem a sua assinatura: %s", FormatVersion(version), error.Message()));
    }
    return true;
}

QString TKQUpdateExe::whyNotSigned(const TFileVersionNumber& version, const QByteArray& program,
                                   const QByteArray& signature) const
{
    const QString key = InstallationSettings::read("Atualizacao", "ChavePublica");
    if (key.isEmpty())
        return Format("falta a chave pública (ChavePublica de [Atualizacao] em %s)", InstallationSettings::fileName());
    const auto publicKey = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!publicKey || publicKey.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        return "a chave pública de [Atualizacao] é inválida";
    if (sodium_init() < 0)
        throw Exception("Não foi possível iniciar a biblioteca de criptografia");

    const QString refused = "a assinatura do programa não confere";
    const ModuleProgram* module = ModuleProgramOf(int(sistema_));
    if (!module || signature.size() != crypto_sign_BYTES)
        return refused;
    crypto_sign_state message;
    BeginSignedProgram(message, *module, {version.Major, version.Minor, version.Release, version.Build});
    crypto_sign_update(&message, reinterpret_cast<const unsigned char*>(program.constData()), quint64(program.size()));
    const bool holds =
        crypto_sign_final_verify(&message, reinterpret_cast<const unsigned char*>(signature.constData()),
                                 reinterpret_cast<const unsigned char*>(publicKey.decoded.constData())) == 0;
    return holds ? QString() : refused;
}

QString TKQUpdateExe::tooLarge(qint64 size) const
{
    return Format("o programa tem %d bytes, mais que os %d aceitos", size, LargestProgram);
}

bool TKQUpdateExe::refuse(const QString& why) const
{
    if (OnRefused)
        OnRefused(EKQUpdateExe(why));
    return false;
}

TFileVersionNumber TKQUpdateExe::VersionMyApplication()
{
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return {version.segmentAt(0), version.segmentAt(1), version.segmentAt(2), version.segmentAt(3)};
}

TFileVersionNumber TKQUpdateExe::VersionOnDB() const
{
    return versionOf(TSQLConnection::main().query(StoredVersion, {int(sistema_)}).first());
}

QString TKQUpdateExe::FormatVersion(const TFileVersionNumber& version)
{
    return Format("%d.%d.%d.%d", version.Major, version.Minor, version.Release, version.Build);
}

QString TKQUpdateExe::SignatureFile()
{
    return Program::withExtension(".sig");
}

QString TKQUpdateExe::BackupFile()
{
    return Program::ExeName() + ".bak";
}

} // namespace kq
