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
/// The same with what a take-over or a store must know of the program, which neither reads it.
constexpr char StoredVersionAndSize[] =
    "SELECT NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, OCTET_LENGTH(PROGRAMA) AS TAMANHO FROM VERSAO_SISTEMA"
    " WHERE CD_SISTEMA = ?";
/// A workstation that finds the row inserted by another one meanwhile looks again at what that one stored.
constexpr int StoringAttempts = 3;
constexpr qint64 FilePiece = 1 << 20;
/// Far more than a signature, which is then refused for its size rather than unread.
constexpr qint64 LargestSignatureFile = 4096;

TFileVersionNumber versionOf(const Row& row)
{
    return {row.integer("NR_MAJOR"), row.integer("NR_MINOR"), row.integer("NR_RELEASE"), row.integer("NR_BUILD")};
}

/// The file's contents, when it can be read whole, into the memory there is, and holds at most `largest` bytes.
std::optional<QByteArray> contentsOf(const QString& fileName, qint64 largest = -1)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly) || (largest >= 0 && file.size() > largest))
        return std::nullopt;
    try {
        QByteArray contents = file.readAll();
        return file.error() == QFile::NoError ? std::optional(contents) : std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

const unsigned char* bytesOf(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// The message that the vendor signs for a program of one module and version, taken in as the program's bytes come.
class SignedMessage {
public:
    SignedMessage(const ModuleProgram& module, const TFileVersionNumber& version)
    {
        BeginSignedProgram(state_, module, {version.Major, version.Minor, version.Release, version.Build});
    }

    void add(QByteArrayView bytes) { crypto_sign_update(&state_, bytesOf(bytes), quint64(bytes.size())); }
    /// Ends the message: nothing may be added afterwards.
    bool isSignedBy(const QByteArray& publicKey, const QByteArray& signature)
    {
        return signature.size() == crypto_sign_BYTES &&
               crypto_sign_final_verify(&state_, bytesOf(signature), bytesOf(publicKey)) == 0;
    }

private:
    crypto_sign_state state_;
};

/// The stored program as the database gives it: into one buffer of its size, and into the signed message at once.
class ProgramReading : public BlobReader {
public:
    ProgramReading(const ModuleProgram& module, const TFileVersionNumber& version, qint64 largest)
        : message(module, version), largest_(largest)
    {
    }

    void begin(int, qint64 size) override
    {
        if (size <= largest_)
            program.reserve(qsizetype(size)); // a failure here is a refusal, not the end of the login
    }
    void take(QByteArrayView piece) override
    {
        if (program.size() + piece.size() > largest_)
            throw EKQUpdateExe(Format("o programa passa dos %d bytes aceitos", largest_));
        program.append(piece);
        message.add(piece);
    }

    QByteArray program;
    SignedMessage message;

private:
    qint64 largest_;
};

/// Whether the file holds exactly those bytes, read a piece at a time.
bool holdsExactly(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly) || file.size() != contents.size())
        return false;
    for (qint64 at = 0; at < contents.size();) {
        const QByteArray piece = file.read(FilePiece);
        if (piece.isEmpty() ||
            QByteArrayView(contents).sliced(at, std::min(piece.size(), contents.size() - at)) != piece)
            return false;
        at += piece.size();
    }
    return true;
}

} // namespace

void TKQUpdateExe::SaveMyAppInDB() const
{
    const TFileVersionNumber mine = VersionMyApplication();
    const Row row = TSQLConnection::main().query(StoredVersionAndSize, {int(sistema_)}).first();
    const TFileVersionNumber stored = versionOf(row);
    // An equal version without its program takes this one's, should it hold: the others wait for it, and its first
    // storer had none.
    const bool completes = row && stored == mine && row.isNull("TAMANHO");
    if (mine < stored || (mine == stored && !completes))
        return;
    // Every workstation would refuse a pair that does not hold, and one that holds could not be stored until the next
    // version: the version goes alone then.
    const std::optional<QByteArray> signature = contentsOf(SignatureFile(), LargestSignatureFile);
    const qint64 size = QFileInfo(Program::ExeName()).size();
    const std::optional<QByteArray> program =
        signature && size <= LargestProgram ? contentsOf(Program::ExeName(), LargestProgram) : std::nullopt;
    QString why;
    if (signature && size > LargestProgram)
        why = tooLarge(size);
    else if (!program)
        why = "não foi possível ler " + (signature ? Program::ExeName() : SignatureFile());
    else
        try {
            SignedMessage message(signedModule(), mine);
            message.add(*program);
            if (!message.isSignedBy(trustedKey(), *signature))
                why = "a assinatura do programa não confere";
        } catch (const EKQUpdateExe& refused) {
            why = refused.Message();
        }
    if (why.isEmpty())
        store(mine, *program, *signature);
    else if (!completes) {
        store(mine, {}, {});
        refuse(Format("A versão %s foi registrada sem o programa: %s", FormatVersion(mine), why));
    }
}

void TKQUpdateExe::store(const TFileVersionNumber& version, const QVariant& program, const QVariant& signature) const
{
    TSQLConnection& database = TSQLConnection::main();
    const Args values = {version.Major, version.Minor, version.Release, version.Build,
                         program,       signature,     int(sistema_)};
    for (int attempt = 1;; ++attempt) {
        try {
            // The row is locked before it is compared, so that only a newer program replaces it, and all at once;
            // the same version only gains the program that it lacks.
            UnitOfWork work(database);
            const Row stored = database.query(QString(StoredVersionAndSize) + " WITH LOCK", {int(sistema_)}).first();
            if (stored && (versionOf(stored) > version ||
                           (versionOf(stored) == version && (program.isNull() || !stored.isNull("TAMANHO")))))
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
    const Row row = TSQLConnection::main().query(StoredVersionAndSize, {int(sistema_)}).first();
    const TFileVersionNumber stored = versionOf(row);
    if (stored <= mine) // the usual answer, without reading a program
        return false;
    const QString version = FormatVersion(stored);
    if (row.isNull("TAMANHO"))
        return refuse(Format("A versão %s está registrada sem o programa", version));
    try {
        if (row.int64("TAMANHO") > LargestProgram)
            throw EKQUpdateExe(tooLarge(row.int64("TAMANHO")));
        return takeOver(stored);
    } catch (const std::bad_alloc&) {
        return refuse(Format("A versão %s não foi instalada: não há memória para ler os seus %d bytes", version,
                             row.int64("TAMANHO")));
    } catch (const EDatabaseError&) {
        throw; // as for any other read of the login
    } catch (const Exception& error) {
        return refuse(Format("A versão %s não foi instalada: %s", version, error.Message()));
    }
}

bool TKQUpdateExe::takeOver(const TFileVersionNumber& version) const
{
    const ModuleProgram& module = signedModule();
    const QByteArray key = trustedKey();
    // The folder may hold this version already, or a newer one that a workstation sharing it took over, which a
    // stored version put back must not undo.
    if (const auto folder = folderVersion(version, key); folder && *folder >= version)
        return alreadyThere(version, *folder);

    // Read with its signature from the row of that version; a program above the bound is not even read.
    ProgramReading reading(module, version, LargestProgram);
    const Row row =
        TSQLConnection::main()
            .query("SELECT IIF(OCTET_LENGTH(ASSINATURA) = ?, CAST(ASSINATURA AS VARCHAR(64) CHARACTER SET OCTETS),"
                   " NULL) AS ASSINATURA, IIF(OCTET_LENGTH(PROGRAMA) <= ?, PROGRAMA, NULL) AS PROGRAMA"
                   " FROM VERSAO_SISTEMA WHERE CD_SISTEMA = ? AND NR_MAJOR = ? AND NR_MINOR = ? AND NR_RELEASE = ?"
                   " AND NR_BUILD = ?",
                   {int(crypto_sign_BYTES), LargestProgram, int(sistema_), version.Major, version.Minor,
                    version.Release, version.Build},
                   reading)
            .first();
    if (!row) // replaced meanwhile, by a version whose own event follows
        return false;
    if (row.isNull("PROGRAMA"))
        throw EKQUpdateExe("o programa deixou de estar registrado com ela");
    const QByteArray signature = row.value("ASSINATURA").toByteArray();
    if (!reading.message.isSignedBy(key, signature))
        throw EKQUpdateExe("a assinatura do programa não confere");

    // Two programs started together would both find the old one, and the second would keep the first one's new
    // program as its backup: one workstation of the folder at a time, which looks again once it is its turn.
    const QString exeName = Program::ExeName();
    const FolderLock lock(QFileInfo(exeName).absolutePath(), std::chrono::seconds(LockWaitSeconds));
    if (!lock.held())
        return refuse(Format("A instalação da versão %s ficou para depois: %s está bloqueado por outro processo há "
                             "mais de %d %s",
                             FormatVersion(version), lock.fileName(), LockWaitSeconds,
                             LockWaitSeconds == 1 ? "segundo" : "segundos"));
    if (const auto folder = folderVersion(version, key); folder && *folder >= version)
        return alreadyThere(version, *folder);
    if (holdsExactly(exeName, reading.program)) // taken over, but its signature could not be written beside it
        return true;
    ReplaceFile(exeName, reading.program, BackupFile());
    // So that this workstation can store the program in turn, once it runs it where the database has lost it, and
    // that the folder tells what version it holds.
    const QFile::Permissions mode =
        QFile::permissions(exeName) & ~(QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
    try {
        WriteFileWhole(SignatureFile(), signature, mode);
        WriteFileWhole(VersionFile(), FormatVersion(version).toLatin1() + "\n", mode);
    } catch (const Exception& error) {
        refuse(Format("A versão %s foi instalada sem a sua assinatura: %s", FormatVersion(version), error.Message()));
    }
    return true;
}

bool TKQUpdateExe::alreadyThere(const TFileVersionNumber& stored, const TFileVersionNumber& folder) const
{
    if (folder == stored)
        return true;
    return refuse(Format("A versão %s não foi instalada: o programa da pasta já é da versão %s", FormatVersion(stored),
                         FormatVersion(folder)));
}

std::optional<TFileVersionNumber> TKQUpdateExe::folderVersion(const TFileVersionNumber& stored,
                                                              const QByteArray& key) const
{
    std::optional<TFileVersionNumber> noted;
    if (const auto text = contentsOf(VersionFile(), 64)) {
        const QVersionNumber number = QVersionNumber::fromString(QString::fromLatin1(*text).trimmed());
        if (number.segmentCount() == 4)
            noted =
                TFileVersionNumber{number.segmentAt(0), number.segmentAt(1), number.segmentAt(2), number.segmentAt(3)};
    }
    // The newer first: a program is of one version only.
    if (noted && *noted > stored && folderHolds(*noted, key))
        return noted;
    if (folderHolds(stored, key))
        return stored;
    if (noted && *noted < stored && folderHolds(*noted, key))
        return noted;
    return std::nullopt;
}

bool TKQUpdateExe::folderHolds(const TFileVersionNumber& version, const QByteArray& key) const
{
    const std::optional<QByteArray> signature = contentsOf(SignatureFile(), LargestSignatureFile);
    QFile program(Program::ExeName());
    if (!signature || !program.open(QFile::ReadOnly))
        return false;
    SignedMessage message(signedModule(), version);
    while (!program.atEnd()) {
        const QByteArray piece = program.read(FilePiece);
        if (piece.isEmpty())
            return false;
        message.add(piece);
    }
    return message.isSignedBy(key, *signature);
}

const ModuleProgram& TKQUpdateExe::signedModule() const
{
    const ModuleProgram* module = ModuleProgramOf(int(sistema_));
    if (!module)
        throw EKQUpdateExe("a assinatura do programa não confere");
    return *module;
}

QByteArray TKQUpdateExe::trustedKey()
{
    const QString key = InstallationSettings::read("Atualizacao", "ChavePublica");
    if (key.isEmpty())
        throw EKQUpdateExe(
            Format("falta a chave pública (ChavePublica de [Atualizacao] em %s)", InstallationSettings::fileName()));
    const auto publicKey = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!publicKey || publicKey.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        throw EKQUpdateExe("a chave pública de [Atualizacao] é inválida");
    if (sodium_init() < 0)
        throw Exception("Não foi possível iniciar a biblioteca de criptografia");
    return publicKey.decoded;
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

QString TKQUpdateExe::VersionFile()
{
    return Program::withExtension(".versao");
}

QString TKQUpdateExe::BackupFile()
{
    return Program::ExeName() + ".bak";
}

} // namespace kq
