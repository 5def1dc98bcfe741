#pragma once

#include "components/Installation.h"
#include "components/KQUpdateExe.h"
#include "platform/db/ClientDataSet.h"
#include "session/SessionRecords.h"

class QProgressBar;

namespace kq {

class TDesktopAlert;
class TIBEvents;

/// The data module: the connections, the logged-on user and the company record. A module program creates one and
/// keeps it until it ends. Wherever a connection may be given, null means the main one.
class TFrmConecta : public QObject {
    Q_OBJECT

public:
    /// The first one becomes FrmConecta.
    explicit TFrmConecta(QObject* owner = nullptr);
    ~TFrmConecta() override;

    TSQLConnection* const SQLCnPrincipal;
    TSQLConnection* const sqlConSUS;
    TSQLConnection* const sqlConCIH;
    /// Knows the product's events and what to do about them. The module program gives it a database and registers it.
    TIBEvents* const IBEvents1;
    TDesktopAlert* const jvDsktpLrtAtualizaSoftware;
    TKQCprInfo KQCprInfPrincipal;
    TKQUpdateExe KQUpdtExePrincipal;

    // Connections and the running program (Uconecta.cpp).
    void SQLCnPrincipalBeforeConnect(TSQLConnection& Sender);
    void sqlConSUSBeforeConnect(TSQLConnection& Sender);
    void sqlConCIHBeforeConnect(TSQLConnection& Sender);
    void SQLCnPrincipalAfterDisconnect(TSQLConnection&) { FkqInfoSystemConnected = false; }
    /// An open connection of the caller's own. On failure it shows a box, logs and answers null.
    std::unique_ptr<TSQLConnection> createSQLConnection(const TDatabaseParams& databaseParams);
    /// Closes the datasets and then the connection, for all three.
    void DataModuleDestroy();

    static TKQSystemas GetSistemaEmExecucao();
    /// Is there a main window?
    static bool MDIChilCriado();
    /// Loads a library, looks the class up and unloads it again; opens nothing. Throws when it cannot be loaded.
    static void AbreFormularioBpl(const QString& NomePacote, const QString& NomeClasse);
    void AtualizaSoftware();
    /// 1, 2, 3 ... on successive calls.
    quint32 GetTransactionID() { return ++FTransactionID; }
    quint32 TransactionID() { return GetTransactionID(); }
    void ColetaInformacoesDaMaquina() {}
    void StartUserSession() {}

    // The user.
    const TUserInfo& kqInfoUserConnected() const { return FkqInfoUserConnected; }
    void SetkqInfoUserConnected(const TUserInfo& UserInfo);
    const TInfoUserSession& kqInfoUserSession() const { return FkqInfoUserSession; }
    /// True from a completed login until the main connection closes.
    bool kqInfoSystemConnected() const { return FkqInfoSystemConnected; }
    void setkqInfoSystemConnected(bool connected) { FkqInfoSystemConnected = connected; }
    bool UserAcess(int CD_RESTRICAO) const;
    /// Records the running version and shows the login window until a user passes or the program ends. Without a main
    /// window it only closes the connection. Defined beside that window.
    void startSystemLogin();

    // Writing (UconectaStatements.cpp). A failure is rolled back, shown in the box "Erro na Gravação", logged and
    // answered with false.
    bool executeStatement(const QString& CommandText, const Args& args = {}, TSQLConnection* sqlConnection = nullptr);
    /// Commits every `CommitCount` lines, or once at the end when that is not positive. After a failed line the rest
    /// is still tried, so that every bad line is reported, but nothing more is committed. An empty list is false.
    bool executeStatement(const QStringList& Lista, TSQLConnection* sqlConnection, int CommitCount,
                          QProgressBar* BarraProgresso = nullptr);
    /// Everything that `work` writes on the connection is committed together or not at all, and its reads see its
    /// writes. The first write that fails ends `work` by an exception and is reported once. When `work` answers false
    /// it is rolled back without a box.
    bool executeAtomically(const std::function<bool()>& work, TSQLConnection* sqlConnection = nullptr);

    static TTransactionDesc CreateDBxTransaction();
    static void CommitDBxTransaction(TTransactionDesc&, bool) {}
    /// Ends a transaction begun with SQLCnPrincipal->StartTransaction.
    void CommitSQLTransaction(TTransactionDesc& FCon, bool Commit);
    static int FormatHoraMilisegundos(TDateTime Hora) { return Hora.time().msecsSinceStartOfDay(); }

    // Reading. Errors are thrown.
    std::unique_ptr<TSimpleDataSet> createSimpleDS(TSQLConnection* sqlConnection = nullptr);
    std::unique_ptr<TSimpleDataSet> createSimpleDSSus() { return createSimpleDS(sqlConSUS); }
    /// False for a statement that is no query.
    bool resultIsEmpty(const QString& CommandText, TSQLConnection* sqlCon = nullptr);
    bool resultIsEmpty(const QString& CommandText, const Args& args, TSQLConnection* sqlCon);
    /// The first column of the first row; without one, "" or 0. Booleans, blobs and memos always read as "".
    QVariant ResultValue(const QString& CommandText, TFieldType ResultType, TSQLConnection* sqlCon = nullptr);
    QVariant ResultValue(const QString& CommandText, const Args& args, TFieldType ResultType,
                         TSQLConnection* sqlCon = nullptr);

    // The logs beside the program (UconectaLog.cpp). Both throw when the file cannot be written.
    /// The ".log" file, emptied first when it holds `maxLines`.
    void gravaLog(const std::exception& E, int maxLines = LogLines) const;
    /// The "-onlyText.log" file.
    static void gravaLog(const QString& logInfo);
    /// For error handlers, which must not fail over their log.
    void logQuietly(const std::exception& E) const noexcept;

    // Database events and the notice of a new version (UconectaEvents.cpp).
    void IBEvents1EventAlert(const QString& EventName, int EventCount, bool& CancelAlerts);
    /// Adds a line to "databaseExceptions.log" in the current folder.
    static void IBEvents1Error(int ErrorCode);
    /// Adds a row to LOG_DB_EVENTO; a failure is thrown.
    void LogEventoDB(const QString& EventName, const QStringList& Info);
    void ShowMessageUpdate();
    static void jvDsktpLrtAtualizaSoftwareMessageClick();

    // Configuration values and the company (UconectaConfiguration.cpp). Values are trimmed; a missing one is "".
    QString GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                    const QString& Codigo2 = {}, const QString& Codigo3 = {});
    /// Missing codes are "0" here, but "" on the child form: the same call names different keys in the two.
    QString GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2 = 0,
                                    int Codigo3 = 0);
    void GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                 const QString& Codigo2, const QString& Codigo3, const QString& Valor);
    /// Read once, and again only after kqInfoEmpresaClean.
    TInfoEmpresa GetkqInfoEmpresa();
    TInfoEmpresa kqInfoEmpresa() { return GetkqInfoEmpresa(); }
    void kqInfoEmpresaClean() { FkqInfoEmpresa.Fornecedor.clear(); }
    bool EstEnableBarCode();
    bool EstEnableBarCodeMisto();

private:
    static constexpr int LogLines = 5000;

    void setUpEvents();
    TSQLConnection& orMain(TSQLConnection* connection) const { return connection ? *connection : *SQLCnPrincipal; }
    /// Called while handling a failed write. Inside executeAtomically it passes the error on instead.
    void writeFailed(const std::exception& error, TSQLConnection* connection, const QString& statement);

    quint32 FTransactionID = 0;
    TInfoEmpresa FkqInfoEmpresa;
    TUserInfo FkqInfoUserConnected;
    TInfoUserSession FkqInfoUserSession;
    bool FkqInfoSystemConnected = false;

    QList<TSQLConnection*> atomic_; ///< The connections with an executeAtomically under way.
    QString failedStatement_;
};

extern TFrmConecta* FrmConecta;

/// *FrmConecta, or an error that says that the module program has not created it.
TFrmConecta& DataModule();

/// The box of a failed write. `statement` is empty when a commit failed.
void ShowWriteError(const std::exception& error, const QString& statement);

/// How ResultValue reads a row.
QVariant FirstValueAs(const Row& row, TFieldType type);

} // namespace kq
