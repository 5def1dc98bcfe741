/*
 * Answers questions about a stock transaction with one single-value query apiece, and reads two
 * supplier codes from the company's configuration. The loan lookups share one helper and one
 * table, where a loan's row holds the control numbers of both its entry and its exit, so that
 * either side leads to the other. Nothing here writes.
 */
#include "stock/StockTransactions.h"

#include "session/Configuration.h"
#include "session/Statements.h"

namespace kq {
namespace {

// The query must have exactly one placeholder, for the transaction. A missing row or a NULL
// becomes 0 in toInt.
int lookUp(const QString& query, int transaction)
{
    return Statements::ResultValue(query, {transaction}, ftInteger).toInt();
}

} // namespace

int StockTransactions::EstGetCdEntradaEmprestimo(int TRANSACAO)
{
    return lookUp("SELECT CD_EMPRESTIMO FROM EST_INFO_EMPRESTIMOS WHERE TP_EMPRESTIMO = 'E' AND CONTROL_ENTRADA = ?",
                  TRANSACAO);
}

int StockTransactions::EstGetCdSaidaEmprestimo(int TRANSACAO)
{
    return lookUp("SELECT CD_EMPRESTIMO FROM EST_INFO_EMPRESTIMOS WHERE TP_EMPRESTIMO = 'S' AND CONTROL_SAIDA = ?",
                  TRANSACAO);
}

int StockTransactions::EstGetTransEntradaEmprestimo(int TransSaida)
{
    return lookUp("SELECT CONTROL_ENTRADA FROM EST_INFO_EMPRESTIMOS WHERE CONTROL_SAIDA = ?", TransSaida);
}

int StockTransactions::EstGetTransSaidaEmprestimo(int TransEntrada)
{
    return lookUp("SELECT CONTROL_SAIDA FROM EST_INFO_EMPRESTIMOS WHERE CONTROL_ENTRADA = ?", TransEntrada);
}

int StockTransactions::EstGetCodFornecedorDoacao()
{
    return Configuration::CompanyInteger("FL_CD_FORNECED_HOSPITAL");
}

int StockTransactions::EstGetCodFornecedorEmprestimo()
{
    return Configuration::CompanyInteger("FL_CD_FORNECED_EMPRESTIMO");
}

int StockTransactions::GetLogIDTransacao(int TRANSACAO)
{
    return lookUp("SELECT LOG_ID FROM ESTMOVICONTROL WHERE NUMERO = ?", TRANSACAO);
}

} // namespace kq
