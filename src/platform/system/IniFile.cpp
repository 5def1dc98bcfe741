#include "platform/system/IniFile.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace kq {
namespace {

/// Empty for a comment or a line that is no entry.
QString keyOf(const QString& line)
{
    const QString key = line.left(std::max<qsizetype>(line.indexOf('='), 0)).trimmed();
    return key.startsWith(';') || key.startsWith('#') ? QString() : key;
}

} // namespace

IniFile::IniFile(const QString& fileName) : fileName_(fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return;
    if (!file.open(QFile::ReadOnly))
        throw Exception("Não foi possível ler o arquivo " + fileName);
    for (QTextStream text(&file); !text.atEnd();)
        lines_ << text.readLine();
}

std::pair<qsizetype, qsizetype> IniFile::linesOf(const QString& section) const
{
    const QString heading = '[' + section + ']';
    const auto found =
        std::ranges::find_if(lines_, [&](const QString& line) { return SameText(line.trimmed(), heading); });
    if (found == lines_.end())
        return {-1, -1};
    const qsizetype first = found - lines_.begin() + 1;
    qsizetype end = first;
    for (qsizetype i = first; i < lines_.size() && !lines_[i].trimmed().startsWith('['); ++i)
        if (!IsBlank(lines_[i]))
            end = i + 1;
    return {first, end};
}

qsizetype IniFile::lineOf(const QString& section, const QString& key) const
{
    for (auto [line, end] = linesOf(section); line < end; ++line)
        if (SameText(keyOf(lines_[line]), key))
            return line;
    return -1;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    for (auto [line, end] = linesOf(section); line < end; ++line)
        names << keyOf(lines_[line]);
    names.removeAll(QString());
    return names;
}

QString IniFile::read(const QString& section, const QString& key) const
{
    return lines_.value(lineOf(section, key)).section('=', 1).trimmed();
}

void IniFile::write(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    if (linesOf(section).first < 0)
        lines_ << QStringList(lines_.isEmpty() ? 0 : 1) << '[' + section + ']';
    for (const auto& [key, value] : entries) {
        if (value.contains('\n') || value.contains('\r'))
            throw Exception("O valor de " + key + " não pode ter mais de uma linha");
        if (const qsizetype line = lineOf(section, key); line >= 0)
            lines_[line] = key + '=' + value;
        else
            lines_.insert(linesOf(section).second, key + '=' + value);
    }

    QSaveFile file(fileName_);
    if (!file.open(QFile::WriteOnly | QFile::Text) || file.write((lines_.join('\n') + '\n').toUtf8()) < 0 ||
        !file.commit())
        throw Exception("Não foi possível gravar o arquivo " + fileName_);
}

} // namespace kq
