/*
 * Numbers and writes the header row of each finance transaction, and answers questions about
 * transactions and document numbers. One table translates between operations, their stored codes
 * and their descriptions. A new header first draws a free number, then inserts the row with values
 * from headerValues. The same values can instead be rendered as SQL text for a script that runs
 * later, so both ways write the same columns. No state is kept here; everything else is read from
 * the database on each call.
 */
#include "billing/finance/FinanceTransactions.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "session/Keys.h"
#include "session/Statements.h"
#include "session/Users.h"

namespace kq {
namespace {

using enum TOperacaoFinanceira;

// One row serves both directions: find by operation to get the texts, or by code to get the
// operation.
struct Operation {
    TOperacaoFinanceira operation;
    QStringView code;
    const char* description;
};

// SemCodigo and Desconhecida have no row. Either one translates to two empty texts, and a code not
// listed here, the empty one included, comes back as Desconhecida.
constexpr Operation Operations[] = {
    {INP, u"INP", "INCLUSAO NOTA PAGAMENTO"},
    {BDP, u"BDP", "BAIXA DUPLICATA PAGAMENTO"},
    {INR, u"INR", "INCLUSAO NOTA RECEBIMENTO"},
    {BDR, u"BDR", "BAIXA DUPLICATA RECEBIMENTO"},
    {IDB, u"IDB", "INCLUSAO DEPOSITO BANCARIO"},
    {BDB, u"BDB", "BAIXA DEPOSITO BANCARIO"},
    {ITB, u"ITB", "INCLUSAO TRANSFERENCIA BANCARIA"},
    {BST, u"BST", "BAIXA SAIDA TRANSFERENCIA BANCARIA"},
    {BET, u"BET", "BAIXA ENTRADA TRANSFERENCIA BANCARIA"},
    {ITT, u"ITT", "INCLUSAO TARIFA/TAXA BANCARIA"},
    {BTT, u"BTT", "BAIXA TARIFA/TAXA BANCARIA"},
    {ITC, u"ITC", "INCLUSAO TARIFA/TAXA CARTAO"},
    {IAB, u"IAB", "INCLUSAO APLICACAO BANCARIA"},
    {BAB, u"BAB", "BAIXA APLICACAO BANCARIA"},
    {IMB, u"IMB", "INTEGRALIZACAO MOVIMENTO BANCARIO"},
    {SIC, u"SIC", "SALDO INICIAL DE CONTA"},
    {BSI, u"BSI", "BAIXA SALDO INICIAL DE CONTA"},
    {IPR, u"IPR", "INCLUSAO PROMISSORIA RECEBIMENTO"},
    {BPR, u"BPR", "BAIXA PROMISSORIA RECEBIMENTO"},
};

} // namespace

TStrOperacaoFinanceira FinanceTransactions::FinGetTPOperacao(TOperacaoFinanceira TPOperacao)
{
    const auto* found = std::ranges::find(Operations, TPOperacao, &Operation::operation);
    if (found == std::end(Operations))
        return {};
    return {found->description, found->code.toString()};
}

TOperacaoFinanceira FinanceTransactions::FinGetTPOperacao(const QString& TPOperacao)
{
    const auto* found = std::ranges::find(Operations, QStringView(TPOperacao), &Operation::code);
    return found == std::end(Operations) ? Desconhecida : found->operation;
}

int FinanceTransactions::FinNovoCabecalho(TOperacaoFinanceira Operacao)
{
    // A failed generator gives 0, which InsertFinanceHeader refuses, so that 0 reaches the caller
    // with nothing written.
    const int transaction = FinGeraProximaTransacao();
    InsertFinanceHeader(transaction, Operacao);
    return transaction;
}

namespace {

// The six placeholders must stay in the order of headerValues. The seventh column is fixed, so a
// header starts out as not confirmed.
constexpr auto InsertHeader = "INSERT INTO FIN_CONTROL (CD_FIN_CONTROL, TP_OPERACAO, DECRICAO, DT_MOVIMENTO, CD_LOG,"
                              " CD_USUARIO, REG_CONFIRMADO) VALUES (?, ?, ?, ?, ?, ?, 'F')";

Args headerValues(int transaction, TOperacaoFinanceira operation, int logKey)
{
    const TStrOperacaoFinanceira names = FinanceTransactions::FinGetTPOperacao(operation);
    // Going through text drops the fraction of a second: 10:15:30.750 becomes 10:15:30.
    const TDateTime toTheSecond = StrToDateTime(DateTimeToStr(Now()));
    return {transaction, names.Codigo, names.Descricao, toTheSecond, logKey, Users::GetUserConnected()};
}

} // namespace

bool FinanceTransactions::InsertFinanceHeader(int transaction, TOperacaoFinanceira operation)
{
    // Tested before GetLogId is called for the header's values.
    if (transaction == 0)
        return false;
    return Statements::ExecQuery(InsertHeader, headerValues(transaction, operation, Users::GetLogId()));
}

QString FinanceTransactions::FinanceHeaderStatements(int transaction, TOperacaoFinanceira operation, int logKey)
{
    // The audit row goes first because the header refers to its key in CD_LOG. Date and user are
    // fixed in the text now, not when the script runs. A transaction of 0 is not refused here, so
    // the caller must have checked the number it drew.
    return Users::LogRowStatement(logKey) + "; " +
           SqlWithValues(InsertHeader, headerValues(transaction, operation, logKey)) + ";";
}

int FinanceTransactions::FinGeraProximaTransacao()
{
    int transaction = 0;
    // Testing for 0 first ends the loop when the generator fails. If 57 is drawn and already has a
    // header, the next round draws 58 and returns it if it is free.
    do
        transaction = Keys::GeraProximoRegistro("GEN_FIN_CONTROL_ID", 1);
    while (transaction != 0 && ExisteTransacaoFinanceiro(transaction));
    return transaction;
}

bool FinanceTransactions::ExisteTransacaoFinanceiro(int TRANSACAO)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM FIN_CONTROL WHERE CD_FIN_CONTROL = ?", {TRANSACAO});
}

int FinanceTransactions::FinGetTransLctoByTransBaixa(int CD_TRANSACAO_BAIXA,
                                                     TOperacaoFinanceira TipoMovimentoFinanceiro)
{
    if (TipoMovimentoFinanceiro != INP && TipoMovimentoFinanceiro != INR)
        return 0;
    // Payables and receivables have tables of the same shape, so the prefix alone chooses between
    // them: INP reads FIN_PAGAMENTO_BAIXA, FIN_PAGAMENTO_BAIXA_ITENS and FIN_PAGAMENTO_DET. Only
    // these two literals enter the SQL text; the settlement's number stays a parameter.
    const QString tables = TipoMovimentoFinanceiro == INP ? "FIN_PAGAMENTO" : "FIN_RECEBIMENTO";
    const QString query = Format("SELECT D.CD_FIN_CONTROL_L FROM %s_BAIXA B"
                                 " JOIN %s_BAIXA_ITENS I ON I.CD_FIN_CONTROL_B = B.CD_FIN_CONTROL_B"
                                 " JOIN %s_DET D ON D.ID = I.ID_DUPLICATA WHERE B.CD_FIN_CONTROL_B = ?",
                                 tables, tables, tables);
    // One launch is answered even if the settlement's items belong to several, and the query sets
    // no order among them. 0 when there is none.
    return Statements::FirstRow(query, {CD_TRANSACAO_BAIXA}).integer("CD_FIN_CONTROL_L");
}

bool FinanceTransactions::FinNRDocumentoPagarCadastrado(int id, int CD_FORNECEDOR, const QString& NR_DOCUMENTO)
{
    // A payable's number has to be unique only within its supplier. Rows with an ID below 1 count
    // as taken whatever `id` is, so passing -1 leaves no row out.
    return !Statements::ResultIsEmpty("SELECT 1 FROM FIN_PAGAMENTO WHERE CD_FORNECEDOR = ?"
                                      " AND NR_DOCUMENTO = CAST(? AS VARCHAR(1000)) AND (ID <> ? OR ID < 1)",
                                      {CD_FORNECEDOR, NR_DOCUMENTO, id});
}

bool FinanceTransactions::FinNRDocumentoPagarCadastrado(int CD_FORNECEDOR, const QString& NR_DOCUMENTO)
{
    return FinNRDocumentoPagarCadastrado(-1, CD_FORNECEDOR, NR_DOCUMENTO);
}

bool FinanceTransactions::FinNRDocumentoReceberCadastrado(int id, const QString& NR_DOCUMENTO)
{
    // Unlike payables, the number is compared across all receivables, whoever the debtor is.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM FIN_RECEBIMENTO WHERE NR_DOCUMENTO = CAST(? AS VARCHAR(1000)) AND (ID <> ? OR ID < 1)",
        {NR_DOCUMENTO, id});
}

bool FinanceTransactions::FinNRDocumentoReceberCadastrado(const QString& NR_DOCUMENTO)
{
    return FinNRDocumentoReceberCadastrado(-1, NR_DOCUMENTO);
}

} // namespace kq
