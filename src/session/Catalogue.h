#pragma once

#include "platform/core/DateTime.h"

#include <QStringList>

namespace kq {

class TClientDataSet;

/// The main database's own structure. What does not exist gives an empty list, 0 or false; errors are thrown.
class Catalogue {
public:
    // These append to the list.
    static void GetTableNames(QStringList& List) { GetTableNamesByLikeName(List, {}); }
    static void GetTableNamesByLikeName(QStringList& List, const QString& LikeName);
    static void GetViewNames(QStringList& List);
    static void GetProcedureNames(QStringList& List);
    static void GetGeneratorNames(QStringList& List);
    static void GetFieldNames(const QString& TableName, QStringList& List);
    static void GetIndexOfTable(QStringList& List, const QString& TableName);
    /// Leaves the list as it is.
    static void GetTriggerNames(QStringList&) {}

    // Names must match exactly, except in FieldExists. A view is no table.
    static bool TableExists(const QString& TABLE_NAME);
    static bool FieldExists(const QString& TableName, const QString& FieldName);
    static bool ProcedureExists(const QString& PP_NAME);
    static bool TriggerExists(const QString& triggerName);
    static bool GeneratorExists(const QString& GEN_NAME);

    static bool ExistsFieldNullNotNull();
    static QStringList GetFieldsNotNullFromTable(const QString& Table);
    /// Replaces `Description`, a line each.
    static void GetFieldDescription(const QString& TableName, const QString& FieldName, QStringList& Description);

    /// `Condition` is SQL: never pass what a user typed.
    static int GetRecordTable(const QString& Table, const QString& Condition = {});
    /// 30/12/1899 when the table is empty.
    static TDateTime GetFirstDateFromTable(const QString& Table, const QString& Field);
    /// Recomputes the selectivity of the table's indexes.
    static void UpdateIndexOfTable(const QString& TableName);
    /// Does another row refer to the current one? Always false when its table's key is not one single column.
    static bool ExisteDependenciaRegistro(const TClientDataSet& DataSet);
};

} // namespace kq
