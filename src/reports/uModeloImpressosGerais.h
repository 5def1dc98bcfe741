#pragma once

#include "reports/PrintOnlyForm.h"

namespace kq {

/// The base of printouts that choose their own data: a descendant sets that, then calls SetflImprimir, SetqtCopias and
/// printReport.
class TfrmModeloImpressosGerais : public TPrintOnlyForm {
    Q_OBJECT

public:
    explicit TfrmModeloImpressosGerais(QWidget* owner = nullptr, int CD_RESTRICAO = -1,
                                       const QString& name = "frmModeloImpressosGerais");

    void printReport() { outputAndClose(); }
};

extern TfrmModeloImpressosGerais* frmModeloImpressosGerais;

} // namespace kq
