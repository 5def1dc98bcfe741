#pragma once

#include "forms/uModeloMdiChild.h"
#include "platform/report/Report.h"
#include "reports/ReportPeriods.h"

namespace kq {

class TFrameRegistrosSelecionados;

/// The base of every report window. Create the datasets and reports in the constructor, with the window as owner.
class TfrmModeloRelatorio : public TfrmModeloMdiChild, public ReportPeriods {
    Q_OBJECT

public:
    /// `CD_RESTRICAO` is the report's access code; -1 consults no permission. A user who lacks it is told so, no
    /// descendant's constructor runs, and CreateForm answers null.
    explicit TfrmModeloRelatorio(QWidget* owner = nullptr, int CD_RESTRICAO = -1, const QString& name = {});

    void FormCreate() override;

    /// Gives every report of the window the common preview, author and name, and the error log for its faults.
    void AjustaFrxReport();
    /// The module and the caption, as they were when first asked for.
    QString GetNomeRelatorio();
    /// Read once, or until the company has a name.
    const TCabecalhoRelatorio& GetInfoCabecalho();
    /// For a report's OnGetValue: answers EMPRESA, ENDERECO and DOCUMENTOS, and leaves other names alone.
    void getValueCabecalho(const QString& VarName, QVariant& Value);

    /// Of the controls placed directly on the window.
    void StatusControles(bool Enabled);
    static void statusFrames(TFrameRegistrosSelecionados* Frame, bool Enabled);
    static void desativaFrames(const QList<TFrameRegistrosSelecionados*>& Frames);
    /// For descendants' buttons.
    virtual void MostraRelatorio() {}

private:
    TCabecalhoRelatorio cabecalho_;
    QString nomeRelatorio_;
};

} // namespace kq
