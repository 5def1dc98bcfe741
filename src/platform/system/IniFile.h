#pragma once

#include <QStringList>

namespace kq {

/// A plain ini file, in which names match in any case and a value is the rest of its line. A file that does not exist
/// is empty; one that cannot be read or written throws Exception.
///
/// Not QSettings, which sorts the keys, drops an administrator's comments and reads the backslashes, commas and
/// semicolons of a path or a password as syntax.
class IniFile {
public:
    explicit IniFile(const QString& fileName);

    QStringList keys(const QString& section) const;
    QString read(const QString& section, const QString& key) const;
    /// Saves at once. New keys are added in this order, and every other line stays as it is.
    void write(const QString& section, const QList<std::pair<QString, QString>>& entries);

private:
    /// The lines after the section's heading, up to its last one that is not blank; {-1, -1} without a heading.
    std::pair<qsizetype, qsizetype> linesOf(const QString& section) const;
    qsizetype lineOf(const QString& section, const QString& key) const;

    QString fileName_;
    QStringList lines_;
};

} // namespace kq
