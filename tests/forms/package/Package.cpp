// A module's own library of windows, for AbreFormularioBpl to load.

#include "forms/uModeloMdiChild.h"
#include "platform/ui/ClassRegistry.h"

namespace {

class TfrmDoPacote : public kq::TfrmModeloMdiChild {
public:
    explicit TfrmDoPacote(QWidget* owner) : TfrmModeloMdiChild(owner) { setCaption("Janela do pacote"); }
};

const kq::ClassRegistry::Entry registration("TfrmDoPacote", [](QObject* owner) {
    return kq::CreateForm<TfrmDoPacote>(qobject_cast<QWidget*>(owner));
});

} // namespace
