/*
 * Runs commands, lookups and generator steps on the connection given at creation, for classes that
 * have no window. Database access goes through orOwn, which picks the caller's connection or else
 * the object's. Commands report a failure on screen and return false, while reads and generator
 * steps let the exception through. For a new key, a dataset leads to its table, the table to a
 * generator name, and the generator to the next number. The formatting helpers are static and need
 * no object.
 */
#include "session/KQDBClasseBase.h"

#include "forms/util/Formatting.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "session/Keys.h"
#include "session/SqlLiterals.h"
#include "session/Uconecta.h"

#include <QDir>

namespace kq {

// An object may be created with a null connection; the error comes only when an access finds
// neither connection.
TSQLConnection& TKQDBClasseBase::orOwn(TSQLConnection* conn) const
{
    if (!conn && !fSqlConnection)
        throw EDatabaseError("O objeto foi criado sem conexão com o banco de dados");
    return conn ? *conn : *fSqlConnection;
}

TTransactionDesc TKQDBClasseBase::createDBxTransaction()
{
    return TFrmConecta::CreateDBxTransaction();
}

int TKQDBClasseBase::formatHoraMilisegundos(TDateTime Hora)
{
    return TFrmConecta::FormatHoraMilisegundos(Hora);
}

std::unique_ptr<TSimpleDataSet> TKQDBClasseBase::createSimpleDS(TSQLConnection* conn) const
{
    // The caller owns the dataset, but the connection stays with its owner and must outlive it.
    auto dataSet = std::make_unique<TSimpleDataSet>();
    dataSet->setSQLConnection(&orOwn(conn));
    return dataSet;
}

bool TKQDBClasseBase::executeCommand(const QString& CommandText, const Args& args) const
{
    // orOwn is called inside the try, so a missing connection is also shown and answered with
    // false.
    try {
        orOwn(nullptr).execute(CommandText, args);
        return true;
    } catch (const std::exception& error) {
        ShowWriteError(error, CommandText);
        return false;
    }
}

QVariant TKQDBClasseBase::resultValue(const QString& CommandText, TFieldType ResultType, TSQLConnection* conn) const
{
    return resultValue(CommandText, {}, ResultType, conn);
}

QVariant TKQDBClasseBase::resultValue(const QString& CommandText, const Args& args, TFieldType ResultType,
                                      TSQLConnection* conn) const
{
    return FirstValueAs(orOwn(conn).query(CommandText, args, 1).first(), ResultType);
}

QString TKQDBClasseBase::GetGeneratorNameFromTable(const QString& TableName, const QString& FieldName)
{
    return MappedGenerator(orOwn(nullptr), TableName, FieldName);
}

int TKQDBClasseBase::GeraProximoRegistro(const QString& Generator, int Incremento) const
{
    return StepGenerator(orOwn(nullptr), Generator, Incremento);
}

int TKQDBClasseBase::GeraProximoRegistro(const TClientDataSet& DataSet, const QString& FieldName)
{
    return GeraProximoRegistro(GetTableNameFromSQL(DataSet.CommandText()), FieldName);
}

int TKQDBClasseBase::GeraProximoRegistro(const QString& TableName, const QString& FieldName)
{
    // This call is virtual, so a descendant that maps tables to generators its own way changes
    // both overloads that take a field name.
    const QString generator = GetGeneratorNameFromTable(TableName, FieldName);
    // The integer argument selects the overload that steps a generator. A result of 0 means that
    // no generator is defined, so callers must not use it as a key.
    return CheckGeneratorDefined(generator) ? GeraProximoRegistro(generator, 1) : 0;
}

int TKQDBClasseBase::GetRecordCount(const QString& TableName) const
{
    return resultValue(Format("SELECT COUNT(*) FROM %s", SqlIdentifier(TableName)), ftInteger).toInt();
}

QString TKQDBClasseBase::userObjects(const char* catalogueTable, const char* nameColumn) const
{
    const QString query =
        Format("SELECT %s FROM %s WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", nameColumn, catalogueTable);
    QString lines;
    // Every name ends with a line break, the last one too; without any names the text is empty.
    for (const Row& row : orOwn(nullptr).query(query).rows)
        lines += TrimUpper(row.text(nameColumn)) + "\r\n";
    return lines;
}

QString TKQDBClasseBase::GetTableList() const
{
    // RDB$RELATIONS also holds views and nothing filters them out here, so they are listed, unlike
    // in Catalogue::GetTableNames.
    return userObjects("RDB$RELATIONS", "RDB$RELATION_NAME");
}

QString TKQDBClasseBase::GetGeneratorList() const
{
    return userObjects("RDB$GENERATORS", "RDB$GENERATOR_NAME");
}

QString TKQDBClasseBase::GetTriggerList() const
{
    return userObjects("RDB$TRIGGERS", "RDB$TRIGGER_NAME");
}

bool TKQDBClasseBase::FieldsIsNull(const TField& Field)
{
    // The type decides what counts as empty: 0 in an integer field does, but a text field holding
    // "0" does not. Types not listed are judged by their text.
    switch (Field.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftFloat:
    case ftCurrency: return Field.AsFloat() == 0;
    case ftDate:
    case ftTime:
    case ftDateTime: return Field.AsDateTime() == TDateTime();
    default: return IsBlank(Field.AsString());
    }
}

QString TKQDBClasseBase::Fetch(QString& AInput, const QString& ADelim, bool ADelete)
{
    return Formatting::Fetch(AInput, ADelim, ADelete);
}

double TKQDBClasseBase::FormataValor(double Valor, int Casas)
{
    return RoundTo(Valor, Casas);
}

QString TKQDBClasseBase::FormataValorSQL(double Valor)
{
    return SqlLiterals::FormataValorSQL(Valor);
}

QString TKQDBClasseBase::FormataValorSQL(const QString& Valor)
{
    // The integer converts to double and so selects the other overload instead of calling this one
    // again.
    return FormataValorSQL(StrToIntDef(Valor, 0));
}

QString TKQDBClasseBase::FormataPontoSQL(const QString& Texto)
{
    return SqlLiterals::FormataPontoSQL(Texto);
}

QString TKQDBClasseBase::FormatDateDB()
{
    return SqlLiterals::FormatDateDB(Today());
}

QString TKQDBClasseBase::IncludePathDelimiter(const QString& S)
{
    return WithPathDelimiter(S);
}

QString TKQDBClasseBase::GetWindowsDir()
{
    // Where SystemRoot is not set, the root of the file system takes its place.
    return IncludePathDelimiter(qEnvironmentVariable("SystemRoot", QDir::rootPath()));
}

QString TKQDBClasseBase::TiraAcentos(const QString& Palavra)
{
    return Formatting::TiraAcentos(Palavra);
}

} // namespace kq
