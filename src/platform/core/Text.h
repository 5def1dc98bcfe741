#pragma once

#include <QString>

namespace kq {

/// Changes a to z only.
QString UpperCase(QString text);
/// Changes A to Z only.
QString LowerCase(QString text);
/// Changes accented letters too, one character for one: ß stays.
QString AnsiUpperCase(QString text);

/// The form in which names of tables, columns and components are compared: trimmed, a to z in upper case.
inline QString TrimUpper(const QString& text)
{
    return UpperCase(text.trimmed());
}

inline bool IsBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

inline bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Ends the path with the delimiter that it already uses, or with a backslash when it has none.
QString WithPathDelimiter(const QString& path);

/// Throws EConvertError for a character that the code page lacks.
QByteArray ToWin1252(QStringView text);
QString FromWin1252(QByteArrayView bytes);

} // namespace kq
