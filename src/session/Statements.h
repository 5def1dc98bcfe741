#pragma once

#include "platform/db/ClientDataSet.h"

class QProgressBar;

namespace kq {

struct TDatabaseParams;

/// Statements on the data module's connections. Values in `args` are bound in order of appearance.
/// Reads throw. A failed write is rolled back, shown in the box "Erro na Gravação", logged and answered with false.
class Statements {
public:
    static bool ExecQuery(const QString& CommandText, const Args& args = {});
    static bool ExecuteStatement(const QString& CommandText, const Args& args = {});
    static bool ExecQuerySUS(const QString& CommandText, const Args& args = {});
    static bool ExecQueryCIH(const QString& CommandText, const Args& args = {});
    static bool ExecQueryBPA(const QString& CommandText, const TDatabaseParams& databaseParams, const Args& args = {});

    /// Commits every `CommitCount` lines, or once when that is not positive; nothing is committed after a failed
    /// line. An empty list is false.
    static bool ExecQuery(const QStringList& Lista, int CommitCount, QProgressBar* BarraProgresso = nullptr);
    static bool ExecQueryBPA(const QStringList& Lista, const TDatabaseParams& databaseParams, int CommitCount,
                             QProgressBar* BarraProgresso = nullptr);

    /// All that `work` writes to the main database is committed together or not at all, and its reads see its writes.
    /// The first write that fails ends `work` and is reported once. `work` answers false to roll back without a box.
    static bool Atomically(const std::function<bool()>& work);

    /// A row that is false, and empty in every column, when there is none.
    static Row FirstRow(const QString& CommandText, const Args& args = {});
    static std::vector<Row> Rows(const QString& CommandText, const Args& args = {});
    static bool ResultIsEmpty(const QString& CommandText, const Args& args = {});
    /// The first column of the first row; without one, "" or 0. Read a date from it with AsDateTime.
    static QVariant ResultValue(const QString& CommandText, TFieldType ResultType);
    static QVariant ResultValue(const QString& CommandText, const Args& args, TFieldType ResultType);
    static bool ResultDataSet(const QString& CommandText, std::unique_ptr<TDataSet>& DataSet);
    static bool ResultDataSet(const QString& CommandText, const Args& args, std::unique_ptr<TDataSet>& DataSet);
    static std::unique_ptr<TSimpleDataSet> createSimpleDS();

    static TTransactionDesc CreateDBxTransaction();
    static void CommitDBxTransaction(TTransactionDesc&, bool) {}

    /// Replaces the first marker ":Param" outside literals. The value is written as it comes: pass a text or a date
    /// already as a literal (SqlLiteral).
    static void SQLParamParse(QString& SQL, const QString& Param, const QVariant& Value);
    static void SQLParamParse(QString& SQL, const QString& Param, bool Condicao, const QVariant& ValueTrue,
                              const QVariant& ValueFalse);

    // Handlers for a dataset's OnPostError and OnReconcileError.
    static void GloCommonPostError(TDataSet& DataSet, const EDatabaseError& E, TDataAction& Action);
    static void GloCommonReconcileError(TClientDataSet& DataSet, const EReconcileError& E, TUpdateKind UpdateKind,
                                        TReconcileAction& Action);
    static QString GloCommonGetMsgErroDataset(const QString& message, TUpdateKind UpdateKind);
};

} // namespace kq
