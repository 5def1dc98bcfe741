// The printouts of the sample hospital's bills and of its closed lot.

#include "MenuEntries.h"

#include "billing/windows/printing/uImpFaturaContaHospitalar.h"

using namespace kq;

namespace host {
namespace {

using Form = TfrmImpFaturaContaHospitalar;

// Codes of records in the sample hospital. Being fixed, they let the entries run without asking
// for anything.
constexpr int Surgery = 1;
constexpr int Suture = 2;
constexpr int Lot = 1;
constexpr int IncompleteAdmission = 6;

// Each choice creates a new form, owned by the main window, and hands it to the preview. Nothing
// here closes it; blankGuide, for one, does so itself.
MenuEntry entry(const QString& submenu, const QString& caption, const std::function<void(Form&)>& preview)
{
    return {.menu = Menu::Billing,
            .submenu = submenu,
            .caption = caption,
            .unattended = true,
            .action = [preview](MainWindow& window) { preview(*CreateForm<Form>(&window)); }};
}

// Takes a form's method as a pointer, so that one helper serves all operations of the shape (int,
// bool). The first entry below thus calls ImprimeVisualizaEspelhoInt(1, false).
MenuEntry ofRecord(const QString& submenu, const QString& caption, void (Form::*operation)(int, bool), int code)
{
    return entry(submenu, caption, [=](Form& form) { (form.*operation)(code, false); });
}

// Names the report by a pointer to the member, because the form that holds it exists only once the
// entry is chosen.
MenuEntry blankGuide(const QString& caption, TfrxReport* Form::*report)
{
    return entry("&Guias em branco", caption, [report](Form& form) {
        (form.*report)->prepareAndOutput(false);
        form.Close();
    });
}

void previewProblems(Form& form)
{
    // The inner call checks the admission and its result is what the outer one shows.
    form.GeraVisualizaInconsistenciaFatura(form.FatCheckIconsistenciaFatura(IncompleteAdmission, "I"));
}

// Both titles must stand above the entries: objects of one file are initialised from top to
// bottom, and the list reads them. Sharing a constant also keeps the text identical, which is how
// a submenu is found again.
const QString BillMenu = "Impressos da &fatura";
const QString LotMenu = "Impressos do &lote";

// Its constructor adds the list to the registry before the menus are built. The order here is the
// order within each submenu.
const MenuEntries entries{
    ofRecord(BillMenu, "Espelho de &internação", &Form::ImprimeVisualizaEspelhoInt, Surgery),
    ofRecord(BillMenu, "Espelho de &pronto atendimento", &Form::ImprimeVisualizaEspelhoPA, Suture),
    ofRecord(BillMenu, "Guias &TISS da internação", &Form::ImprimeVisualizaTissInt, Surgery),
    entry(BillMenu, "I&nconsistências", previewProblems),
    ofRecord(LotMenu, "Resumo do &fechamento", &Form::GeraVisualizaResumoFechamento, Lot),
    ofRecord(LotMenu, "Resumo dos &profissionais", &Form::GeraVisualizaResumoMedico, Lot),
    ofRecord(LotMenu, "Profissionais, &analítico", &Form::GeraVisualizaAnaliticoProfissional, Lot),
    ofRecord(LotMenu, "Resumo do &laboratório", &Form::GeraVisualizaResumoLaboratorio, Lot),
    blankGuide("&Consulta", &Form::frxRptTissGuiaConsulta),
    blankGuide("&SP/SADT", &Form::frxRptTissGuiaSPSADT),
    blankGuide("Solicitação de &internação", &Form::frxRptTissSolicitacaoInternacao),
    blankGuide("&Honorário individual", &Form::frxRptTissHonorarioIndividual),
};

} // namespace
} // namespace host
