/*
 * Hands statement texts and their values to the data module, and differs from call to call mainly
 * in the connection used: the module's own choice, one of its named connections, or one created
 * from parameters for a single call. Writes answer with a bool, while rows are read straight from
 * SQLCnPrincipal or through the module. The rest fills markers in a text and turns database errors
 * into a Portuguese explanation for the dataset handlers, which show it and then settle the
 * action.
 */
#include "session/Statements.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

// Tells the cases apart by fragments of the engine's English message. `kind` matters only for a
// foreign key: on ukInsert the record referred to is missing, while on a change or a deletion
// other records are taken to refer to this one.
QString explanationOf(const QString& message, TUpdateKind kind)
{
    const QString upper = UpperCase(message);
    // A unique index, as well as a key, refuses a repeated value.
    if (upper.contains("KEY VIOLATION") || upper.contains("VIOLATION OF PRIMARY") ||
        upper.contains("STORE DUPLICATE VALUE"))
        return "Registro não pode ser incluído! Já existe outro registro com o mesmo CÓDIGO.";
    if (!upper.contains("VIOLATION OF FOREIGN KEY"))
        return "Erro não identificado!";
    if (kind == ukInsert)
        return "Não foi possível INCLUIR o Registro, pois ele depende de registros de outros Arquivos que ainda não "
               "existem.\n(violação da Chave Estrangeira)";
    return Format("Proibida a %s deste registro, pois outro(s) registro(s) fazem referência a ele!",
                  kind == ukModify ? "ALTERAÇÃO" : "EXCLUSÃO");
}

} // namespace

bool Statements::ExecQuery(const QString& CommandText, const Args& args)
{
    return DataModule().executeStatement(CommandText, args);
}

bool Statements::ExecuteStatement(const QString& CommandText, const Args& args)
{
    return ExecQuery(CommandText, args);
}

bool Statements::ExecQuerySUS(const QString& CommandText, const Args& args)
{
    return DataModule().executeStatement(CommandText, args, DataModule().sqlConSUS);
}

bool Statements::ExecQueryCIH(const QString& CommandText, const Args& args)
{
    return DataModule().executeStatement(CommandText, args, DataModule().sqlConCIH);
}

bool Statements::ExecQueryBPA(const QString& CommandText, const TDatabaseParams& databaseParams, const Args& args)
{
    // The connection is held here until the statement has run. A null one answers false before
    // executeStatement is reached.
    const auto connection = DataModule().createSQLConnection(databaseParams);
    return connection && DataModule().executeStatement(CommandText, args, connection.get());
}

bool Statements::ExecQuery(const QStringList& Lista, int CommitCount, QProgressBar* BarraProgresso)
{
    return DataModule().executeStatement(Lista, nullptr, CommitCount, BarraProgresso);
}

bool Statements::ExecQueryBPA(const QStringList& Lista, const TDatabaseParams& databaseParams, int CommitCount,
                              QProgressBar* BarraProgresso)
{
    // The null test must come first: ExecQuery for a list passes a null connection on purpose, so
    // a failed connection would look like that call.
    const auto connection = DataModule().createSQLConnection(databaseParams);
    return connection && DataModule().executeStatement(Lista, connection.get(), CommitCount, BarraProgresso);
}

bool Statements::Atomically(const std::function<bool()>& work)
{
    return DataModule().executeAtomically(work);
}

Row Statements::FirstRow(const QString& CommandText, const Args& args)
{
    return DataModule().SQLCnPrincipal->query(CommandText, args, 1).first();
}

std::vector<Row> Statements::Rows(const QString& CommandText, const Args& args)
{
    return DataModule().SQLCnPrincipal->query(CommandText, args).rows;
}

bool Statements::ResultIsEmpty(const QString& CommandText, const Args& args)
{
    return DataModule().resultIsEmpty(CommandText, args, nullptr);
}

QVariant Statements::ResultValue(const QString& CommandText, TFieldType ResultType)
{
    return DataModule().ResultValue(CommandText, ResultType);
}

QVariant Statements::ResultValue(const QString& CommandText, const Args& args, TFieldType ResultType)
{
    return DataModule().ResultValue(CommandText, args, ResultType);
}

bool Statements::ResultDataSet(const QString& CommandText, std::unique_ptr<TDataSet>& DataSet)
{
    return ResultDataSet(CommandText, {}, DataSet);
}

bool Statements::ResultDataSet(const QString& CommandText, const Args& args, std::unique_ptr<TDataSet>& DataSet)
{
    // Values go in by position, so the text with its positional markers must be set before them
    // and have a marker for each. `DataSet` is replaced only after Open, so if that throws the
    // caller keeps what it had; the answer is true whenever there is one.
    std::unique_ptr<TSimpleDataSet> query = createSimpleDS();
    query->setCommandText(WithPositionalMarkers(CommandText));
    for (int i = 0; i < args.size(); ++i)
        query->Params()[i].Value = args[i];
    query->Open();
    DataSet = std::move(query);
    return true;
}

std::unique_ptr<TSimpleDataSet> Statements::createSimpleDS()
{
    return DataModule().createSimpleDS();
}

TTransactionDesc Statements::CreateDBxTransaction()
{
    return TFrmConecta::CreateDBxTransaction();
}

void Statements::SQLParamParse(QString& SQL, const QString& Param, const QVariant& Value)
{
    // " :CODIGO " and "CODIGO" name the same marker.
    const QString name = Param.trimmed().mid(Param.trimmed().startsWith(':') ? 1 : 0);
    // A decimal comma would make two values of one.
    const QString text = KindOf(Value) == ValueKind::Text ? Value.toString() : SqlLiteral(Value);
    SQL = FillSqlMarkers(SQL.trimmed(), {{name, text}});
}

void Statements::SQLParamParse(QString& SQL, const QString& Param, bool Condicao, const QVariant& ValueTrue,
                               const QVariant& ValueFalse)
{
    SQLParamParse(SQL, Param, Condicao ? ValueTrue : ValueFalse);
}

void Statements::GloCommonPostError(TDataSet&, const EDatabaseError& E, TDataAction& Action)
{
    // This handler is not told the kind of update, so a foreign key error gets the wording for an
    // insert.
    Dialogs::Warning(GloCommonGetMsgErroDataset(E.Message(), ukInsert), "Problema ao gravar o registro!");
    Action = daAbort;
}

void Statements::GloCommonReconcileError(TClientDataSet&, const EReconcileError& E, TUpdateKind UpdateKind,
                                         TReconcileAction& Action)
{
    Dialogs::Warning(GloCommonGetMsgErroDataset(E.Message(), UpdateKind),
                     "Problema ao executar operação com Banco de Dados!");
    // The user has already seen the box, and the refused change is given up.
    Action = raCancel;
}

QString Statements::GloCommonGetMsgErroDataset(const QString& message, TUpdateKind UpdateKind)
{
    // The engine's own message follows the explanation, which matters most when that is just "Erro
    // não identificado!".
    return Format("%s\r\nMensagem Original:\r\n%s", explanationOf(message, UpdateKind), message);
}

} // namespace kq
