/*
 * Builds an INSERT with one named marker per column, taking the columns from Fields or, when that
 * is empty, from a query on the table.
 */
#include "components/KQGenerateSQL.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"

namespace kq {

void TKQGenerateSQL::GenInsertSQL()
{
    const QString table = SqlIdentifier(table_);
    QStringList columns;
    for (const QString& field : Fields)
        columns << SqlIdentifier(field);
    if (columns.isEmpty()) {
        TSQLConnection& connection = connection_ ? *connection_ : TSQLConnection::main();
        const ResultSet structure = connection.query("SELECT * FROM " + table, {}, 0);
        for (const Column& column : structure.columns->all())
            columns << SqlIdentifier(column.name);
    }
    // Columns A and B give "(A, B) VALUES (:A, :B)"; the format supplies the first colon, the
    // separator the others.
    sql_ = Format("INSERT INTO %s (%s) VALUES (:%s)", table, columns.join(", "), columns.join(", :"));
}

} // namespace kq
