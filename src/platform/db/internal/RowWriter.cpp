/*
 * Turns one changed row of a dataset into an INSERT, UPDATE or DELETE and reads back what the
 * server stored. The constructor picks the fields that belong to the table and looks up its
 * primary key; write() then builds the statement, runs it in the given transaction and checks that
 * a row was found. Rows are value lists indexed by field, and the values in args must follow the
 * order of the question marks in the text.
 */
#include "platform/db/internal/RowWriter.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"

namespace kq {
namespace {

/// Quoted, since the name is the server's own and may be a reserved word.
QString nameOf(const TField* field)
{
    return '"' + QString(field->column().origin).replace('"', "\"\"") + '"';
}

// With the suffix " = ?" the fields A and B give "A" = ?, "B" = ?, which is the SET list of an
// update.
QString namesOf(const TFields& fields, const QString& suffix = {})
{
    QStringList names;
    for (const TField* field : fields)
        names << nameOf(field) + suffix;
    return names.join(", ");
}

} // namespace

RowWriter::RowWriter(Transaction& transaction, const QString& table, const TFields& fields, TUpdateMode mode)
    : transaction_(transaction), table_(SqlIdentifier(table)), mode_(mode)
{
    const auto columnNamed = [this](const QString& name) {
        return std::ranges::find_if(columns_, [&](const TField* field) { return field->column().origin == name; });
    };
    // Fields of other tables and computed ones are passed over. When a column was selected twice,
    // the first field stands for it.
    for (TField* field : fields)
        if (field->column().table == table_ && columnNamed(field->column().origin) == columns_.end())
            columns_.push_back(field);
    if (columns_.empty())
        throw EDatabaseError(Format("A consulta não traz nenhuma coluna da tabela %s", table_));

    const ResultSet key = transaction.query("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C"
                                            " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                                            " WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'",
                                            {table_});
    for (const Row& segment : key.rows)
        if (const auto field = columnNamed(segment.text("RDB$FIELD_NAME")); field != columns_.end())
            key_.push_back(*field);
    // Part of a key could match several rows. Without the whole key, condition() falls back on
    // comparing the other columns too.
    if (key_.size() != key.rows.size())
        key_.clear();
}

// Names the row by its old values: the key, the columns about to change and, in upWhereAll mode or
// without a key, the remaining ones except unchanged blobs. With key ID 5 and NAME going from 'a'
// to 'b', it gives "ID" = ? AND "NAME" = ? with 5 and 'a'. If someone else changed NAME meanwhile,
// no row matches.
QString RowWriter::condition(const QVariantList& before, const QVariantList& after, Args& args) const
{
    QStringList terms;
    for (TField* field : columns_) {
        const QVariant& read = before[field->Index()];
        const bool isKey = std::ranges::count(key_, field) > 0;
        const bool changing = !after.isEmpty() && after[field->Index()] != read;
        const bool wholeRow = mode_ == upWhereAll || key_.empty();
        if (!isKey && !changing && (!wholeRow || field->IsBlob()))
            continue;
        // A comparison with NULL is never true, so the term is written out and takes no value from
        // args.
        if (read.isNull()) {
            terms << nameOf(field) + " IS NULL";
            continue;
        }
        // A NUMERIC may have more digits than the double it was read into, so it is compared as that double.
        const bool asDouble = field->column().scale > 0 && !isKey;
        terms << Format(asDouble ? "CAST(%s AS DOUBLE PRECISION) = ?" : "%s = ?", nameOf(field));
        args << read;
    }
    return terms.join(" AND ");
}

QString RowWriter::statement(const QVariantList& before, const QVariantList& after, Args& args) const
{
    if (after.isEmpty())
        return Format("DELETE FROM %s WHERE %s", table_, condition(before, after, args));

    // Only what changed is sent, which leaves the table's defaults to fill the rest of a new row.
    TFields changed;
    // For an insert, before is empty and value() gives an invalid QVariant, so fields that were
    // never set are left out. The new values enter args here, ahead of those that condition()
    // adds, just as SET stands ahead of WHERE.
    for (TField* field : columns_) {
        if (after[field->Index()] != before.value(field->Index())) {
            changed.push_back(field);
            args << after[field->Index()];
        }
    }
    // An update that changes nothing gives no text, and write() then returns without asking the
    // server.
    if (!before.isEmpty() && changed.empty())
        return {};
    if (!before.isEmpty())
        return Format("UPDATE %s SET %s WHERE %s", table_, namesOf(changed, " = ?"), condition(before, after, args));
    if (changed.empty())
        return Format("INSERT INTO %s DEFAULT VALUES", table_);
    return Format("INSERT INTO %s (%s) VALUES (%s)", table_, namesOf(changed),
                  QStringList(std::ssize(changed), "?").join(", "));
}

QVariantList RowWriter::write(const QVariantList& before, const QVariantList& after)
{
    Args args;
    const QString sql = statement(before, after, args);
    if (sql.isEmpty())
        return after;
    // RETURNING also makes the server refuse a condition that finds several rows.
    const ResultSet result = transaction_.query(sql + " RETURNING " + namesOf(columns_), args);
    if (result.affected == 0 && !before.isEmpty())
        throw EDatabaseError("Registro não encontrado ou alterado por outro usuário");

    QVariantList stored = after;
    // RETURNING lists columns_ in this same order, so i counts both. Values that defaults or
    // triggers filled in thus reach the caller; fields from elsewhere keep what they had, and a
    // delete answers an empty row.
    for (int i = 0; i < std::ssize(columns_) && !after.isEmpty(); ++i)
        stored[columns_[i]->Index()] = result.first().value(i);
    return stored;
}

} // namespace kq
