/*
 * Finds and replaces parameter markers in SQL text, writes values as literals, and locates
 * keywords and table names. Searches run on a copy in which MaskSqlLiterals has blanked quoted
 * text and comments without changing the length, so a position found there also holds in the
 * original. Replacements are then made in the original, which keeps its literals and comments.
 */
#include "platform/db/SqlText.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"

#include <QRegularExpression>

namespace kq {
namespace {

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

qsizetype endOfName(const QString& text, qsizetype from)
{
    while (from < text.size() && isNameCharacter(text[from]))
        ++from;
    return from;
}

/// `replacement` answers a marker's new text, or nothing to leave it.
template <typename Replacement>
QString replaceMarkers(const QString& sql, const std::vector<SqlMarker>& markers, Replacement replacement)
{
    // Relies on markers in ascending order, as FindSqlMarkers gives them. A marker left alone does
    // not move `copied`, so its own text goes out with the next piece.
    QString result;
    qsizetype copied = 0;
    for (const SqlMarker& marker : markers) {
        const std::optional<QString> text = replacement(marker);
        if (!text)
            continue;
        result += QStringView(sql).mid(copied, marker.position - copied);
        if (result.endsWith('-') && text->startsWith('-'))
            result += ' '; // two minus signs would open a comment
        result += *text;
        copied = marker.position + marker.length;
    }
    return result += QStringView(sql).mid(copied);
}

QString momentLiteral(const QVariant& value)
{
    const TDateTime moment = AsDateTime(value);
    if (value.typeId() == QMetaType::QTime)
        return QuotedStr(FormatDateTime("hh:nn:ss", moment));
    // Firebird reads dates with slashes month first. A moment at midnight equals its date part and
    // is written without a time.
    return QuotedStr(FormatDateTime(moment == moment.datePart() ? "mm/dd/yyyy" : "mm/dd/yyyy hh:nn:ss", moment));
}

} // namespace

QString QuotedStr(const QString& text)
{
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

QString SqlLiteral(const QVariant& value)
{
    switch (KindOf(value)) {
    case ValueKind::Null: return "NULL";
    case ValueKind::Integer: return QString::number(value.toLongLong());
    case ValueKind::Real: return FixedPoint(value.toDouble(), 6);
    case ValueKind::Moment: return momentLiteral(value);
    // The bytes 0A FF become x'0aff'.
    case ValueKind::Bytes: return "x'" + QString::fromLatin1(value.toByteArray().toHex()) + '\'';
    default: return QuotedStr(AsString(value));
    }
}

QString SqlWithValues(const QString& sql, const Args& values)
{
    const std::vector<SqlMarker> markers = FindSqlMarkers(sql);
    // Guards the unchecked `*next++` below. Values go by appearance, not by name: `a = :x or b =
    // :x` needs two.
    if (std::ssize(markers) != values.size())
        throw EDatabaseError(Format("O comando espera %d valores e recebeu %d", int(markers.size()), values.size()));
    auto next = values.begin();
    return replaceMarkers(sql, markers, [&](const SqlMarker&) { return SqlLiteral(*next++); });
}

QString SqlIdentifier(const QString& name)
{
    // One letter and up to 30 more characters, 31 in all; the anchors refuse anything around the
    // name.
    static const QRegularExpression identifier(R"(\A[A-Za-z][A-Za-z0-9_$]{0,30}\z)");
    const QString trimmed = name.trimmed();
    if (!identifier.match(trimmed).hasMatch())
        throw EDatabaseError(Format("'%s' não é um identificador válido no banco de dados", name));
    return trimmed;
}

QString MaskSqlLiterals(const QString& sql)
{
    QString masked = sql;
    const auto blank = [&](qsizetype from, qsizetype to) {
        std::fill(masked.begin() + from, masked.begin() + to, QChar(' '));
    };
    const auto find = [&](QStringView closer, qsizetype from) {
        const qsizetype at = sql.indexOf(closer, from);
        // An unclosed quote or comment runs to the end of the text.
        return at < 0 ? sql.size() : at;
    };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == '\'' || c == '"') { // a doubled quote simply closes and reopens
            const qsizetype close = find(QStringView(&c, 1), i + 1);
            blank(i + 1, close);
            i = close;
        } else if ((c == '-' && next == '-') || (c == '/' && next == '*')) {
            const qsizetype end = c == '-' ? find(u"\n", i) : std::min(find(u"*/", i + 2) + 2, sql.size());
            blank(i, end);
            i = end - 1;
        }
    }
    return masked;
}

std::vector<SqlMarker> FindSqlMarkers(const QString& sql)
{
    const QString masked = MaskSqlLiterals(sql);
    std::vector<SqlMarker> markers;
    for (qsizetype i = 0; i < masked.size(); ++i) {
        if (masked[i] == '?') {
            markers.push_back({i, 1, {}});
        } else if (masked[i] == ':') {
            const qsizetype end = endOfName(masked, i + 1);
            // A colon with no name after it is no marker. `:ID` at 10 gives position 10, length 3,
            // name "ID".
            if (end > i + 1)
                markers.push_back({i, end - i, masked.mid(i + 1, end - i - 1)});
        }
    }
    return markers;
}

QString FillSqlMarkers(const QString& sql, QHash<QString, QString> texts)
{
    return replaceMarkers(sql, FindSqlMarkers(sql), [&](const SqlMarker& marker) -> std::optional<QString> {
        if (marker.name.isEmpty() || !texts.contains(marker.name))
            return std::nullopt;
        // Taking the text out means only the first marker of a name is filled: with F = "x", `:F
        // and :F` becomes `x and :F`. The hash is this call's own copy.
        return texts.take(marker.name);
    });
}

QString WithPositionalMarkers(const QString& sql)
{
    return replaceMarkers(sql, FindSqlMarkers(sql), [](const SqlMarker&) { return QString("?"); });
}

qsizetype FindOuterKeyword(const QString& sql, const QString& keyword)
{
    const QString masked = MaskSqlLiterals(sql);
    int depth = 0;
    for (qsizetype i = 0; i < masked.size(); ++i) {
        // In `select extract(year from D) from T` the first "from" is at depth 1 and is passed
        // over.
        depth += (masked[i] == '(') - (masked[i] == ')');
        if (!isNameCharacter(masked[i]))
            continue;
        const qsizetype end = endOfName(masked, i);
        // `:from` is a parameter and `T.from` a column, not the keyword.
        const bool qualified = i > 0 && (masked[i - 1] == ':' || masked[i - 1] == '.');
        if (depth == 0 && !qualified && SameText(QStringView(masked).mid(i, end - i), keyword))
            return i;
        // Jumps over the whole word, so VALID_FROM never matches FROM.
        i = end - 1;
    }
    return -1;
}

QString GetTableNameFromSQL(const QString& sql)
{
    const qsizetype from = FindOuterKeyword(sql, "FROM");
    if (from < 0)
        return {};
    // Comments after FROM are blanks in the masked copy and get trimmed off. A subquery or a
    // quoted name starts with a character that is no part of a name, so the answer is then empty.
    const QString rest = MaskSqlLiterals(sql).mid(from + 4).trimmed();
    return rest.left(endOfName(rest, 0));
}

} // namespace kq
