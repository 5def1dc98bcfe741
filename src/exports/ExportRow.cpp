/*
 * Builds parameterised SQL from a row's columns and values. Each builder gathers placeholders and
 * values in the same pass, so the nth value belongs to the nth "?". The conditions and the SET
 * lists both come from equalities(), which differs only in separator and in the columns chosen.
 */
#include "exports/ExportRow.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"

namespace kq {
namespace {

/// "COLUMN = ?" for each chosen column.
ExportStatement equalities(const ColumnValues& row, const QString& separator,
                           const std::function<bool(const QString&)>& chosen)
{
    QStringList terms;
    Args values;
    for (const auto& [column, value] : row) {
        if (chosen(column)) {
            terms << column + " = ?";
            values << value;
        }
    }
    return {terms.join(separator), values};
}

ExportStatement keyCondition(const ColumnValues& row, const QStringList& keys)
{
    // The terms follow the order of `row`, not that of `keys`.
    return equalities(row, " AND ", [&](const QString& column) { return keys.contains(column); });
}

} // namespace

QString ExportStatement::text() const
{
    return SqlWithValues(sql, values);
}

ExportStatement InsertStatement(const QString& table, const ColumnValues& row)
{
    QStringList columns;
    Args values;
    for (const auto& [column, value] : row) {
        columns << column;
        values << value;
    }
    // Three columns give "?, ?, ?".
    return {Format("INSERT INTO %s (%s) VALUES (%s)", table, columns.join(", "),
                   QStringList(columns.size(), "?").join(", ")),
            values};
}

ExportStatement SearchStatement(const QString& table, const ColumnValues& row, const QStringList& keys)
{
    const ExportStatement where = keyCondition(row, keys);
    return {Format("SELECT 1 FROM %s WHERE %s", table, where.sql), where.values};
}

ExportStatement UpdateStatement(const QString& table, const ColumnValues& row, const QStringList& keys,
                                const QStringList& kept)
{
    // The keys are kept too, since they already hold these values in the row found. With A=1, B=2,
    // C=3, key A and C kept, the result is "SET B = ? WHERE A = ?" with the values 2, 1.
    return UpdateWhere(table, row, keyCondition(row, keys), keys + kept);
}

ExportStatement UpdateWhere(const QString& table, const ColumnValues& row, const ExportStatement& where,
                            const QStringList& kept)
{
    const ExportStatement set = equalities(row, ", ", [&](const QString& column) { return !kept.contains(column); });
    // The values of SET go first because its placeholders come before those of WHERE.
    return {Format("UPDATE %s SET %s WHERE %s", table, set.sql, where.sql), set.values + where.values};
}

} // namespace kq
