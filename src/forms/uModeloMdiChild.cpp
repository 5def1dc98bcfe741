// Creation and closing. The other topics of the window are in child/.
#include "forms/uModeloMdiChild.h"

#include "platform/core/Text.h"
#include "platform/system/Clock.h"
#include "session/Uconecta.h"

namespace kq {

TfrmModeloMdiChild::TfrmModeloMdiChild(QWidget* owner, const QString& name) : TForm(owner, name)
{
    setCaption("Form Modelo MDIChild");
    setClientSize(622, 303);
    setFormStyle(fsMDIChild);
    BorderStyle = bsSingle;
    KeyPreview = true;
}

void TfrmModeloMdiChild::FormCreate()
{
    if (TrimUpper(Caption()) != "LOGIN")
        Position = poTopLeft;
    SetaCorDosEditNoForm(QColor(0xBC, 0xC0, 0xF5));
    SetaUpperNoForm();
    SetaBevels();
    SetaCorFonteHints();
    SelectFirst();
    SetEditsSomenteLeitura();
    FTipoForm = TTipoForm::Filho;
    followServerDate();
}

void TfrmModeloMdiChild::followServerDate()
{
    // Some windows, such as the connection settings, must open without a connection.
    if (!FrmConecta || !FrmConecta->SQLCnPrincipal->Connected())
        return;
    const TDateTime server = GetDataDoServidor();
    if (server.datePart() != Today())
        SetComputerTime(server);
}

bool TfrmModeloMdiChild::SetComputerTime(TDateTime Value)
{
    return Clock::current().set(Value);
}

void TfrmModeloMdiChild::SetHeightForm(bool Value)
{
    constexpr int mainWindowBars = 73;
    FHeightForm = Value;
    if (Value)
        setHeight(Desktop::area().height() - GetWindowsTaskBarHeight() - mainWindowBars);
}

void TfrmModeloMdiChild::FormClose(TCloseAction& Action)
{
    CloseAllDataSets();
    Action = caFree;
}

void TfrmModeloMdiChild::CloseAllDataSets()
{
    for (TFrame* frame : Components<TFrame>())
        frame->CloseFrame();
    // Every dataset, unnamed ones too, which a lookup by name would miss. Closing one dataset may free another.
    const QList<TDataSet*> all = Components<TDataSet>();
    for (const QPointer<TDataSet>& dataSet : QList<QPointer<TDataSet>>(all.begin(), all.end()))
        if (dataSet)
            dataSet->Close();
}

} // namespace kq
