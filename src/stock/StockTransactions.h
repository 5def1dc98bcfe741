#pragma once

namespace kq {

/// What surrounds a stock transaction: its loan between hospitals, its supplier and its audit entry.
/// Whatever is missing reads as 0.
class StockTransactions {
public:
    /// The loan received whose entry is the transaction.
    static int EstGetCdEntradaEmprestimo(int TRANSACAO);
    /// The loan given whose exit is the transaction.
    static int EstGetCdSaidaEmprestimo(int TRANSACAO);

    // The other transaction of a loan of either kind.
    static int EstGetTransEntradaEmprestimo(int TransSaida);
    static int EstGetTransSaidaEmprestimo(int TransEntrada);

    static int EstGetCodFornecedorDoacao();
    static int EstGetCodFornecedorEmprestimo();

    static int GetLogIDTransacao(int TRANSACAO);
};

} // namespace kq
