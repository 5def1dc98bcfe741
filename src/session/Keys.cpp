/*
 * Draws new key numbers from Firebird generators and creates generators that do not exist yet. A
 * table and field, or the SQL text of a dataset, is first resolved to a generator name through a
 * mapping table, and that generator is then stepped on the main connection. Drawing by name turns
 * a failure into a message and 0, while the free functions and GeraNRKey let database errors
 * through to their caller.
 */
#include "session/Keys.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "session/Catalogue.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {

int StepGenerator(TSQLConnection& connection, const QString& generator, int increment)
{
    // GEN_ID answers with the value after the step: from 41, an increment of 1 gives 42, and an
    // increment of 0 gives 41 again. A rollback does not undo the step, so gaps between keys are
    // normal.
    const QString query =
        Format("SELECT GEN_ID(%s,%d) FROM RDB$DATABASE", SqlIdentifier(TrimUpper(generator)), increment);
    return AsInteger(connection.query(query).first().value(0));
}

// The query upper-cases only the columns, so callers must pass both names trimmed and in upper
// case, or no row matches.
QString MappedGenerator(TSQLConnection& connection, const QString& table, const QString& field)
{
    return connection
        .query("SELECT GENERATOR_NAME FROM TABLES_FIELDS_GENERATORS WHERE UPPER(TABLE_NAME) = CAST(? AS VARCHAR(1000))"
               " AND UPPER(FIELD_NAME) = CAST(? AS VARCHAR(1000))",
               {table, field})
        .first()
        .text("GENERATOR_NAME");
}

bool CheckGeneratorDefined(const QString& generator)
{
    if (IsBlank(generator))
        Dialogs::Error("Ainda não definido um generator para este campo, na tabela de relacionamento");
    return !IsBlank(generator);
}

QString Keys::GetGeneratorNameFromTable(const QString& TableName, const QString& FieldName)
{
    return MappedGenerator(TSQLConnection::main(), TrimUpper(TableName), TrimUpper(FieldName));
}

int Keys::GeraProximoRegistro(const QString& Generator, int Incremento)
{
    try {
        return StepGenerator(TSQLConnection::main(), Generator, Incremento);
    } catch (const std::exception& error) {
        Dialogs::Information(
            Format("Ocorreu o seguinte erro durante a busca do identificador para o proximo registro\r\n\"%s\"",
                   MessageOf(error)),
            "Erro na geração do identicador do registro");
        DataModule().logQuietly(error);
        return 0;
    }
}

int Keys::GeraProximoRegistro(const QString& TableName, const QString& FieldName)
{
    // The lookup is virtual, so the generator chosen by an override is used here too. A blank name
    // gives 0 without stepping anything.
    const QString generator = GetGeneratorNameFromTable(TableName, FieldName);
    return CheckGeneratorDefined(generator) ? GeraProximoRegistro(generator, 1) : 0;
}

int Keys::GeraProximoRegistro(const TClientDataSet& DataSet, const QString& FieldName)
{
    return GeraProximoRegistro(GetTableNameFromSQL(DataSet.CommandText()), FieldName);
}

void Keys::CreateGenerator(const QString& GEN_NAME)
{
    // The catalogue holds the name in upper case; asked as typed, an existing generator would be created again.
    const QString name = UpperCase(SqlIdentifier(GEN_NAME));
    if (Catalogue::GeneratorExists(name))
        return;
    const QString statement = Format("CREATE GENERATOR %s", name);
    try {
        TSQLConnection::main().execute(statement);
    } catch (const EDatabaseError&) {
        // Another workstation may have created it a moment before, and then it is there as asked. Otherwise once
        // more, so that what fails is reported as for any write.
        if (!Catalogue::GeneratorExists(name))
            Statements::ExecQuery(statement);
    }
}

int Keys::GeraNRKey(int Num)
{
    // A negative Num is raised to 0, so GeraNRKey(-3) just reads the current value.
    return StepGenerator(TSQLConnection::main(), "GEN_NR_KEY_ID", std::max(Num, 0));
}

TDateTime Keys::GetDataDoServidor()
{
    // The time comes from the database server, so a wrong clock on the workstation does not affect
    // it.
    return AsDateTime(Statements::ResultValue("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE", ftDateTime));
}

TKQSystemas Keys::GetSistemaEmExecucao()
{
    return TFrmConecta::GetSistemaEmExecucao();
}

} // namespace kq
