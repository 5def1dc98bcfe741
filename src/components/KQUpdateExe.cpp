#include "components/KQUpdateExe.h"

#include "components/Installation.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QVersionNumber>

#include <sodium.h>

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

bool signedBy(const QByteArray& program, const QByteArray& signature, const QByteArray& publicKey)
{
    if (sodium_init() < 0)
        throw Exception("Não foi possível iniciar a biblioteca de criptografia");
    return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
           crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(program.constData()),
                                       quint64(program.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

} // namespace

void TKQUpdateExe::SaveMyAppInDB() const
{
    const TFileVersionNumber mine = VersionMyApplication();
    if (mine <= VersionOnDB())
        return;
    const std::optional<QByteArray> signature = contentsOf(SignatureFile());
    const std::optional<QByteArray> program = signature ? contentsOf(Program::ExeName()) : std::nullopt;
    if (program) {
        store(mine, *program, *signature);
        return;
    }
    store(mine, {}, {});
    refuse(Format("A versão %s foi registrada sem o programa: não foi possível ler %s", FormatVersion(mine),
                  signature ? Program::ExeName() : SignatureFile()));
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
    if (VersionOnDB() <= VersionMyApplication()) // the usual answer, without reading a program
        return false;
    // Read again, with the program, so that the version and the program are of one row.
    const Row row =
        TSQLConnection::main()
            .query("SELECT NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, PROGRAMA, ASSINATURA FROM VERSAO_SISTEMA"
                   " WHERE CD_SISTEMA = ?",
                   {int(sistema_)})
            .first();
    if (versionOf(row) <= VersionMyApplication())
        return false;
    const QString version = FormatVersion(versionOf(row));
    const QByteArray program = row.value("PROGRAMA").toByteArray();
    if (row.isNull("PROGRAMA"))
        return refuse(Format("A versão %s está registrada sem o programa", version));
    if (contentsOf(Program::ExeName()) == program) // taken over already; the next start runs it
        return false;

    const QString key = InstallationSettings::read("Atualizacao", "ChavePublica");
    if (key.isEmpty())
        return refuse(Format("A versão %s não foi instalada: falta a chave pública (ChavePublica de [Atualizacao] em "
                             "%s)",
                             version, InstallationSettings::fileName()));
    const auto publicKey = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!publicKey || publicKey.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        return refuse(Format("A versão %s não foi instalada: a chave pública de [Atualizacao] é inválida", version));
    if (!signedBy(program, row.value("ASSINATURA").toByteArray(), publicKey.decoded))
        return refuse(Format("A versão %s não foi instalada: a assinatura do programa não confere", version));

    try {
        ReplaceFile(Program::ExeName(), program, BackupFile());
    } catch (const Exception& error) {
        return refuse(Format("A versão %s não foi instalada: %s", version, error.Message()));
    }
    return true;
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
