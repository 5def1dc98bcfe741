/*
 * Converts letter case, path endings and Windows-1252 bytes. The case functions change their own
 * copy of the text and keep its length. ToWin1252 and FromWin1252 share one table in which a
 * character's position is its byte less 0x80, so bytes that are read and written again come out
 * the same.
 */
#include "platform/core/Text.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace kq {
namespace {

/// Bytes 0x80 to 0x9F, the only ones in which Windows-1252 differs from Latin-1.
constexpr QStringView Win1252Extras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

bool isExtraByte(char16_t code)
{
    return code >= 0x80 && code <= 0x9F;
}

} // namespace

QString UpperCase(QString text)
{
    for (QChar& c : text)
        if (c >= 'a' && c <= 'z')
            c = c.toUpper();
    return text;
}

QString LowerCase(QString text)
{
    for (QChar& c : text)
        if (c >= 'A' && c <= 'Z')
            c = c.toLower();
    return text;
}

QString AnsiUpperCase(QString text)
{
    for (QChar& c : text)
        if (c != u'µ') // its capital is Greek, which the databases cannot store
            c = c.toUpper();
    return text;
}

QString WithPathDelimiter(const QString& path)
{
    if (path.endsWith('/') || path.endsWith('\\'))
        return path;
    // With no delimiter both searches give -1 and the backslash wins; in a mixed path the last
    // delimiter decides.
    return path + (path.lastIndexOf('/') > path.lastIndexOf('\\') ? '/' : '\\');
}

QByteArray ToWin1252(QStringView text)
{
    // One byte per UTF-16 unit is enough, because a character that takes two units is refused
    // below.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // Codes 0x80 to 0x9F fit a byte but must still pass through the table: U+0081 is found
        // there and kept, while U+0080 is not and throws, its byte being taken by the euro sign.
        if (code <= 0xFF && !isExtraByte(code))
            out[i] = char(code);
        else if (const qsizetype extra = Win1252Extras.indexOf(text[i]); extra >= 0)
            out[i] = char(0x80 + extra);
        else
            throw EConvertError(Format("O caractere '%s' não pode ser gravado no banco de dados (WIN1252)",
                                       text.mid(i, text[i].isHighSurrogate() ? 2 : 1).toString()));
    }
    return bytes;
}

QString FromWin1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (const auto code = uchar(bytes[i]); isExtraByte(code))
            text[i] = Win1252Extras[code - 0x80];
    return text;
}

} // namespace kq
