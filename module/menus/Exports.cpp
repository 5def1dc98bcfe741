// The three public-health exports, each for the latest month of the SIGTAP table.

#include "MenuEntries.h"

#include "exports/Sigtap.h"
#include "exports/bpa/BpaExport.h"
#include "exports/bpa/BpaStaging.h"
#include "exports/cih/CihExport.h"
#include "exports/cih/CihStaging.h"
#include "exports/sus/SusExport.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "session/Statements.h"

#include <QProgressBar>
#include <QStatusBar>

using namespace kq;

namespace host {
namespace {

/// The month, when the user agrees to export it. The question takes it as %s.
std::optional<QString> confirmedMonth(const QString& question)
{
    // The month comes as year and month without a separator. For the question "202405" is turned
    // into "05/2024", while the caller gets "202405" back, the form that the queries compare with.
    const QString month = Sigtap::GloGetCompetenciaSIGTAP();
    if (month.isEmpty())
        Dialogs::Information("Nenhuma competência da tabela SIGTAP foi importada, verifique!");
    else if (Dialogs::Confirm(Format(question, month.right(2) + '/' + month.left(4))))
        return month;
    // Reached both when no month is known and when the user declines, so callers have a single
    // case to test.
    return std::nullopt;
}

/// The query answers codes. Gives "3 de 4" for three that were sent.
QString sendEach(const QString& query, const Args& args, const std::function<bool(int)>& send)
{
    // The codes are all read before the first one is sent, so whatever an export changes in the
    // tables cannot alter the list that is being worked through.
    const std::vector<Row> codes = Statements::Rows(query, args);
    int sent = 0;
    for (const Row& code : codes) {
        try {
            // The bool counts as 1 or 0. With four codes of which the second throws and the others
            // succeed, sent ends at 3. A failure costs only its own code, and the loop goes on.
            sent += send(AsInteger(code.value(0)));
        } catch (const Exception& error) { // left to the main window, it would only be logged
            Dialogs::Error(error.Message());
        }
    }
    return Format("%d de %d", sent, int(codes.size()));
}

// Shared by the SUS and CIH exports. It ends inside the WHERE clause so that each can append its
// own condition on C, and its one parameter is the month.
const QString DischargedInMonth = "SELECT I.CD_INTERNAMENTO FROM INT_INTERNAMENTOS I"
                                  " JOIN CONVENIOS C ON C.COD = I.CD_CONVENIO WHERE FN_COMPETENCIA(I.DT_ALTA) = ?";

void exportSus(MainWindow&)
{
    // Only insurers with TP_CONVENIO '1' are taken here, and exportCih takes those with another
    // value, so no admission goes to both.
    const auto month = confirmedMonth("Exportar as altas do SUS de %s? As que já foram exportadas serão repetidas.");
    if (month)
        Dialogs::Information("Internações exportadas para o SUS: " +
                             sendEach(DischargedInMonth + " AND C.TP_CONVENIO = '1'", {*month}, SusExport::ExportaSus));
}

bool sendAdmissionToCih(int admission)
{
    // The data of the admission is generated first, because the export is given nothing but the
    // code and the kind "I".
    CihStaging::GeraDadosCIHInternado(admission);
    return CihExport::ExportaCIH(admission, "I");
}

bool sendVisitToCih(int visit)
{
    // For a visit the staging call hands back a statement that still has to be run. An empty one
    // means that there is nothing to run, and the export goes ahead. A statement that fails keeps
    // this visit from being exported and counted.
    const QString staging = CihStaging::GeraDadosCIHAtendimentos(visit);
    return (staging.isEmpty() || Statements::ExecQuery(staging)) && CihExport::ExportaCIH(visit, "P");
}

void exportCih(MainWindow&)
{
    const auto month = confirmedMonth("Exportar para a CIH as altas e os atendimentos de %s que não são do SUS?");
    if (!month)
        return;
    // Admissions and visits are sent one after the other, and their counts are shown together at
    // the end. A failure among the admissions does not hold back the visits.
    const QString admissions = sendEach(DischargedInMonth + " AND C.TP_CONVENIO <> '1'", {*month}, sendAdmissionToCih);
    // Individual visits only: one that is only counted would count again at every export.
    const QString visits = sendEach("SELECT V.COD_ID FROM LUSINDE_ENTIQUETAS V"
                                    " JOIN LUSINDE_ENTIQUETAS_AUX X ON X.COD_ID = V.COD_ID"
                                    " JOIN CONVENIOS C ON C.COD = V.COD_CONV"
                                    " WHERE FN_COMPETENCIA(V.DATA) = ? AND X.BPA_TIPO = '02' AND C.TP_CONVENIO <> '1'",
                                    {*month}, sendVisitToCih);
    Dialogs::Information(
        Format("Internações exportadas para a CIH: %s\r\nAtendimentos exportados para a CIH: %s", admissions, visits));
}

bool stageAndExportBpa(MainWindow& window, const QString& month)
{
    // Lives only for this call. Its destructor takes it out of the status bar again on return,
    // whatever the result.
    QProgressBar progress;
    window.StatusBar1->addPermanentWidget(&progress);
    // Lets the new bar be painted before the long work begins.
    Application::ProcessMessages();
    BpaStaging::fatBpaUpdateEstruturaTabela();
    // The export runs only if the month was summarised. Either failure gives the same false, which
    // exportBpa turns into its one message of failure.
    return BpaStaging::fatBpaSumarizaMovimento(Sigtap::GetCNESHospital(), month, &progress) &&
           BpaExport::FatBpaExportaBpa(month, TKQCprInfo::read("BPA"), &progress);
}

void exportBpa(MainWindow& window)
{
    // The question states both effects, since the visits already exported are left out while the
    // lines held by the BPA program are replaced.
    const auto month = confirmedMonth("Exportar para o BPA os atendimentos de %s que ainda não foram exportados?"
                                      " Eles substituirão todas as linhas que o programa do BPA já contém.");
    if (month)
        Dialogs::Information(stageAndExportBpa(window, *month) ? "A produção foi exportada para o BPA."
                                                               : "A produção não foi exportada para o BPA.");
}

const MenuEntries entries{
    {.menu = Menu::Exports, .caption = "Internações do &SUS", .unattended = true, .action = exportSus},
    {.menu = Menu::Exports, .caption = "&CIH", .unattended = true, .action = exportCih},
    {.menu = Menu::Exports, .caption = "&BPA", .unattended = true, .action = exportBpa},
};

} // namespace
} // namespace host
