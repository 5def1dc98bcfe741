#include "session/SqlLiterals.h"

#include "components/KQGenerateSQL.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/SqlText.h"
#include "session/Catalogue.h"

namespace kq {
namespace {

/// Every kind gets a literal that its column accepts, NULL included: an empty text in the place of a time, a flag or
/// a memo would leave a statement that cannot run.
QString literalOf(const TField& field)
{
    if (field.IsNull())
        return "NULL";
    switch (field.DataType()) {
    case ftDateTime: return QuotedStr(SqlLiterals::FormatDateTimeDB(field.AsDateTime()));
    case ftTime: return SqlLiteral(field.AsDateTime().time());
    case ftFloat:
    case ftCurrency: return QuotedStr(SqlLiterals::FormataValorSQL(field.AsFloat()));
    case ftBoolean: return field.Value().toBool() ? "TRUE" : "FALSE";
    default: return SqlLiteral(field.Value()); // a date goes without a time, which a DATE column would refuse
    }
}

QString withLiterals(const QString& sql, const TDataSet& dataSet, const QStringList& fields)
{
    QHash<QString, QString> literals;
    for (const SqlMarker& marker : FindSqlMarkers(sql))
        if (fields.contains(marker.name))
            literals.insert(marker.name, literalOf(dataSet.FieldByName(marker.name)));
    return FillSqlMarkers(sql, literals);
}

} // namespace

QString SqlLiterals::FormataValorSQL(double Valor)
{
    return SqlLiteral(Valor);
}

QStringList SqlLiterals::GeraComandoDeInsert(const TClientDataSet& DataSet)
{
    const QString table = GetTableNameFromSQL(DataSet.CommandText());
    TKQGenerateSQL generator;
    generator.SetTabela(table);
    generator.Fields = Catalogue::GetFieldsNotNullFromTable(table);
    // A table without required columns would give an INSERT of no columns at all.
    if (generator.Fields.isEmpty())
        Catalogue::GetFieldNames(table, generator.Fields);
    generator.GenInsertSQL();
    return {withLiterals(generator.SQL(), DataSet, generator.Fields)};
}

void SqlLiterals::ReplaceSQLCode(const TDataSet& DataSet, const QStringList& Fields, QStringList& SQL)
{
    // The lines are filled as one text and parted again where they were, not at a value's own line break.
    const QString lineEnd = QString('\n') + QChar(QChar::LineSeparator);
    if (!SQL.isEmpty())
        SQL = withLiterals(SQL.join(lineEnd), DataSet, Fields).split(lineEnd);
}

} // namespace kq
