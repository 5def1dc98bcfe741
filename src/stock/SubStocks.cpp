/*
 * Works out the quantity, average cost and value of a product in a sub-stock at the end of a
 * month, and looks up the main sub-stock and descriptions. Both position methods first have
 * StoreMonthBalances bring the stored balances up to date, then read through positionIn, which
 * prefers the month's last movement and falls back on the balance carried into it.
 */
#include "stock/SubStocks.h"

#include "platform/core/Numbers.h"
#include "session/Statements.h"
#include "stock/internal/StoredBalances.h"

namespace kq {
namespace {

// A quantity that rounds to zero or less gives zeros, value included, and never reaches the
// division. Otherwise 4 units worth 10 cost 2.5 each.
TPosicaoProduto positionOf(double quantity, double value)
{
    if (RoundTo(quantity, 6) <= 0) // fractions that cancel out leave a residue in a double
        return {};
    return {.QUANTIDADE = quantity, .CUSTO_MEDIO = value / quantity, .VALOR_TOTAL = value};
}

TPosicaoProduto positionIn(int product, int subStock, int year, int month)
{
    // Newest date first, then the highest code within a date, so the first row is the state after
    // the month's last movement.
    const Row latest = Statements::FirstRow("SELECT FIRST 1 QUANTIDADE_TOTAL, VALOR_TOTAL"
                                            " FROM PP_EST_RECALCULA_PRODUTO(?, ?, ?, ?)"
                                            " ORDER BY DATA_MOVIMENTO DESC, CODIGO DESC",
                                            {product, subStock, month, year});
    if (latest)
        return positionOf(latest.real("QUANTIDADE_TOTAL"), latest.real("VALOR_TOTAL"));

    // This procedure is given the sub-stock before the product, the reverse of the one above. Its
    // figures bypass positionOf, which would turn a negative balance into zeros.
    const Row carried =
        Statements::FirstRow("SELECT QUANTIDADE, VALOR_TOTAL, CUSTO_MEDIO FROM PP_EST_GET_SALDO_ANTERIOR(?, ?, ?, ?)",
                             {subStock, product, month, year});
    return {
        .QUANTIDADE = carried.real("QUANTIDADE"),
        .CUSTO_MEDIO = carried.real("CUSTO_MEDIO"),
        .VALOR_TOTAL = carried.real("VALOR_TOTAL"),
    };
}

} // namespace

int SubStocks::GetSubestoquePrincipal()
{
    return Statements::ResultValue("SELECT SUBESTOQUE_PRINCIPAL FROM EMPRESA", ftInteger).toInt();
}

QString SubStocks::GloInfoSubestoque(int CD_SUBESTOQUE)
{
    return Statements::FirstRow("SELECT DESCRICAO FROM ESTSUBESTOQUE WHERE CODIGO = ?", {CD_SUBESTOQUE})
        .text("DESCRICAO");
}

TPosicaoProduto SubStocks::EstGetPosicaoProdutoSubEstoque(int CD_PRODUTO, int CD_SUBESTOQUE, int COMPETENCIA_ANO,
                                                          int COMPETENCIA_MES)
{
    StoreMonthBalances(CD_PRODUTO);
    return positionIn(CD_PRODUTO, CD_SUBESTOQUE, COMPETENCIA_ANO, COMPETENCIA_MES);
}

TPosicaoProduto SubStocks::EstGetPosicaoProdutoSubEstoque(int CD_PRODUTO, TDateTime DT_POSICAO)
{
    double quantity = 0;
    double value = 0;
    // Once is enough for the loop, as balances are stored by product and not by sub-stock.
    StoreMonthBalances(CD_PRODUTO);
    for (const Row& subStock : Statements::Rows("SELECT CODIGO FROM ESTSUBESTOQUE")) {
        const TPosicaoProduto position =
            positionIn(CD_PRODUTO, subStock.integer("CODIGO"), DT_POSICAO.year(), DT_POSICAO.month());
        quantity += position.QUANTIDADE;
        value += position.VALOR_TOTAL;
    }
    // Average costs cannot be added: 2 units at 10 and 6 at 20 give 140 / 8 = 17.5.
    return positionOf(quantity, value);
}

} // namespace kq
