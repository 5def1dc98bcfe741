#pragma once

#include "components/Modules.h"

#include <compare>

namespace kq {

struct TFileVersionNumber {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;

    auto operator<=>(const TFileVersionNumber&) const = default;
};

/// Keeps, in the main database, the newest version of each module that anyone has run. Only the number travels:
/// programs are installed by the hospital's administrator, never taken from the database and run.
class TKQUpdateExe {
public:
    TKQSystemas Sistema() const { return sistema_; }
    void SetSistema(TKQSystemas sistema) { sistema_ = sistema; }

    /// Stores the running version when it is newer, which tells the other workstations by a database event.
    void SaveMyAppInDB() const;
    /// True when a newer version than the running one is stored.
    bool LoadAppOfDB() const { return VersionOnDB() > VersionMyApplication(); }

    /// What the program gave to QCoreApplication::setApplicationVersion; zeros when it gave nothing.
    static TFileVersionNumber VersionMyApplication();
    TFileVersionNumber VersionOnDB() const;
    static QString FormatVersion(const TFileVersionNumber& version);

private:
    TKQSystemas sistema_ = TKQSystemas::kqsEstoque;
};

} // namespace kq
