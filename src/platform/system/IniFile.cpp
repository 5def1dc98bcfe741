#include "platform/system/IniFile.h"

#include "platform/core/Errors.h"

namespace kq {

IniFile::IniFile(const QString& fileName) : settings_(fileName, QSettings::IniFormat)
{
    check();
}

QStringList IniFile::keys(const QString& section) const
{
    settings_.beginGroup(section);
    const QStringList names = settings_.childKeys();
    settings_.endGroup();
    return names;
}

QString IniFile::read(const QString& section, const QString& key) const
{
    // Qt takes a hand-written value with commas for a list.
    return settings_.value(section + '/' + key).toStringList().join(',');
}

void IniFile::write(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    for (const auto& [key, value] : entries)
        settings_.setValue(section + '/' + key, value);
    settings_.sync();
    check();
}

void IniFile::remove(const QString& section, const QString& key)
{
    settings_.remove(section + '/' + key);
}

void IniFile::check() const
{
    if (settings_.status() != QSettings::NoError)
        throw Exception("Não foi possível acessar o arquivo " + settings_.fileName());
}

} // namespace kq
