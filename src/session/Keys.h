#pragma once

#include "components/Modules.h"
#include "platform/core/DateTime.h"

namespace kq {

class TClientDataSet;
class TSQLConnection;

/// New keys, from Firebird's generators. A key that could not be drawn is 0, and the user has been told.
class Keys {
public:
    virtual ~Keys() = default;

    /// The generator of a key field, by TABLES_FIELDS_GENERATORS; empty when it has none. A window may override it.
    virtual QString GetGeneratorNameFromTable(const QString& TableName, const QString& FieldName);

    /// An increment of 0 reads the current value.
    static int GeraProximoRegistro(const QString& Generator, int Incremento);
    int GeraProximoRegistro(const QString& TableName, const QString& FieldName);
    int GeraProximoRegistro(const TClientDataSet& DataSet, const QString& FieldName);

    /// Unless it exists.
    static void CreateGenerator(const QString& GEN_NAME);

    /// The product's global sequence after adding `Num`, which never goes back. Errors are thrown.
    static int GeraNRKey(int Num);
    static int GetNRKeyCorrente() { return GeraNRKey(0); }

    static TDateTime GetDataDoServidor();
    static TKQSystemas GetSistemaEmExecucao();
    static TKQSystemas GetSistemaCorrente() { return GetSistemaEmExecucao(); }
};

// Shared with TKQDBClasseBase, which works on a connection of its own.
int StepGenerator(TSQLConnection& connection, const QString& generator, int increment);
QString MappedGenerator(TSQLConnection& connection, const QString& table, const QString& field);
/// False, after telling the user, when the lookup found no generator.
bool CheckGeneratorDefined(const QString& generator);

} // namespace kq
