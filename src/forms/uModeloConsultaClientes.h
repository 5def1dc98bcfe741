#pragma once

#include "forms/uModeloMdiChild.h"

namespace kq {

/// The base of client lookups. A descendant writes the chosen client into FControlResult and closes.
class TfrmModeloConsultaClientes : public TfrmModeloMdiChild {
    Q_OBJECT

public:
    TfrmModeloConsultaClientes(QWidget* owner, TResultConsultaClientes Result, TForm* FormCadastro,
                               TKQCustomDBEdit* ControlResult)
        : TfrmModeloMdiChild(owner), request_(Result, FormCadastro, ControlResult)
    {
        setCaption("Consulta de clientes");
    }

    void Present() override
    {
        std::tie(FResultPesquisa, FFormCadastro, FControlResult) = request_;
        TfrmModeloMdiChild::Present();
    }

protected:
    // These three are set after FormCreate, as the window is shown.
    TResultConsultaClientes FResultPesquisa{};
    // These two turn null when the window that asked is freed first.
    QPointer<TForm> FFormCadastro;
    QPointer<TKQCustomDBEdit> FControlResult;

private:
    std::tuple<TResultConsultaClientes, TForm*, TKQCustomDBEdit*> request_;
};

} // namespace kq
