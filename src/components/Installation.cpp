/*
 * Keeps the database locations and passwords in an INI file beside the program, one section per
 * database, and builds connection strings from them. Reading and writing both go through
 * InstallationSettings, which narrows the file's permissions before it touches the contents.
 */
#include "components/Installation.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/system/IniFile.h"
#include "platform/system/Program.h"

#include <QFile>

namespace kq {
namespace {

constexpr int FirebirdPort = 3050;
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

/// A file made by hand usually comes readable by all.
void keepPrivate(const QString& fileName)
{
    // One read or write bit for group or others is enough to reset the file to its owner's access.
    if (QFile::permissions(fileName) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
        QFile::setPermissions(fileName, OwnerOnly);
}

} // namespace

// Host "srv", port 0 and file "/d/a.fdb" give "srv/3050:/d/a.fdb"; with an empty host the port is
// ignored.
QString TDatabaseParams::location() const
{
    // A port that was never configured is Firebird's own, not port 0, which nothing listens on.
    return Host.isEmpty() ? DatabaseFile : Format("%s/%d:%s", Host, Port == 0 ? FirebirdPort : Port, DatabaseFile);
}

QString InstallationSettings::fileName()
{
    return Program::fileBeside("kqinstalacao.ini");
}

QString InstallationSettings::read(const QString& section, const QString& key)
{
    keepPrivate(fileName());
    return IniFile(fileName()).read(section, key);
}

void InstallationSettings::write(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    // Private before any secret is in it.
    if (!QFile(fileName()).open(QFile::Append, OwnerOnly))
        throw Exception("Não foi possível gravar o arquivo " + fileName());
    // The permissions given to open() apply only when it creates the file, so one that already
    // existed is narrowed here. Append mode leaves its present entries in place.
    keepPrivate(fileName());
    IniFile(fileName()).write(section, entries);
}

TDatabaseParams TKQCprInfo::read(const QString& section)
{
    const auto setting = [&](const char* key) { return InstallationSettings::read(section, key); };
    // A missing or non-numeric Port becomes 0, which location() turns into Firebird's port.
    return {.Host = setting("Host"),
            .Port = setting("Port").toInt(),
            .DatabaseFile = setting("DatabaseFile"),
            .UserName = setting("UserName"),
            .Password = setting("Password"),
            .ServerCharSet = setting("ServerCharSet"),
            .ClientVersion = quint8(setting("ClientVersion").toUInt())};
}

void TKQCprInfo::write(const QString& section, const TDatabaseParams& database)
{
    // These keys must stay the same as those in read(), or a saved value would come back empty.
    InstallationSettings::write(section, {{"Host", database.Host},
                                          {"Port", QString::number(database.Port)},
                                          {"DatabaseFile", database.DatabaseFile},
                                          {"UserName", database.UserName},
                                          {"Password", database.Password},
                                          {"ServerCharSet", database.ServerCharSet},
                                          {"ClientVersion", QString::number(database.ClientVersion)}});
}

} // namespace kq
