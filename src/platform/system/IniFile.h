#pragma once

#include <QSettings>

namespace kq {

/// An ini file of texts. A file that does not exist is empty; one that cannot be read or written throws Exception.
class IniFile {
public:
    explicit IniFile(const QString& fileName);

    QStringList keys(const QString& section) const;
    QString read(const QString& section, const QString& key) const;
    /// Writes the entries in this order, at once.
    void write(const QString& section, const QList<std::pair<QString, QString>>& entries);
    void remove(const QString& section, const QString& key);

private:
    void check() const;

    mutable QSettings settings_;
};

} // namespace kq
