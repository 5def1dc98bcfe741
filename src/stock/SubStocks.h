#pragma once

#include "platform/core/DateTime.h"

namespace kq {

struct TPosicaoProduto {
    int CD_PRODUTO = 0; ///< For the caller; the package leaves it 0.
    double QUANTIDADE = 0;
    double CUSTO_MEDIO = 0;
    double VALOR_TOTAL = 0;
};

/// Sub-stocks, and what they hold of a product at the end of a month.
class SubStocks {
public:
    static int GetSubestoquePrincipal();
    /// The description; empty for an unknown code.
    static QString GloInfoSubestoque(int CD_SUBESTOQUE);

    /// All zeros when the month's movements leave no stock. A month without movements has the balance carried into it,
    /// even a negative one.
    static TPosicaoProduto EstGetPosicaoProdutoSubEstoque(int CD_PRODUTO, int CD_SUBESTOQUE, int COMPETENCIA_ANO,
                                                          int COMPETENCIA_MES);
    /// The sum over all sub-stocks for the month of the date; all zeros unless its quantity is above 0.
    static TPosicaoProduto EstGetPosicaoProdutoSubEstoque(int CD_PRODUTO, TDateTime DT_POSICAO);
};

} // namespace kq
