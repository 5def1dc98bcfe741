#pragma once

#include "platform/db/ClientDataSet.h"

namespace kq {

/// Data access for classes that are not windows, on one connection that outlives the object. It mirrors the child
/// form's operations; the comments say where it differs. A null `conn` means the object's connection.
class TKQDBClasseBase {
public:
    explicit TKQDBClasseBase(TSQLConnection* conexao) : fSqlConnection(conexao) {}
    virtual ~TKQDBClasseBase() = default;

    /// The names are compared as given, so they must be in upper case.
    virtual QString GetGeneratorNameFromTable(const QString& TableName, const QString& FieldName);

    TSQLConnection* getSqlConnection() const { return fSqlConnection; }
    TSQLConnection* sqlConnection() const { return fSqlConnection; }
    /// Does nothing: the connection is fixed at creation.
    void setSqlConnection(TSQLConnection*) {}

    static TTransactionDesc createDBxTransaction();
    static int formatHoraMilisegundos(TDateTime Hora);
    std::unique_ptr<TSimpleDataSet> createSimpleDS(TSQLConnection* conn = nullptr) const;

    /// A failure is rolled back and shown, but not logged.
    bool executeCommand(const QString& CommandText, const Args& args = {}) const;
    bool ExecQuery(const QString& CommandText, const Args& args = {}) const
    {
        return executeCommand(CommandText, args);
    }
    QVariant resultValue(const QString& CommandText, TFieldType ResultType, TSQLConnection* conn = nullptr) const;
    QVariant resultValue(const QString& CommandText, const Args& args, TFieldType ResultType,
                         TSQLConnection* conn = nullptr) const;

    /// A generator that cannot be read throws; there is no box.
    int GeraProximoRegistro(const QString& Generator, int Incremento) const;
    int GeraProximoRegistro(const TClientDataSet& DataSet, const QString& FieldName);
    int GeraProximoRegistro(const QString& TableName, const QString& FieldName);

    int GetRecordCount(const QString& TableName) const;
    // One name a line, without the system's own.
    QString GetTableList() const;
    QString GetGeneratorList() const;
    QString GetTriggerList() const;

    /// NULL, 0, a zero date or blank text.
    static bool FieldsIsNull(const TField& Field);
    static QString Fetch(QString& AInput, const QString& ADelim = " ", bool ADelete = true);
    static double FormataValor(double Valor, int Casas);
    static QString FormataValorSQL(double Valor);
    /// Reads the text as an *integer*: "12,5" gives 0.000000.
    static QString FormataValorSQL(const QString& Valor);
    static QString FormataPontoSQL(const QString& Texto);
    /// Today.
    static QString FormatDateDB();
    static QString ifThen(bool Condicao, const QString& ifTrue, const QString& ifFalse)
    {
        return Condicao ? ifTrue : ifFalse;
    }
    static QString IncludePathDelimiter(const QString& S);
    static QString GetWindowsDir();
    static QString TiraAcentos(const QString& Palavra);

private:
    TSQLConnection& orOwn(TSQLConnection* conn) const;
    QString userObjects(const char* catalogueTable, const char* nameColumn) const;

    TSQLConnection* fSqlConnection;
};

} // namespace kq
