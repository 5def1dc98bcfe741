/*
 * Defines the shared form pointer, null at first, and a constructor that passes its arguments to
 * TPrintOnlyForm.
 */
#include "reports/uModeloImpressosGerais.h"

namespace kq {

TfrmModeloImpressosGerais* frmModeloImpressosGerais = nullptr;

TfrmModeloImpressosGerais::TfrmModeloImpressosGerais(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TPrintOnlyForm(owner, CD_RESTRICAO, name)
{
    setCaption("frmModeloImpressosGerais");
}

} // namespace kq
