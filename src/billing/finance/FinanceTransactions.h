#pragma once

#include <QString>

namespace kq {

/// Named by their codes. Those that begin with B settle what the others launched.
enum class TOperacaoFinanceira : quint8 {
    INP = 0,
    BDP = 1,
    INR = 2,
    BDR = 3,
    IDB = 4,
    BDB = 5,
    ITB = 6,
    BST = 7,
    BET = 8,
    ITT = 9,
    BTT = 10,
    ITC = 11,
    SemCodigo = 12,
    IAB = 13,
    BAB = 14,
    IMB = 15,
    SIC = 16,
    BSI = 17,
    IPR = 18,
    BPR = 19,
    Desconhecida = 20,
};

struct TStrOperacaoFinanceira {
    QString Descricao;
    QString Codigo;
};

/// Finance transactions (the headers in FIN_CONTROL) and their documents.
class FinanceTransactions {
public:
    static TStrOperacaoFinanceira FinGetTPOperacao(TOperacaoFinanceira TPOperacao);
    /// Case and blanks count.
    static TOperacaoFinanceira FinGetTPOperacao(const QString& TPOperacao);

    /// Answers the header's number also when its insert failed; 0, writing nothing, when the generator did.
    static int FinNovoCabecalho(TOperacaoFinanceira Operacao);
    /// The same under a number drawn before. False when it was not written.
    static bool InsertFinanceHeader(int transaction, TOperacaoFinanceira operation);
    /// The same writes as statements (each ending in a semicolon) for a text that runs later, under the header's and
    /// its audit row's numbers drawn before.
    static QString FinanceHeaderStatements(int transaction, TOperacaoFinanceira operation, int logKey);

    /// Skips numbers that were used by hand; 0 when the generator failed.
    static int FinGeraProximaTransacao();
    static int GeraProximaTransacaoFinanceiro() { return FinGeraProximaTransacao(); }
    static bool ExisteTransacaoFinanceiro(int TRANSACAO);
    static bool FinExisteTransacao(int TRANSACAO) { return ExisteTransacaoFinanceiro(TRANSACAO); }

    /// The launch that a settlement pays: of a payable for INP, of a receivable for INR; otherwise 0.
    static int FinGetTransLctoByTransBaixa(int CD_TRANSACAO_BAIXA, TOperacaoFinanceira TipoMovimentoFinanceiro);

    // Whether the number is taken by a document other than `id`, the one being edited.
    static bool FinNRDocumentoPagarCadastrado(int id, int CD_FORNECEDOR, const QString& NR_DOCUMENTO);
    static bool FinNRDocumentoPagarCadastrado(int CD_FORNECEDOR, const QString& NR_DOCUMENTO);
    static bool FinNRDocumentoReceberCadastrado(int id, const QString& NR_DOCUMENTO);
    static bool FinNRDocumentoReceberCadastrado(const QString& NR_DOCUMENTO);
};

} // namespace kq
