/*
 * Passes a record code and print settings to the base form, then has it output the report and
 * close.
 */
#include "reports/uModeloRelatorioImpressos.h"

namespace kq {

TfrmModeloRelatorioImpressos* frmModeloRelatorioImpressos = nullptr;

TfrmModeloRelatorioImpressos::TfrmModeloRelatorioImpressos(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TPrintOnlyForm(owner, CD_RESTRICAO, name)
{
    setCaption("frmModeloRelatorioImpressos");
    setClientSize(505, 99);
}

void TfrmModeloRelatorioImpressos::GeraRelatorio(int CodAtendimento, bool isImprimir, int QtdeCopias)
{
    // Must be set before PrintReport, because the descendant's dataset takes its record from it.
    this->CodAtendimento = CodAtendimento;
    SetflImprimir(isImprimir);
    SetqtCopias(QtdeCopias);
    AjustaFrxReport();
    PrintReport();
}

} // namespace kq
