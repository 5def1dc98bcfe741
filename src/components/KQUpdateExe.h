#pragma once

#include "components/Modules.h"
#include "platform/core/Errors.h"

#include <compare>
#include <functional>

namespace kq {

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
/// is stored and written only when its Ed25519 signature holds for that key, that module and that version. Nothing
/// here ever runs it; the workstation runs it when it next starts.
class TKQUpdateExe {
public:
    TKQSystemas Sistema() const { return sistema_; }
    void SetSistema(TKQSystemas sistema) { sistema_ = sistema; }

    /// Told why a program was not stored or not taken over, or taken over without its signature. Nothing is told
    /// without it.
    std::function<void(const EKQUpdateExe& why)> OnRefused;

    /// The largest program taken from the database; a larger one is not even read.
    qint64 LargestProgram = 256 * 1024 * 1024;

    /// When the running version is newer than the stored one, stores it, which tells the other workstations by a
    /// database event. The program and its signature go with it when the signature holds; else the version goes alone.
    void SaveMyAppInDB() const;
    /// When a newer program is stored and its signature holds, writes it over the running program's file, keeping the
    /// former one beside it as ".bak", and its signature beside it. Answers whether it did. Anything else leaves the
    /// running program untouched. Workstations that share the program's folder take it over one at a time.
    bool LoadAppOfDB() const;

    /// What the program gave to QCoreApplication::setApplicationVersion; zeros when it gave nothing.
    static TFileVersionNumber VersionMyApplication();
    TFileVersionNumber VersionOnDB() const;
    static QString FormatVersion(const TFileVersionNumber& version);

    /// The running program's signature file and the name its former version keeps after it was replaced.
    static QString SignatureFile();
    static QString BackupFile();

private:
    bool refuse(const QString& why) const;
    /// Why that signature is not the vendor's for that program of this module and version; empty when it is.
    QString whyNotSigned(const TFileVersionNumber& version, const QByteArray& program,
                         const QByteArray& signature) const;
    bool takeOver(const TFileVersionNumber& version, const QByteArray& program, const QByteArray& signature) const;
    QString tooLarge(qint64 size) const;
    void store(const TFileVersionNumber& version, const QVariant& program, const QVariant& signature) const;

    TKQSystemas sistema_ = TKQSystemas::kqsEstoque;
};

} // namespace kq
