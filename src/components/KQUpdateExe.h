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
/// database or the workstations; the signature lies beside the program, named like it with the extension ".sig".
/// Each installation trusts the public key of its settings, ChavePublica of [Atualizacao] in "kqinstalacao.ini": a
/// program is written only when its Ed25519 signature holds for that key. Nothing here ever runs it; the workstation
/// runs it when it next starts.
class TKQUpdateExe {
public:
    TKQSystemas Sistema() const { return sistema_; }
    void SetSistema(TKQSystemas sistema) { sistema_ = sistema; }

    /// Told why a program was not stored or not taken over. Nothing is told without it.
    std::function<void(const EKQUpdateExe& why)> OnRefused;

    /// When the running version is newer than the stored one, stores it, which tells the other workstations by a
    /// database event. The program and its signature go with it; without a signature the version goes alone.
    void SaveMyAppInDB() const;
    /// When a newer program is stored and its signature holds, writes it over the running program's file, keeping the
    /// former one beside it as ".bak". Answers whether it did. Anything else leaves the running program untouched.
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
    void store(const TFileVersionNumber& version, const QVariant& program, const QVariant& signature) const;

    TKQSystemas sistema_ = TKQSystemas::kqsEstoque;
};

} // namespace kq
