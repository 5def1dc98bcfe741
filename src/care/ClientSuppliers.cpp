#include "care/ClientSuppliers.h"

#include "care/Clients.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/system/Clock.h"
#include "session/Locks.h"
#include "session/Statements.h"

namespace kq {
namespace {

Row readClient(int code)
{
    return Statements::FirstRow("SELECT NOME, ENDERECO, CODCIDADE, TELEFONE, CPF_CLI FROM CLIENTES WHERE REGISTRO = ?",
                                {code});
}

Row readSupplier(int code)
{
    return Statements::FirstRow("SELECT FORNECEDOR, ENDERECO, COD_CIDADE, CGC FROM FORNECED WHERE REGISTRO = ?",
                                {code});
}

/// 0 when there is none.
int supplierMatching(const Row& client)
{
    const QString cpf = client.text("CPF_CLI");
    QString supplier;
    if (IsBlank(cpf) || !Clients::existeCNPJFornecedor(-1, cpf, supplier))
        return 0;
    return StrToIntDef(supplier.section(' ', 0, 0), 0);
}

int clientMatching(const Row& supplier)
{
    TDetalhesCliente client;
    Clients::CpfJaCadastrado(-1, supplier.text("CGC"), client);
    return client.REGISTRO;
}

/// The statement and the link are written together or not at all, so that a failed link leaves no record marked as
/// linked, nor a new record that the next attempt would find by its CPF instead of creating.
bool writeAndLink(const QString& statement, const Args& args, int client, int supplier)
{
    return Statements::Atomically(
        [&] { return Statements::ExecQuery(statement, args) && ClientSuppliers::UnificaCliFor(client, supplier); });
}

/// Records are linked by their document, so a client and a supplier of one document share a lock, and so do two
/// workstations sending one record. A record without a document has one of its own.
void underDocumentLock(const Row& record, const char* document, const QString& ownKey,
                       const std::function<void()>& send)
{
    if (!record)
        return;
    const QString digits = Validators::SomenteNumeros(record.text(document));
    Locks::Atomically({"GLO_CLIFOR", digits.isEmpty() ? ownKey : digits}, [&] {
        send();
        return true;
    });
}

} // namespace

bool ClientSuppliers::isClienteFornecedor(int CD_CLIENTE)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM GLO_CLIFOR WHERE CD_CLIENTE = ?", {CD_CLIENTE});
}

bool ClientSuppliers::isFornecedorCliente(int CD_FORNECEDOR)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM GLO_CLIFOR WHERE CD_FORNECEDOR = ?", {CD_FORNECEDOR});
}

bool ClientSuppliers::UnificaCliFor(int CD_CLIENTE, int CD_FORNECEDOR)
{
    return Statements::ExecQuery("INSERT INTO GLO_CLIFOR (CD_CLIENTE, CD_FORNECEDOR) VALUES (?, ?)",
                                 {CD_CLIENTE, CD_FORNECEDOR});
}

bool ClientSuppliers::AjustaClienteFornecedor(int CD_CLIENTE)
{
    const int supplier = supplierMatching(readClient(CD_CLIENTE));
    return supplier > 0 &&
           writeAndLink("UPDATE FORNECED SET TP_REGISTRO = 'C' WHERE REGISTRO = ?", {supplier}, CD_CLIENTE, supplier);
}

bool ClientSuppliers::AjustaFornecedorCliente(int CD_FORNECEDOR)
{
    const int client = clientMatching(readSupplier(CD_FORNECEDOR));
    return client > 0 &&
           writeAndLink("UPDATE CLIENTES SET TP_REGISTRO = 'C' WHERE REGISTRO = ?", {client}, client, CD_FORNECEDOR);
}

void ClientSuppliers::SendClienteToFornecedor(int CD_CLIENTE)
{
    underDocumentLock(readClient(CD_CLIENTE), "CPF_CLI", Format("C%d", CD_CLIENTE), [&] { sendClient(CD_CLIENTE); });
}

void ClientSuppliers::sendClient(int CD_CLIENTE)
{
    const Row client = readClient(CD_CLIENTE);
    if (!client || isClienteFornecedor(CD_CLIENTE))
        return;
    // A supplier with the same CPF is linked, never duplicated, even when linking it fails.
    if (supplierMatching(client) > 0) {
        AjustaClienteFornecedor(CD_CLIENTE);
    } else if (const int supplier = GeraProximoRegistro("FORNECED", "REGISTRO"); supplier > 0) {
        // A draw that failed answers 0, under which nothing may be stored; the user has been told.
        writeAndLink("INSERT INTO FORNECED (REGISTRO, FORNECEDOR, ENDERECO, COD_CIDADE, CGC, INSCEST, TELEFONE,"
                     " TP_REGISTRO) VALUES (?, ?, ?, ?, ?, 'ISENTO', ?, 'C')",
                     {supplier, client.text("NOME"), client.text("ENDERECO"), client.value("CODCIDADE"),
                      client.text("CPF_CLI"), client.text("TELEFONE")},
                     CD_CLIENTE, supplier);
    }
}

void ClientSuppliers::SendFornecedorToCliente(int CD_FORNECEDOR)
{
    underDocumentLock(readSupplier(CD_FORNECEDOR), "CGC", Format("F%d", CD_FORNECEDOR),
                      [&] { sendSupplier(CD_FORNECEDOR); });
}

void ClientSuppliers::sendSupplier(int CD_FORNECEDOR)
{
    const Row supplier = readSupplier(CD_FORNECEDOR);
    if (!supplier || isFornecedorCliente(CD_FORNECEDOR))
        return;
    // As above: a client with the same CPF is never duplicated.
    if (clientMatching(supplier) > 0) {
        AjustaFornecedorCliente(CD_FORNECEDOR);
    } else if (const int client = GeraProximoRegistro("CLIENTES", "REGISTRO"); client > 0) {
        // A supplier has no personal data: the constants are the placeholders for "not informed". TP_REGISTRO 'F'
        // marks the client as made from a supplier, which GetDetalhesCliente reports in FL_TP_REGISTRO.
        writeAndLink(
            "INSERT INTO CLIENTES (REGISTRO, NOME, ENDERECO, CODCIDADE, NASCIMENTO, CD_TP_LOGRADOURO, CEP, BAIRRO,"
            " NUMERO, SEXO, CD_NACIONALIDADE, CD_PROFISSAO, CD_RACA, TP_REGISTRO)"
            " VALUES (?, ?, ?, ?, ?, '081', '99999999', 'BAIRRO', 'SN', 'MASCULINO', 9999, 9999, 99, 'F')",
            {client, supplier.text("FORNECEDOR"), supplier.text("ENDERECO"), supplier.value("COD_CIDADE"), Today()},
            client, CD_FORNECEDOR);
    }
}

} // namespace kq
