/*
 * Decides whether a row counts as active by comparing one configured column's text with a
 * configured value. Queries first gain that column if their select list lacks it, so that the row
 * test can find it later by its bare name.
 */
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

    // For T.ATIVO this looks for ATIVO or a star, followed by a comma or the end of the select
    // list.
    const QRegularExpression selected(R"((\*|\b)" + QRegularExpression::escape(names.last()) + R"()\s*(,|$))",
                                      QRegularExpression::CaseInsensitiveOption);
    if (selected.match(MaskSqlLiterals(sql).left(from)).hasMatch())
        return sql;
    return QString(sql).insert(from, ", " + names.join('.') + ' ');
}

bool TActiveRecordRule::isActiveRecord(const TDataSet& rows) const
{
    const TField* field = activeRecordField(rows);
    return !field || isActiveValue(*field, field->Value());
}

const TField* TActiveRecordRule::activeRecordField(const TDataSet& rows) const
{
    return IsBlank(ActiveRecordField) ? nullptr : &rows.FieldByName(ActiveRecordField.section('.', -1).trimmed());
}

bool TActiveRecordRule::isActiveValue(const TField& field, const QVariant& value) const
{
    // The inequality inverts the match for "<>": with value "T", a row holding "F" gives false !=
    // true, so it is active.
    return (field.textOf(value).trimmed() == ActiveRecordValue) != (ActiveRecordComparer == "<>");
}

} // namespace kq
