#include "components/ActiveRecord.h"

#include "platform/core/Text.h"
#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace kq {

QString TActiveRecordRule::selectingActiveField(const QString& sql) const
{
    const qsizetype from = FindOuterKeyword(sql, "FROM");
    if (IsBlank(ActiveRecordField) || from < 0)
        return sql;
    QStringList names;
    for (const QString& name : ActiveRecordField.split('.'))
        names << SqlIdentifier(name);

    const QRegularExpression selected(R"((\*|\b)" + QRegularExpression::escape(names.last()) + R"()\s*(,|$))",
                                      QRegularExpression::CaseInsensitiveOption);
    if (selected.match(MaskSqlLiterals(sql).left(from)).hasMatch())
        return sql;
    return QString(sql).insert(from, ", " + names.join('.') + ' ');
}

bool TActiveRecordRule::isActiveRecord(const TDataSet& rows) const
{
    if (IsBlank(ActiveRecordField))
        return true;
    const QString value = rows.FieldByName(ActiveRecordField.section('.', -1).trimmed()).AsString();
    return (value.trimmed() == ActiveRecordValue) != (ActiveRecordComparer == "<>");
}

} // namespace kq
