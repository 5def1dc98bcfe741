/*
 * Admits or refuses the user, then gives report windows their common settings, header values and
 * helpers for selection frames. The access check runs while the base's arguments are evaluated;
 * FormCreate later registers the form and adjusts the reports created by then. The report name and
 * the company header are read on first use and kept in the window.
 */
#include "reports/uModeloRelatorio.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "reports/uFrameRegistrosSelecionados.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// Runs before any part of the window is built.
QWidget* admitted(QWidget* owner, int accessCode)
{
    // Tested from left to right, so a code of -1 or a support user passes without UserAcess being
    // asked.
    if (accessCode <= -1 || Users::GetUserInfo().UsuarioSuporte || Users::UserAcess(accessCode))
        return owner;
    Dialogs::Warning("O usuário corrente não possui permissão para acessar este relatório, verifique!");
    throw EFormRefused();
}

} // namespace

TfrmModeloRelatorio::TfrmModeloRelatorio(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TfrmModeloMdiChild(admitted(owner, CD_RESTRICAO), name)
{
    setCaption({});
}

void TfrmModeloRelatorio::FormCreate()
{
    TfrmModeloMdiChild::FormCreate();
    FTipoForm = TTipoForm::Relatorio;
    CadastraForm();
    AjustaFrxReport();
}

void TfrmModeloRelatorio::AjustaFrxReport()
{
    using enum PreviewButton;
    for (TfrxReport* report : Components<TfrxReport>()) {
        report->PreviewOptions = {.Buttons = Print | Zoom | Find | Navigator | ExportQuick, .Maximized = true};
        // The first report fixes the name here, so a caption set after FormCreate no longer
        // changes it.
        report->ReportOptions = {.Name = GetNomeRelatorio(), .Author = "KQSoftware"};
        report->OnError = [](const std::exception& error) { DataModule().logQuietly(error); };
    }
}

QString TfrmModeloRelatorio::GetNomeRelatorio()
{
    if (IsBlank(nomeRelatorio_))
        nomeRelatorio_ = Format("%s - %s", GetDescricaoDoSistemaCorrente(GetSistemaCorrente()), Caption());
    return nomeRelatorio_;
}

const TCabecalhoRelatorio& TfrmModeloRelatorio::GetInfoCabecalho()
{
    if (IsBlank(cabecalho_.Empresa))
        cabecalho_ = GetInfoCabecalhoRelatorio();
    return cabecalho_;
}

void TfrmModeloRelatorio::getValueCabecalho(const QString& VarName, QVariant& Value)
{
    if (VarName == u"EMPRESA")
        Value = GetInfoCabecalho().Empresa;
    else if (VarName == u"ENDERECO")
        Value = GetInfoCabecalho().Endereco;
    else if (VarName == u"DOCUMENTOS")
        Value = GetInfoCabecalho().Documentos;
}

void TfrmModeloRelatorio::StatusControles(bool Enabled)
{
    // Controls nested deeper follow their disabled parent. Child windows, such as dialogs, are
    // also direct children and are skipped.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            control->setEnabled(Enabled);
}

void TfrmModeloRelatorio::statusFrames(TFrameRegistrosSelecionados* Frame, bool Enabled)
{
    Frame->SetFrameEnabled(Enabled);
    // Ativo() now equals Enabled, so a frame that was just switched off does not get the focus.
    if (Frame->Ativo())
        SetFocus(Frame->KQLockup1);
}

void TfrmModeloRelatorio::desativaFrames(const QList<TFrameRegistrosSelecionados*>& Frames)
{
    for (TFrameRegistrosSelecionados* frame : Frames)
        frame->FrameDesativado();
}

} // namespace kq
