#pragma once

#include "components/Modules.h"
#include "platform/core/Errors.h"

#include <compare>
#include <functional>
#include <optional>

namespace kq {

struct ModuleProgram;

struct TFileVersionNumber {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;

    auto operator<=>(const TFileVersionNumber&) const = default;
};

/// Why a program was not stored or not taken over.
class EKQUpdateExe : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return "EKQUpdateExe"; }
};

/// Keeps, in the main database (VERSAO_SISTEMA), the newest version of each module that anyone has run, with the
/// program itself when it came signed, and gives that program to the workstations that run an older one.
///
/// The vendor signs each program with a private key of its own (tools/kqassinatura), which goes nowhere near the
/// database or the workstations; the signature lies beside the program, named like it with the extension ".sig", and
/// covers the module's name and the version with the program (components/internal/SignedProgram.h). Each
/// installation trusts the public key of its settings, ChavePublica of [Atualizacao] in "kqinstalacao.ini": a program
/// is stored and written only when its Ed25519 signature holds for that key, that module and that version. A program
/// taken over gets a ".versao" file beside it, which names its version; it counts only while the signature beside the
/// program holds for that version. Nothing here ever runs a program; the workstation runs it when it next starts.
class TKQUpdateExe {
public:
    TKQSystemas Sistema() const { return sistema_; }
    void SetSistema(TKQSystemas sistema) { sistema_ = sistema; }

    /// Told why a program was not stored or not taken over, or taken over without its signature. Nothing is told
    /// without it.
    std::function<void(const EKQUpdateExe& why)> OnRefused;

    /// The largest program taken from the database; a larger one is not even read.
    qint64 LargestProgram = 256 * 1024 * 1024;
    /// How long a take-over waits for another one in the same folder; past it, the take-over is put off.
    int LockWaitSeconds = 10;

    /// When the running version is newer than the stored one, stores it, which tells the other workstations by a
    /// database event. The program and its signature go with it when the signature holds; else the version goes alone.
    /// A stored version without its program gets the program from the first workstation of that version whose
    /// signature holds.
    void SaveMyAppInDB() const;
    /// When the stored program is newer than the running one and than the one in the folder, and its signature holds,
    /// writes it over the running program's file, keeping the former one beside it as ".bak", and its signature and
    /// version file beside it. Anything else leaves the folder untouched. Answers whether the folder now holds the
    /// stored version, written now or before, which the next start runs. Workstations that share the folder take it
    /// over one at a time.
    bool LoadAppOfDB() const;

    /// What the program gave to QCoreApplication::setApplicationVersion; zeros when it gave nothing.
    static TFileVersionNumber VersionMyApplication();
    TFileVersionNumber VersionOnDB() const;
    static QString FormatVersion(const TFileVersionNumber& version);

    /// The running program's signature file and version file, and the name its former version keeps after it was
    /// replaced.
    static QString SignatureFile();
    static QString VersionFile();
    static QString BackupFile();

private:
    bool refuse(const QString& why) const;
    bool takeOver(const TFileVersionNumber& version) const;
    /// The module's program as the signatures name it, and the key they are checked with; throws EKQUpdateExe.
    const ModuleProgram& signedModule() const;
    static QByteArray trustedKey();
    /// The version of the program in the folder that the signature beside it proves: `stored` or the one its version
    /// file names. None when neither holds, as for a program put there by hand.
    std::optional<TFileVersionNumber> folderVersion(const TFileVersionNumber& stored, const QByteArray& key) const;
    bool folderHolds(const TFileVersionNumber& version, const QByteArray& key) const;
    /// What a take-over does when the folder holds `folder` already, newer than the running program.
    bool alreadyThere(const TFileVersionNumber& stored, const TFileVersionNumber& folder) const;
    QString tooLarge(qint64 size) const;
    void store(const TFileVersionNumber& version, const QVariant& program, const QVariant& signature) const;

    TKQSystemas sistema_ = TKQSystemas::kqsEstoque;
};

} // namespace kq
