/*
 * Holds the program's database connections and the session of the connected user. Opening one of
 * the three connections that the module owns first runs its BeforeConnect handler, which fetches
 * the location, writes it to an ini file and loads the connection's settings back. The first
 * module created becomes the one that DataModule() returns, and its principal connection becomes
 * the main one, so a module must exist before DataModule() is called. Further connections can be
 * made on request and belong to the caller. The module also drives the update of the running
 * executable and answers whether the user has a given access.
 */
#include "session/Uconecta.h"

#include "platform/core/Format.h"
#include "platform/db/Events.h"
#include "platform/system/IniFile.h"
#include "platform/system/Program.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/DesktopAlert.h"
#include "platform/ui/Dialogs.h"
#include "session/ConfigUser.h"

#include <QApplication>
#include <QMdiArea>

namespace kq {

// Null until the first module is constructed, and null again once that module is destroyed.
TFrmConecta* FrmConecta = nullptr;

namespace {

const ClassRegistry::Entry registration("TFrmConecta", [](QObject* owner) { return new TFrmConecta(owner); });

// ClientVersion 1 gives fbclient15.dll and 2 gives fbclient25.dll; any other value, such as 0 or
// 3, gives an empty name, which prepare() takes as no client library to record.
QString clientLibraryOf(const TDatabaseParams& database)
{
    return database.ClientVersion == 1 ? "fbclient15.dll" : database.ClientVersion == 2 ? "fbclient25.dll" : "";
}

/// Records the location in the section DADOS of the ini file, without the password, then loads the connection from
/// the section FBCONNECTION, which belongs to the installation.
void prepare(TSQLConnection& connection, const QString& iniName, const TDatabaseParams& database,
             const QString& clientLibrary)
{
    // First, so that the connection can still open when the program's folder cannot be written.
    connection.DefaultParams.set("Database", database.location());
    connection.DefaultParams.set("UserName", database.UserName);
    connection.DefaultParams.set("Password", database.Password);
    connection.DefaultParams.set("ServerCharSet", database.ServerCharSet);

    const QString iniFile = Program::fileBeside(iniName);
    const QString driver = Program::fileBeside("dbxfb.dll");
    QList<std::pair<QString, QString>> entries{
        {"USERNAME", database.UserName}, {"DRIVERNAME", "firebird"}, {"LIBRARYNAME", driver}};
    // With no client library named, the list has no VENDORLIB entry, rather than one that points
    // at the program's folder.
    if (!clientLibrary.isEmpty())
        entries.append({"VENDORLIB", Program::fileBeside(clientLibrary)});
    entries.append({{"GETDRIVERFUNC", "getsqldriverinterbase"}, {"SERVERCHARSET", database.ServerCharSet}});
    IniFile(iniFile).write("DADOS", entries);

    connection.Close();
    connection.ConnectionName = "FBCONNECTION";
    // ConnectionName must be set by now, since it names the section to load.
    connection.LoadParamsFromIniFile(iniFile);
    connection.LibraryName = driver;
    // Set after the load, so that the current location wins over the one in the section. The
    // password has to come from here because it was not among the entries written.
    connection.Params.set("Database", database.location());
    connection.Params.set("Password", database.Password);
}

/// The opening goes on after a failure, and fails or succeeds by itself.
void withNotice(const std::function<void()>& preparation)
{
    // What the preparation set before it failed stays set. If writing the ini file throws, for
    // example, DefaultParams already has the location and user, while the steps from Close() on
    // are skipped.
    try {
        preparation();
    } catch (const std::exception&) {
        Dialogs::ShowMessage("Não foi possivel conectar! Nenhum servidor disponível...");
    }
}

void prepareExport(TSQLConnection& connection, const QString& iniName, TDatabaseParams (*location)())
{
    // The location is fetched inside the guarded call, so a failure to find it gives the same
    // notice as a failure to write the file.
    withNotice([&] {
        const TDatabaseParams database = location();
        prepare(connection, iniName, database, clientLibraryOf(database));
    });
}

} // namespace

TFrmConecta& DataModule()
{
    if (!FrmConecta)
        throw Exception("O módulo de conexão (TFrmConecta) ainda não foi criado");
    return *FrmConecta;
}

TFrmConecta::TFrmConecta(QObject* owner)
    : QObject(owner), SQLCnPrincipal(new TSQLConnection(this)), sqlConSUS(new TSQLConnection(this)),
      sqlConCIH(new TSQLConnection(this)), IBEvents1(new TIBEvents(this)),
      jvDsktpLrtAtualizaSoftware(new TDesktopAlert(this))
{
    setObjectName("FrmConecta");
    SQLCnPrincipal->BeforeConnect = std::bind_front(&TFrmConecta::SQLCnPrincipalBeforeConnect, this);
    SQLCnPrincipal->AfterDisconnect = std::bind_front(&TFrmConecta::SQLCnPrincipalAfterDisconnect, this);
    sqlConSUS->BeforeConnect = std::bind_front(&TFrmConecta::sqlConSUSBeforeConnect, this);
    sqlConCIH->BeforeConnect = std::bind_front(&TFrmConecta::sqlConCIHBeforeConnect, this);
    setUpEvents();
    // A refused update is only logged; no dialog interrupts the user.
    KQUpdtExePrincipal.OnRefused = [this](const EKQUpdateExe& why) { logQuietly(why); };
    // A later module leaves the global pointer and the main connection as they are.
    if (!FrmConecta) {
        FrmConecta = this;
        TSQLConnection::setMain(SQLCnPrincipal);
    }
}

TFrmConecta::~TFrmConecta()
{
    // Runs while the connections still exist: they are children of this object, and QObject
    // deletes children only after this body ends.
    DataModuleDestroy();
    if (FrmConecta == this)
        FrmConecta = nullptr;
}

void TFrmConecta::DataModuleDestroy()
{
    // Data sets are closed before the connection they read from.
    for (TSQLConnection* connection : {SQLCnPrincipal, sqlConSUS, sqlConCIH}) {
        connection->CloseDataSets();
        connection->Close();
    }
}

void TFrmConecta::SQLCnPrincipalBeforeConnect(TSQLConnection& Sender)
{
    withNotice([&] {
        prepare(Sender, "dbxkqs.ini", KQCprInfPrincipal.getDatabaseKQSoftware(), "fbclient.dll");
        // The export connections keep the driver and client library that the driver gives them.
        Sender.DriverName = "FIREBIRD";
        Sender.VendorLib = Program::fileBeside("fbclient.dll");
    });
}

void TFrmConecta::sqlConSUSBeforeConnect(TSQLConnection& Sender)
{
    prepareExport(Sender, "dbxsus.ini", TKQCprInfo::getDatabaseSUS);
}

void TFrmConecta::sqlConCIHBeforeConnect(TSQLConnection& Sender)
{
    prepareExport(Sender, "dbxcih.ini", TKQCprInfo::getDatabaseCIH);
}

// Opens a connection straight from the parameters, with no ini file and no BeforeConnect handler.
// It has no QObject owner, so it lives as long as the returned pointer. On failure the user is
// warned, the error is logged and the result is null, which the caller must check for.
std::unique_ptr<TSQLConnection> TFrmConecta::createSQLConnection(const TDatabaseParams& databaseParams)
{
    auto connection = std::make_unique<TSQLConnection>();
    connection->ConnectionName = "FBCONNECTION";
    connection->DriverName = "FIREBIRD";
    connection->LibraryName = "dbxfb.dll";
    connection->VendorLib = clientLibraryOf(databaseParams);
    connection->GetDriverFunc = "getSQLDriverINTERBASE";
    connection->Params.set("Database", databaseParams.location());
    connection->Params.set("USERNAME", databaseParams.UserName);
    connection->Params.set("PASSWORD", databaseParams.Password);
    connection->Params.set("SERVERCHARSET", databaseParams.ServerCharSet);
    try {
        connection->Open();
        return connection;
    } catch (const std::exception& error) {
        Dialogs::Warning(Format("Ocorreu o seguinte erro durante o acesso à base de dados:\r\n'%s'", MessageOf(error)),
                         "Erro no acesso ao banco de dados");
        logQuietly(error);
        return nullptr;
    }
}

TKQSystemas TFrmConecta::GetSistemaEmExecucao()
{
    return kqtGetSistemaEmExecucao(Program::ExeName());
}

bool TFrmConecta::MDIChilCriado()
{
    // The search goes through all descendants of each top-level window, so the MDI area may be
    // nested at any depth.
    return std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](const QWidget* window) { return window->findChild<QMdiArea*>() != nullptr; });
}

void TFrmConecta::AbreFormularioBpl(const QString& NomePacote, const QString& NomeClasse)
{
    const std::unique_ptr<QLibrary> package = LoadPackage(NomePacote);
    ClassRegistry::GetClass(NomeClasse);
    package->unload();
}

void TFrmConecta::AtualizaSoftware()
{
    Application::ProcessMessages();
    // The system is set before the save and the load. Pending events are handled between the
    // steps, so other handlers may run before this method ends.
    KQUpdtExePrincipal.SetSistema(GetSistemaEmExecucao());
    Application::ProcessMessages();
    KQUpdtExePrincipal.SaveMyAppInDB();
    Application::ProcessMessages();
    KQUpdtExePrincipal.LoadAppOfDB();
    Application::ProcessMessages();
}

void TFrmConecta::SetkqInfoUserConnected(const TUserInfo& UserInfo)
{
    // Stored first, so that whatever StartUserSession() runs already sees the new user.
    FkqInfoUserConnected = UserInfo;
    StartUserSession();
}

bool TFrmConecta::UserAcess(int CD_RESTRICAO) const
{
    // Either a status of 'T' for this restriction or the super user flag is enough.
    return TConfigUser(FkqInfoUserConnected.Codigo, CD_RESTRICAO).Status() == 'T' || FkqInfoUserConnected.SuperUsuario;
}

} // namespace kq
