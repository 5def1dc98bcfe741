// The child form's operations that choose and print the sheets of a visit.
#include "reports/sheets/Sheets.h"

#include <QScopeGuard>

namespace kq {
namespace {

using Kind = TTipoAtendimentoExterno;

// What sheet() needs to produce one form: the record's code, whether to print or preview, the
// number of copies and the form's owner.
struct Order {
    int code;
    bool print;
    int copies = 1;
    QWidget* owner = nullptr;
};

using Sheet = void (*)(const Order&);

/// Prints or previews the form whose global variable is given. The variable holds the form meanwhile.
template <auto& variable>
void sheet(const Order& order)
{
    using Form = std::remove_reference_t<decltype(*variable)>;
    // The form may be destroyed while GeraRelatorio runs. QPointer then turns null, and the guard
    // below does not free it twice.
    const QPointer<Form> form = variable = CreateForm<Form>(order.owner, -1);
    // The guard also runs when GeraRelatorio throws, so the global variable does not keep pointing
    // to a freed form.
    const auto freeing = qScopeGuard([&] {
        if (form)
            form->Free();
        variable = nullptr;
    });
    form->GeraRelatorio(order.code, order.print, order.copies);
}

struct Visit {
    Kind kind;
    int insurer;
};

bool always(Visit)
{
    return true;
}

bool publicHealth(Visit visit)
{
    // Asks for the insurer's type, so several insurers can qualify, unlike the late rule that
    // compares the code with 1.
    return Insurers::GetConvenioInfo(visit.insurer).TipoConvenio == TTipoConvenio::Sus;
}

bool needsNursing(Visit visit)
{
    return visit.kind == Kind::taeObservacao || visit.kind == Kind::taeSutura;
}

struct Rule {
    /// The installations that it is for; empty for all.
    QList<int> customers;
    // Called without a null check, so a rule with no condition of its own names always. It is
    // asked only after the customer fits, which spares the insurer lookup of publicHealth for
    // other customers.
    bool (*applies)(Visit);
    QList<Sheet> sheets;
    bool configuredCopies = false;
    bool ownedByCaller = false;
};

/// The first that fits decides.
const Rule Rules[] = {
    {.customers = {26}, .applies = always, .sheets = {sheet<frmRelPa241>}, .ownedByCaller = true},
    {{4, 9, 15}, publicHealth, {sheet<frmRelFichaVerde>}},
    {{29}, needsNursing, {sheet<frmRelPa241>, sheet<frmRelPa52>}},
    {{4, 7, 9, 15, 29}, always, {sheet<frmRelPa241>}},
    {{25}, publicHealth, {sheet<frmRelFichaVerdeVelmora>}},
    {{25}, always, {sheet<frmRelProntoAtendimentoVelmora>}},

    {{}, [](Visit visit) { return visit.insurer <= 0; }, {}},
    {{1}, always, {sheet<frmRelProntoAtendimento>}},
    {{16}, always, {sheet<frmRelpa511>}},
    {.customers = {17}, .applies = always, .sheets = {sheet<frmRelPa541>}, .configuredCopies = true},
    {.customers = {18}, .applies = always, .sheets = {sheet<frmRelPa571>}, .configuredCopies = true},
    {{5}, always, {sheet<frmRelProntoAtendimentoQuelvirana>}},
    {{14},
     [](Visit visit) { return visit.kind == Kind::taeSutura; },
     {sheet<frmRelFichaVerde>, sheet<frmRelFichaSutura>}},
    {{21}, always, {sheet<frmRelProntoAtendimentoMorvado>}},
    {{2}, always, {sheet<frmRelProntoAtendimentoTordesa>}},

    // By its code, not by its kind as above.
    {{}, [](Visit visit) { return visit.insurer == 1; }, {sheet<frmRelFichaVerde>}},
    {{}, always, {sheet<frmRelProntoAtendimento>}},
};

const Rule& ruleFor(int customer, Visit visit)
{
    // The result is dereferenced unchecked because the last rule fits every customer and visit; it
    // must stay last. Order decides the rest: customer 29 gets two sheets for a suture but only
    // frmRelPa241 for other kinds. Customer 14 with insurer 1 gets two sheets for a suture and
    // otherwise frmRelFichaVerde. With insurer 0, customer 1 stops at the rule with an empty list
    // and gets no sheet, while customer 7 has already matched an earlier one.
    return *std::ranges::find_if(Rules, [&](const Rule& rule) {
        return (rule.customers.isEmpty() || rule.customers.contains(customer)) && rule.applies(visit);
    });
}

} // namespace

void TfrmModeloMdiChild::GeraImpressosProntoAtendimento(int CD_RELATORIO, int CD_ATENDIMENTO, int Copias, bool Imprimir)
{
    const Order order{CD_ATENDIMENTO, Imprimir, Copias, CD_RELATORIO == 572 ? this : nullptr};
    // A code that is not listed does nothing.
    switch (CD_RELATORIO) {
    case 10: return sheet<frmRelPa10>(order);
    case 511: return sheet<frmRelpa511>(order);
    case 541: return sheet<frmRelPa541>(order);
    case 571: return sheet<frmRelPa571>(order);
    case 572: return sheet<frmRelPa572>(order);
    }
}

void TfrmModeloMdiChild::ImprimeProntoAtendimento(int Codigo, TTipoAtendimentoExterno TP_ATENDIMENTO, int CD_CONVENIO,
                                                  bool isImprimir)
{
    Order order{Codigo, isImprimir};
    // Both kinds of exam return here, so neither the customer's rules nor the expense sheet at the
    // end applies to them.
    if (TP_ATENDIMENTO == Kind::taeRaioX)
        return sheet<frmImpressoRaiosX>(order);
    if (TP_ATENDIMENTO == Kind::taeExamesInternado)
        return sheet<frmImpressoExamesInternados>(order);

    const Rule& rule = ruleFor(GetKQCODCLIENTE(), {TP_ATENDIMENTO, CD_CONVENIO});
    // Without this flag the order keeps its single copy.
    if (rule.configuredCopies)
        order.copies = CompanyInteger("FL_QT_IMPRESSO_ATEND_PA", 1);
    if (rule.ownedByCaller)
        order.owner = this;
    // Sheets come out one after another in the rule's order, each form freed before the next is
    // created.
    for (const Sheet produce : rule.sheets)
        produce(order);

    // The expense sheet follows even when the rule has no sheets, and is previewed in one copy
    // whatever isImprimir says.
    if (CompanyFlag("FL_FICHA_GASTO_COM_PROCEDIMENTO"))
        GeraImpressosProntoAtendimento(10, Codigo, 1, false);
}

} // namespace kq
