/*
 * Describes the main database by querying Firebird's RDB$ system tables through Statements. The
 * listing methods share names(), which keeps the first column of a query, while the existence
 * checks only ask whether a row comes back. Names that are compared are bound as parameters; those
 * that must stand in the statement itself, such as a table to count, go through SqlIdentifier. The
 * class keeps no state between calls.
 */
#include "session/Catalogue.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "session/Statements.h"

namespace kq {
namespace {

/// A name of any length: bound against the catalogue's own 31 characters, a longer one would be an error.
const QString AnyName = "CAST(? AS VARCHAR(1000))";
// Only views have RDB$VIEW_BLR. The system flag can be NULL on user tables, and without COALESCE
// these would fail the comparison with 0.
const QString UserTables = "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS"
                           " WHERE RDB$VIEW_BLR IS NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0";
const QString ColumnsOfTable = "SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = " + AnyName;

// Trims because the catalogue pads its fixed-width names with blanks.
QStringList names(const QString& query, const Args& args = {})
{
    QStringList found;
    for (const Row& row : Statements::Rows(query, args))
        found << AsString(row.value(0)).trimmed();
    return found;
}

// The catalogue table and column are spliced into the SQL, so they must be constants; only the
// name is bound.
bool hasObject(const char* catalogueTable, const char* nameColumn, const QString& name)
{
    return !Statements::ResultIsEmpty(Format("SELECT 1 FROM %s WHERE %s = %s", catalogueTable, nameColumn, AnyName),
                                      {name});
}

} // namespace

void Catalogue::GetTableNamesByLikeName(QStringList& List, const QString& LikeName)
{
    // An empty LikeName gives the pattern %%, which matches every name; GetTableNames relies on
    // this.
    List << names(UserTables + " AND RDB$RELATION_NAME LIKE " + AnyName + " ORDER BY 1", {'%' + LikeName + '%'});
}

void Catalogue::GetViewNames(QStringList& List)
{
    // The catalogue has a row for each table a view uses, so without DISTINCT a view over three
    // tables would appear three times.
    List << names("SELECT DISTINCT RDB$VIEW_NAME FROM RDB$VIEW_RELATIONS");
}

void Catalogue::GetProcedureNames(QStringList& List)
{
    List << names("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES ORDER BY RDB$PROCEDURE_ID");
}

void Catalogue::GetGeneratorNames(QStringList& List)
{
    List << names("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
}

void Catalogue::GetFieldNames(const QString& TableName, QStringList& List)
{
    // Unquoted identifiers are stored in upper case, hence TrimUpper; GetIndexOfTable takes its
    // name as given.
    List << names(ColumnsOfTable + " ORDER BY RDB$FIELD_POSITION", {TrimUpper(TableName)});
}

void Catalogue::GetIndexOfTable(QStringList& List, const QString& TableName)
{
    List << names("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = " + AnyName, {TableName});
}

bool Catalogue::TableExists(const QString& TABLE_NAME)
{
    return !Statements::ResultIsEmpty(UserTables + " AND RDB$RELATION_NAME = " + AnyName, {TABLE_NAME});
}

bool Catalogue::FieldExists(const QString& TableName, const QString& FieldName)
{
    // The catalogue also keeps the columns of views here, so a view's column is found although
    // TableExists denies the view.
    return !Statements::ResultIsEmpty("SELECT 1 FROM RDB$RELATION_FIELDS WHERE UPPER(RDB$RELATION_NAME) = " + AnyName +
                                          " AND UPPER(RDB$FIELD_NAME) = " + AnyName,
                                      {UpperCase(TableName), UpperCase(FieldName)});
}

bool Catalogue::ProcedureExists(const QString& PP_NAME)
{
    return hasObject("RDB$PROCEDURES", "RDB$PROCEDURE_NAME", PP_NAME);
}

bool Catalogue::TriggerExists(const QString& triggerName)
{
    return hasObject("RDB$TRIGGERS", "RDB$TRIGGER_NAME", triggerName);
}

bool Catalogue::GeneratorExists(const QString& GEN_NAME)
{
    return hasObject("RDB$GENERATORS", "RDB$GENERATOR_NAME", GEN_NAME);
}

bool Catalogue::ExistsFieldNullNotNull()
{
    return !Statements::ResultIsEmpty("SELECT * FROM PP_FIND_FIELDS_NOTNULL");
}

QStringList Catalogue::GetFieldsNotNullFromTable(const QString& Table)
{
    return names(ColumnsOfTable + " AND RDB$NULL_FLAG = 1 ORDER BY RDB$FIELD_POSITION", {TrimUpper(Table)});
}

void Catalogue::GetFieldDescription(const QString& TableName, const QString& FieldName, QStringList& Description)
{
    const Row row =
        Statements::FirstRow("SELECT RDB$DESCRIPTION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = " + AnyName +
                                 " AND RDB$FIELD_NAME = " + AnyName,
                             {TableName.trimmed(), FieldName.trimmed()});
    // Without the \r, both line endings split alike: "A\r\nB\r\n" gives A, B and an empty last
    // item, which is dropped. Splitting an empty text still gives one item, so last() is valid and
    // the list ends up empty.
    Description = row.text("RDB$DESCRIPTION").remove('\r').split('\n');
    if (Description.last().isEmpty())
        Description.removeLast();
}

int Catalogue::GetRecordTable(const QString& Table, const QString& Condition)
{
    const QString where = IsBlank(Condition) ? "" : " WHERE " + Condition;
    return Statements::ResultValue("SELECT COUNT(*) FROM " + SqlIdentifier(Table) + where, ftInteger).toInt();
}

TDateTime Catalogue::GetFirstDateFromTable(const QString& Table, const QString& Field)
{
    // Firebird sorts NULL first, so one row without a date would hide the first real one.
    const QString column = SqlIdentifier(Field);
    return AsDateTime(Statements::ResultValue(
        Format("SELECT FIRST 1 %s FROM %s WHERE %s IS NOT NULL ORDER BY 1", column, SqlIdentifier(Table), column),
        ftDateTime));
}

void Catalogue::UpdateIndexOfTable(const QString& TableName)
{
    QStringList lines;
    GetIndexOfTable(lines, TableName);
    // SET STATISTICS takes one index, so each name is replaced in place by its own statement.
    for (QString& line : lines)
        line = Format("SET STATISTICS INDEX %s", SqlIdentifier(line));
    Statements::ExecQuery(lines, 200);
}

bool Catalogue::ExisteDependenciaRegistro(const TClientDataSet& DataSet)
{
    const QString table = TrimUpper(GetTableNameFromSQL(DataSet.CommandText()));
    const QString primaryKey = " WHERE K.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND K.RDB$RELATION_NAME = " + AnyName;
    const QStringList key = names("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS K"
                                  " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = K.RDB$INDEX_NAME" +
                                      primaryKey,
                                  {table});
    // The check below compares one value with one column, so a table with no primary key or a
    // composite one cannot be checked.
    if (key.size() != 1)
        return false;

    // Goes from the primary key to the foreign keys that reference it, and through their indexes
    // to the referencing columns.
    const std::vector<Row> references =
        Statements::Rows("SELECT F.RDB$RELATION_NAME, S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS K"
                         " JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONST_NAME_UQ = K.RDB$CONSTRAINT_NAME"
                         " JOIN RDB$RELATION_CONSTRAINTS F ON F.RDB$CONSTRAINT_NAME = R.RDB$CONSTRAINT_NAME"
                         " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = F.RDB$INDEX_NAME" +
                             primaryKey + " ORDER BY F.RDB$INDEX_NAME",
                         {table});
    // Stops at the first table with a match. For a current key of 7 and a referencing column CD_X
    // in table T, it asks whether T has a row where CD_X is 7.
    return std::ranges::any_of(references, [&](const Row& reference) {
        const QString query =
            Format("SELECT 1 FROM %s WHERE %s = ?", SqlIdentifier(reference.text("RDB$RELATION_NAME")),
                   SqlIdentifier(reference.text("RDB$FIELD_NAME")));
        return !Statements::ResultIsEmpty(query, {DataSet.FieldByName(key.first()).Value()});
    });
}

} // namespace kq
