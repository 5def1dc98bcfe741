#pragma once

#include "session/Keys.h"

namespace kq {

/// Links between a client and a supplier who are the same person.
class ClientSuppliers : public virtual Keys {
public:
    static bool isClienteFornecedor(int CD_CLIENTE);
    static bool isFornecedorCliente(int CD_FORNECEDOR);
    static bool UnificaCliFor(int CD_CLIENTE, int CD_FORNECEDOR);

    /// Links the record to the one of the other side that has the same CPF. False when nothing was linked.
    static bool AjustaClienteFornecedor(int CD_CLIENTE);
    static bool AjustaFornecedorCliente(int CD_FORNECEDOR);

    /// The same for a record that is not linked yet, creating the other side when nobody there has its CPF.
    void SendClienteToFornecedor(int CD_CLIENTE);
    void SendFornecedorToCliente(int CD_FORNECEDOR);

private:
    void sendClient(int CD_CLIENTE);
    void sendSupplier(int CD_FORNECEDOR);
};

} // namespace kq
