/*
 * Builds a printed form from its row in the sheet table. The constructor looks the row up by the
 * form's name, then wires the dataset, the template and the callbacks that the report calls while
 * it prints. The record's code is read only when the query opens, so it may be set after
 * construction.
 */
#include "reports/sheets/Sheet.h"

#include "platform/ui/ClassRegistry.h"
#include "reports/sheets/internal/SheetTable.h"
#include "reports/sheets/internal/SheetVariables.h"
#include "reports/sheets/uRelPa52.h"

namespace kq {
namespace {

const ClassRegistry::Entry registration("TfrmRelPa52", [](QObject* owner) {
    return CreateForm<TfrmRelPa52>(qobject_cast<QWidget*>(owner), -1);
});

/// The masks that templates put on the patient's documents.
void offerMasks(TfrxReport& report)
{
    report.AddFunction("FormataCep");
    report.AddFunction("FormataCpf");
    report.OnUserFunction = [](const QString& MethodName, const QVariantList& Params) {
        const QString digits = Params.value(0).toString();
        return MethodName == u"FormataCep" ? Formatting::FormataCep(digits) : Formatting::FormataCNPJ_CPF(digits, true);
    };
}

} // namespace

TSheet::TSheet(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TfrmModeloRelatorioImpressos(owner, CD_RESTRICAO, name)
{
    const SheetDefinition& definition = SheetNamed(name);
    setCaption(definition.caption);

    KQDsReport->setCommandText(definition.query);
    // Names do not matter here: a query with two differently named parameters, such as that of the
    // admission exams, gets the same code in both.
    KQDsReport->BeforeOpen = [this](TDataSet&) {
        for (int i = 0; i < KQDsReport->Params().Count(); ++i)
            KQDsReport->Params()[i].Value = CodAtendimento;
    };

    frxRptReport->setTemplate('T' + name);
    // SheetVariables keeps references to this form and to the definition, which stays in a static
    // table.
    frxRptReport->OnGetValue = SheetVariables(*this, definition);
    offerMasks(*frxRptReport);
}

void TSheet::FormCreate()
{
    TfrmModeloRelatorioImpressos::FormCreate();
    SetreportImpresso(frxRptReport);
}

} // namespace kq
