#pragma once

#include "reports/uModeloRelatorio.h"

namespace kq {

/// A report window that is never seen: it prints or previews its one report and closes. Descend from
/// TfrmModeloRelatorioImpressos or TfrmModeloImpressosGerais.
class TPrintOnlyForm : public TfrmModeloRelatorio {
    Q_OBJECT

public:
    /// Descendants call it first, then SetreportImpresso.
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;

    void SetreportImpresso(TfrxReport* Report) { reportImpresso = Report; }
    /// Printing goes straight to the default printer, without the progress window or the printer dialog.
    void SetflImprimir(bool Value);
    void SetqtCopias(int Value);

protected:
    TPrintOnlyForm(QWidget* owner, int CD_RESTRICAO, const QString& name);

    /// Reopens the datasets, prints or previews, and closes the window. A failed preparation is logged and told to the
    /// user, but not to the caller.
    void outputAndClose();

    int qtCopias = 0;
    bool flImprimir = false;
    TfrxReport* reportImpresso = nullptr;

private:
    TfrxReport& storedReport() const;
    bool prepare();
};

} // namespace kq
