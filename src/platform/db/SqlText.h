#pragma once

#include "platform/db/Row.h"

#include <QHash>
#include <QString>

// Statements as text. Nothing here looks inside a quoted literal, a quoted name or a comment.
namespace kq {

/// Between single quotes, inner quotes doubled.
QString QuotedStr(const QString& text);

/// The one way in which a value becomes statement text: NULL, a quoted text, an integer, a real with six decimals,
/// 'mm/dd/yyyy', or 'mm/dd/yyyy hh:mm:ss' when there is a time of day. A QTime gives 'hh:mm:ss'.
QString SqlLiteral(const QVariant& value);

/// The statement with each parameter, `?` or `:NAME`, replaced in order by its value's literal. For lines of a
/// statement list and texts handed to callers; a statement that runs at once binds its values instead.
QString SqlWithValues(const QString& sql, const Args& values);

/// The name, trimmed, when it is a plain identifier of at most 31 characters; otherwise EDatabaseError.
/// Every name of a table, column, index or generator passes here before it becomes statement text.
QString SqlIdentifier(const QString& name);

/// A parameter in a statement's text. The name is empty for `?`.
struct SqlMarker {
    qsizetype position = 0;
    qsizetype length = 0;
    QString name;
};
std::vector<SqlMarker> FindSqlMarkers(const QString& sql);

/// Replaces, in one pass, the first `:NAME` marker of each name by its text. Names match whole and exactly.
QString FillSqlMarkers(const QString& sql, QHash<QString, QString> texts);

/// The statement with every `:NAME` turned into `?`.
QString WithPositionalMarkers(const QString& sql);

/// The same length of text, with blanks in place of comments and of whatever stands between quotes.
QString MaskSqlLiterals(const QString& sql);

/// Where the keyword first stands outside all parentheses, in any case; -1 when it does not.
qsizetype FindOuterKeyword(const QString& sql, const QString& keyword);

/// The first table of the outer query's FROM; empty when there is none.
QString GetTableNameFromSQL(const QString& sql);

} // namespace kq
