#pragma once

#include <QString>

namespace kq {

/// Where one database is.
struct TDatabaseParams {
    QString Host; ///< Empty: the file is opened by the embedded engine.
    int Port = 0;
    QString DatabaseFile;
    QString UserName;
    QString Password;
    QString ServerCharSet;
    quint8 ClientVersion = 0; ///< 0 not configured, 1 "fbclient15.dll", 2 "fbclient25.dll".

    /// "host/port:path", or the bare path without a host.
    QString location() const;
};

/// The installation's locations and secrets: "kqinstalacao.ini" beside the program, which only its owner may read.
class InstallationSettings {
public:
    static QString fileName();
    static QString read(const QString& section, const QString& key);
    static void write(const QString& section, const QList<std::pair<QString, QString>>& entries);
};

/// The installation's three databases: the sections [Principal], [SUS] and [CIH] of the settings, whose keys are the
/// members of TDatabaseParams.
class TKQCprInfo {
public:
    static TDatabaseParams getDatabaseKQSoftware() { return read("Principal"); }
    static TDatabaseParams getDatabaseSUS() { return read("SUS"); }
    static TDatabaseParams getDatabaseCIH() { return read("CIH"); }

    static TDatabaseParams read(const QString& section);
    static void write(const QString& section, const TDatabaseParams& database);
};

/// The support user's password and workstation: the keys Senha and Estacao of [Suporte]. Neither has a default.
class TKQPassword {
public:
    static QString GetPassword() { return InstallationSettings::read("Suporte", "Senha"); }
    /// Twelve hexadecimal digits.
    static QString GetWorkstation() { return InstallationSettings::read("Suporte", "Estacao"); }
};

} // namespace kq
