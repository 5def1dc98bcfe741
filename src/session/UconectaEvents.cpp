/*
 * Reacts to events that the database posts. One table tells which module an event concerns and
 * what is to happen; setUpEvents registers all its names, and IBEvents1EventAlert looks up an
 * arriving name and drops it when it belongs to another module. The reaction is a row in
 * LOG_DB_EVENTO, a message about new requisitions for users with the right, or taking over a new
 * program version followed by a notice. Clicking that notice offers to end the program.
 */
#include "session/Uconecta.h"

#include "components/KQInfo.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Events.h"
#include "platform/system/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/DesktopAlert.h"
#include "platform/ui/Dialogs.h"
#include "session/EventLog.h"

#include <QFile>

namespace kq {
namespace {

enum class Reaction { Log, RequisitionNotice, VersionNotice };

struct DatabaseEvent {
    const char* name;
    TKQSystemas module; ///< The only one that reacts.
    Reaction reaction;
    int right = 0; ///< Who is told of a requisition.
};

using enum Reaction;
using enum TKQSystemas;
// The first matching row wins, so a name may stand here once only. Stock names must be in capitals
// without surrounding blanks, because isNamed compares them with a trimmed, upper-cased text.
constexpr DatabaseEvent DatabaseEvents[] = {
    {"ALTERANDO_REGISTRO_INTERNA", kqsRecepcao, Log},
    {"DELETANDO_REGISTRO_ESTENTRADANF", kqsEstoque, Log},
    {"DELETANDO_REGISTRO_ESTMOVIMENTOS", kqsEstoque, Log},
    {"DELETANDO_REGISTRO_INTERNA", kqsRecepcao, Log},
    {"NOVA_VERSAO_AMBULATORIO", kqsAmbulatorio, VersionNotice},
    {"NOVA_VERSAO_ESTOQUE", kqsEstoque, VersionNotice},
    {"NOVA_VERSAO_FAT_CONVENIOS", kqsFatConvenios, VersionNotice},
    {"NOVA_VERSAO_FAT_SUS", kqsFatSus, VersionNotice},
    {"NOVA_VERSAO_FINANCEIRO_NOVO", kqsFinanceiro, VersionNotice},
    {"NOVA_VERSAO_IMOBILIZADO", kqsImobilizado, VersionNotice},
    {"NOVA_VERSAO_INTERNACAO", kqsInternacao, VersionNotice},
    {"NOVA_VERSAO_LAUDOS", kqsLaudos, VersionNotice},
    {"NOVA_VERSAO_PRES_ELETRONICA", kqsPresEletronica, VersionNotice},
    {"NOVA_VERSAO_PRONTO_ATENDIMENTO", kqsProntoAtendimento, VersionNotice},
    {"NOVA_VERSAO_RAIOX", kqsRaioX, VersionNotice},
    {"NOVO_REGISTRO_ESTENTRADANF", kqsEstoque, Log},
    {"NOVO_REGISTRO_ESTMOVIMENTOS", kqsEstoque, Log},
    {"NOVO_REGISTRO_ESTREQUISICAO_CONSUMO", kqsEstoque, RequisitionNotice, 3},
    {"NOVO_REGISTRO_ESTREQUISICAO_INTERNACAO", kqsEstoque, RequisitionNotice, 5},
    {"NOVO_REGISTRO_ESTREQUISICAO_SUBESTOQUE", kqsEstoque, RequisitionNotice, 4},
    {"NOVO_REGISTRO_INTERNA", kqsRecepcao, Log},
};

/// Only the names of stock records may differ in case and surrounding blanks.
bool isNamed(const DatabaseEvent& event, const QString& name)
{
    // NOVA_VERSAO_ESTOQUE is a stock row too but must match exactly. So "
    // novo_registro_estmovimentos " is recognised, while "nova_versao_estoque" is not.
    const bool tolerant = event.module == kqsEstoque && event.reaction != VersionNotice;
    return (tolerant ? TrimUpper(name) : name) == event.name;
}

// The labels are padded on the left to ten characters, which puts the colons of the four lines
// under each other.
QStringList whoAndWhen(const TUserInfo& user)
{
    const TKQInfo station;
    return {Format("Computador: %s", station.GetComputerName()), Format("        IP: %s", station.GetIPAddress()),
            Format("      Hora: %s", FormatDateTime("hh:mm", Now())),
            Format("Usuario KQ: %d - %s", user.Codigo, user.Nome)};
}

// The order of the columns must stay that of the values in logRow. Both LogEventoDB methods use
// this text and differ only in how they treat a failure.
constexpr char InsertLogRow[] = "INSERT INTO LOG_DB_EVENTO (EVENT_NAME, DATA, INFO) VALUES (?, ?, ?)";

Args logRow(const QString& eventName, const QStringList& info)
{
    // The empty string added at the end makes the last line end in a line break too: "a", "b"
    // becomes "a\r\nb\r\n". An empty list gives "".
    return {eventName, Today(), (info + QStringList(QString())).join("\r\n")};
}

} // namespace

void TFrmConecta::setUpEvents()
{
    // Names of other modules are registered as well; they are sorted out when the event arrives.
    for (const DatabaseEvent& event : DatabaseEvents)
        IBEvents1->Events << event.name;
    IBEvents1->OnEventAlert = std::bind_front(&TFrmConecta::IBEvents1EventAlert, this);
    IBEvents1->OnError = IBEvents1Error;
    jvDsktpLrtAtualizaSoftware->HeaderText = "Atualização do Software";
    jvDsktpLrtAtualizaSoftware->OnMessageClick = jvDsktpLrtAtualizaSoftwareMessageClick;
}

// The count is ignored, so several postings reported in one call cause one reaction. Must run
// after setUpEvents has registered the names, and relies on the logged-on user for the log text
// and for the right.
void TFrmConecta::IBEvents1EventAlert(const QString& EventName, int, bool&)
{
    const auto* event = std::ranges::find_if(DatabaseEvents, [&](const auto& e) { return isNamed(e, EventName); });
    if (event == std::end(DatabaseEvents) || event->module != GetSistemaEmExecucao())
        return;
    switch (event->reaction) {
    // A failed insert is thrown from here to whoever raised the alert; no box is shown.
    case Log: LogEventoDB(EventName, whoAndWhen(FkqInfoUserConnected)); break;
    case VersionNotice:
        // Taken over first, so that the restart which the notice asks for runs the new program. A refused one is not
        // announced: the restart would run the same program again; the error log says why.
        KQUpdtExePrincipal.SetSistema(event->module);
        if (KQUpdtExePrincipal.LoadAppOfDB())
            ShowMessageUpdate();
        break;
    case RequisitionNotice:
        // Support users are left out before the right is looked at, so they get no message even if
        // they hold it.
        if (!FkqInfoUserConnected.UsuarioSuporte && UserAcess(event->right))
            Dialogs::ShowMessage("Existem novas requisições à serem atendidas!");
        break;
    }
}

void TFrmConecta::IBEvents1Error(int ErrorCode)
{
    QFile log("databaseExceptions.log");
    const QString line = Format("%s Error Database: Code %d.\n", FormatDateTime("dd/mm/yy hh:mm:ss", Now()), ErrorCode);
    // A buffered write can succeed although the disk refuses the data, which shows only when
    // flushing; hence both are checked.
    if (!log.open(QFile::Append | QFile::Text) || log.write(line.toUtf8()) < 0 || !log.flush())
        throw Exception("Não foi possível gravar o arquivo " + log.fileName());
}

void TFrmConecta::LogEventoDB(const QString& EventName, const QStringList& Info)
{
    SQLCnPrincipal->execute(InsertLogRow, logRow(EventName, Info));
}

// Writes the same row through executeStatement, so a failure is shown and answered with false.
// Inside an executeAtomically on the main connection it ends that unit by an exception instead.
bool EventLog::LogEventoDB(const QString& EventName, const QStringList& Info)
{
    return DataModule().executeStatement(InsertLogRow, logRow(EventName, Info));
}

void TFrmConecta::ShowMessageUpdate()
{
    TDesktopAlert& notice = *jvDsktpLrtAtualizaSoftware;
    // Replaces the general heading from setUpEvents with one that names the running module.
    notice.HeaderText = "Atualização do Sistema " + GetDescricaoDoSistemaCorrente(GetSistemaEmExecucao());
    notice.MessageText =
        Format("Versão existente: [ %s ]\r\nVersão encontrada: [ %s ]\r\nReinicie o sistema para atualizar!",
               TKQUpdateExe::FormatVersion(TKQUpdateExe::VersionMyApplication()),
               TKQUpdateExe::FormatVersion(KQUpdtExePrincipal.VersionOnDB()));
    notice.Execute();
}

void TFrmConecta::jvDsktpLrtAtualizaSoftwareMessageClick()
{
    // "No" is the default button, so confirming by habit keeps the program and any unsaved work
    // open.
    if (Dialogs::Confirm("Tem certeza que deseja fechar o sistema para efetuar a atualização?", "Encerrar aplicação!",
                         Dialogs::Buttons::YesNoDefaultNo))
        Application::Terminate();
}

} // namespace kq
