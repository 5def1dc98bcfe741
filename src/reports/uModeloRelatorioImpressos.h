#pragma once

#include "reports/PrintOnlyForm.h"

namespace kq {

/// The base of the forms printed for one attendance or admission:
///
///     auto* sheet = CreateForm<TfrmRelPa10>(owner, -1);
///     sheet->GeraRelatorio(code, true, 2);
///     sheet->Free();
class TfrmModeloRelatorioImpressos : public TPrintOnlyForm {
    Q_OBJECT

public:
    explicit TfrmModeloRelatorioImpressos(QWidget* owner = nullptr, int CD_RESTRICAO = -1,
                                          const QString& name = "frmModeloRelatorioImpressos");

    void GeraRelatorio(int CodAtendimento, bool isImprimir, int QtdeCopias);
    void PrintReport() { outputAndClose(); }

protected:
    /// The record being printed, for the BeforeOpen of the descendant's dataset.
    int CodAtendimento = 0;
};

extern TfrmModeloRelatorioImpressos* frmModeloRelatorioImpressos;

} // namespace kq
