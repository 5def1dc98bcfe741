#include "reports/PrintOnlyForm.h"

#include "platform/ui/Dialogs.h"
#include "session/Uconecta.h"

#include <QScopeGuard>

namespace kq {

TPrintOnlyForm::TPrintOnlyForm(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TfrmModeloRelatorio(owner, CD_RESTRICAO, name)
{
}

void TPrintOnlyForm::FormCreate()
{
    TfrmModeloRelatorio::FormCreate();
    setFormStyle(fsNormal); // which CreateForm leaves hidden
}

void TPrintOnlyForm::FormClose(TCloseAction& Action)
{
    FecharTabelas();
    TfrmModeloRelatorio::FormClose(Action);
}

void TPrintOnlyForm::SetflImprimir(bool Value)
{
    flImprimir = Value;
    storedReport().ShowProgress = !Value;
    storedReport().PrintOptions.ShowDialog = !Value;
}

void TPrintOnlyForm::SetqtCopias(int Value)
{
    qtCopias = Value;
    storedReport().PrintOptions.Copies = Value;
}

void TPrintOnlyForm::outputAndClose()
{
    const Application::Operation running;
    const auto closing = qScopeGuard([this] { Application::Guard([this] { Close(); }); });
    FecharTabelas();
    if (!prepare())
        Dialogs::Information("Houve um erro ao gerar o impresso, verifique!", "Erro na impressão!");
    else if (flImprimir)
        storedReport().Print();
    else
        storedReport().ShowPreparedReport();
}

TfrxReport& TPrintOnlyForm::storedReport() const
{
    if (!reportImpresso)
        throw Exception(ClassName() + " não informou o seu relatório (SetreportImpresso)");
    return *reportImpresso;
}

/// A database error counts as a failed preparation too, so that the creator goes on to its next printout.
bool TPrintOnlyForm::prepare()
{
    try {
        return storedReport().PrepareReport();
    } catch (const EDatabaseError& error) {
        DataModule().logQuietly(error);
        return false;
    }
}

} // namespace kq
