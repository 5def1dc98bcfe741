#pragma once

#include <QString>

namespace kq {

/// Where a sale price comes from. The ordinals are not the codes that the database stores.
enum class TTipoCalculoVendaProduto {
    MesmoValor = 0,
    PrecoVendaAtual = 1,
    CustoMedio = 2,
    UltimaCompra = 3,
    ValorDaMaiorCompra = 4,
};

struct TTipoCalculoVendaProdutoStr {
    TTipoCalculoVendaProduto Tipo{};
    QString Nome;   ///< As PP_EST_CALC_VALOR_VENDA_PRODUTO wants it.
    int Codigo = 0; ///< As stored in METODO_CALCULO.
};

struct TValorVendaProduto {
    int CD_PRODUTO = 0;
    QString NM_PRODUTO;
    double PRECO_VENDA_ATUAL = 0;
    double PRECO_VENDA_ATUALIZADO = 0;
    double VALOR_PARA_CALCULO = 0; ///< What the percentage was added to.
};

/// What each insurer pays for a material or drug.
class SalePrices {
public:
    /// The INSERT or UPDATE that stores the price; nothing is run. `Valor` is the price itself for MesmoValor and,
    /// when above 0, the one that the percentage is added to for PrecoVendaAtual. Otherwise the database computes it.
    static QString EstAjustaValorVendaProduto(int CD_PRODUTO, int CD_CONVENIO, TTipoCalculoVendaProduto TIPO_CALCULO,
                                              quint16 Ano, quint16 Mes, double Percentual, double Valor);
    // Without a method there is nothing to store. These remain for the module programs that call them.
    static QString EstAjustaValorVendaProduto(int, int, quint16, quint16, bool) { return {}; }
    static QString EstAjustaValorVendaProduto(int, quint16, quint16, bool) { return {}; }
    static QString EstAjustaValorVendaProduto(quint16, quint16, bool) { return {}; }

    /// Stores, at once, the average cost plus 100 % as the price for outside parties.
    static bool EstAjustaValorVendaProdutoDefault(int CD_PRODUTO);

    /// From the purchases up to the end of that month. Stores nothing.
    static TValorVendaProduto EstCalcValorVendaProduto(int CD_PRODUTO, int CD_CONVENIO,
                                                       TTipoCalculoVendaProduto TIPO_CALCULO, double Percentual,
                                                       quint16 Ano, quint16 Mes);

    /// The stored price; 0 without one.
    static double EstGetPrecoVendaMatMed(int CD_PRODUTO, int CD_CONVENIO);
    static bool EstProdutoComPreco(int CD_PRODUTO, int CD_CONVENIO);

    static TTipoCalculoVendaProdutoStr EstTipoCalculoVendaProduto(TTipoCalculoVendaProduto TIPO_CALCULO);
    /// From a stored code. An unknown one gives MesmoValor, which changes no price, and no name.
    static TTipoCalculoVendaProdutoStr EstTipoCalculoVendaProduto(int TIPO_CALCULO);
};

} // namespace kq
