/*
 * Works out what an insurer pays for a product and builds the statement that stores it in
 * FAT_CONF_PRODUTO_PRECO. A price is either taken from the caller, with or without a percentage,
 * or computed by a stored procedure that is told the method by name. The methods table translates
 * between the enum, that name and the stored code. Building the statement and running it are
 * separate steps, and the choice between INSERT and UPDATE is made while building.
 */
#include "stock/SalePrices.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "session/Locks.h"
#include "session/ModuleSettings.h"
#include "session/Statements.h"
#include "stock/internal/StoredBalances.h"

namespace kq {
namespace {

using enum TTipoCalculoVendaProduto;

// Look methods up here instead of casting, because ordinals and codes overlap: CustoMedio has
// ordinal 2 and code 3, while code 2 belongs to ValorDaMaiorCompra.
const TTipoCalculoVendaProdutoStr Methods[] = {
    {MesmoValor, "MESMO_VALOR", 1},
    {PrecoVendaAtual, "PRECO_VENDA_ATUAL", 5},
    {CustoMedio, "CUSTO_MEDIO", 3},
    {UltimaCompra, "ULTIMA_COMPRA", 4},
    {ValorDaMaiorCompra, "VALOR_DA_MAIOR_COMPRA", 2},
};

} // namespace

QString SalePrices::EstAjustaValorVendaProduto(int CD_PRODUTO, int CD_CONVENIO, TTipoCalculoVendaProduto TIPO_CALCULO,
                                               quint16 Ano, quint16 Mes, double Percentual, double Valor)
{
    double price = Valor;
    QVariant storedPercentage = 0;
    // A price of 50 with 20 percent becomes 50 * 1.2 = 60, and the stored percentage stays 0. With
    // a price of 0 or less, PrecoVendaAtual falls to the next branch, where the procedure computes
    // the price and the percentage is stored with it. MesmoValor enters neither branch and keeps
    // the price as given.
    if (TIPO_CALCULO == PrecoVendaAtual && Valor > 0) {
        price = Valor * (Percentual / 100 + 1);
    } else if (TIPO_CALCULO != MesmoValor) {
        price = EstCalcValorVendaProduto(CD_PRODUTO, CD_CONVENIO, TIPO_CALCULO, Percentual, Ano, Mes)
                    .PRECO_VENDA_ATUALIZADO;
        storedPercentage = Percentual;
    }

    const QString code = QString::number(EstTipoCalculoVendaProduto(TIPO_CALCULO).Codigo);
    // The answer holds only until someone else inserts or deletes the row, so a caller should
    // build the statement and run it under one lock, as EstAjustaValorVendaProdutoDefault does.
    if (EstProdutoComPreco(CD_PRODUTO, CD_CONVENIO))
        return SqlWithValues("UPDATE FAT_CONF_PRODUTO_PRECO SET VALOR = ?, METODO_CALCULO = ?, PERCENTUAL_VENDA = ?"
                             " WHERE CD_PRODUTO = ? AND CD_CONVENIO = ?;",
                             {price, code, storedPercentage, CD_PRODUTO, CD_CONVENIO});
    return SqlWithValues("INSERT INTO FAT_CONF_PRODUTO_PRECO(CD_CONVENIO, CD_PRODUTO,PERCENTUAL_VENDA,METODO_CALCULO,"
                         "VALOR)VALUES(?,?,?,?,?);",
                         {CD_CONVENIO, CD_PRODUTO, storedPercentage, code, price});
}

bool SalePrices::EstAjustaValorVendaProdutoDefault(int CD_PRODUTO)
{
    const int outsideParties = ModuleSettings::GloGetConfKQMateriais().CdConvenioTerceiros;
    const TDateTime today = Today();
    // Whether the price is inserted or updated is decided after the lock, or two workstations would both insert.
    return Locks::Atomically({"FAT_CONF_PRODUTO_PRECO", Format("%d/%d", CD_PRODUTO, outsideParties)}, [&] {
        // The 100 is the percentage. The final 0 is the caller's price, which CustoMedio does not
        // use.
        return Statements::ExecQuery(
            EstAjustaValorVendaProduto(CD_PRODUTO, outsideParties, CustoMedio, today.year(), today.month(), 100, 0));
    });
}

TValorVendaProduto SalePrices::EstCalcValorVendaProduto(int CD_PRODUTO, int CD_CONVENIO,
                                                        TTipoCalculoVendaProduto TIPO_CALCULO, double Percentual,
                                                        quint16 Ano, quint16 Mes)
{
    using enum TTipoCalculoVendaProduto;
    if (TIPO_CALCULO == CustoMedio || TIPO_CALCULO == UltimaCompra || TIPO_CALCULO == ValorDaMaiorCompra)
        StoreMonthBalances(CD_PRODUTO); // the methods that walk the purchase history
    const Row row = Statements::FirstRow(
        "SELECT NM_PRODUTO, PRECO_VENDA_ATUAL, PRECO_VENDA_ATUALIZADO, VALOR_PARA_CALCULO"
        " FROM PP_EST_CALC_VALOR_VENDA_PRODUTO(?, ?, ?, ?, ?, ?)",
        {CD_PRODUTO, CD_CONVENIO, EstTipoCalculoVendaProduto(TIPO_CALCULO).Nome, Percentual, Ano, Mes});
    return {
        .CD_PRODUTO = CD_PRODUTO,
        .NM_PRODUTO = row.text("NM_PRODUTO"),
        .PRECO_VENDA_ATUAL = row.real("PRECO_VENDA_ATUAL"),
        .PRECO_VENDA_ATUALIZADO = row.real("PRECO_VENDA_ATUALIZADO"),
        .VALOR_PARA_CALCULO = row.real("VALOR_PARA_CALCULO"),
    };
}

double SalePrices::EstGetPrecoVendaMatMed(int CD_PRODUTO, int CD_CONVENIO)
{
    // A result of 0 can mean a missing price or a stored price of 0; EstProdutoComPreco tells them
    // apart.
    const char* query = "SELECT V.VALOR FROM PRODUTOS P JOIN FAT_CONF_PRODUTO_PRECO V ON V.CD_PRODUTO = P.CODIGO"
                        " WHERE P.CODIGO = ? AND V.CD_CONVENIO = ?";
    return Statements::ResultValue(query, {CD_PRODUTO, CD_CONVENIO}, ftFloat).toDouble();
}

bool SalePrices::EstProdutoComPreco(int CD_PRODUTO, int CD_CONVENIO)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM FAT_CONF_PRODUTO_PRECO WHERE CD_PRODUTO = ? AND CD_CONVENIO = ?",
                                      {CD_PRODUTO, CD_CONVENIO});
}

TTipoCalculoVendaProdutoStr SalePrices::EstTipoCalculoVendaProduto(TTipoCalculoVendaProduto TIPO_CALCULO)
{
    // A kind missing from the table comes back with an empty name and code 0.
    const auto* method = std::ranges::find(Methods, TIPO_CALCULO, &TTipoCalculoVendaProdutoStr::Tipo);
    return method != std::end(Methods) ? *method : TTipoCalculoVendaProdutoStr{.Tipo = TIPO_CALCULO};
}

TTipoCalculoVendaProdutoStr SalePrices::EstTipoCalculoVendaProduto(int TIPO_CALCULO)
{
    // Code 3 finds CustoMedio. An unlisted code such as 9 keeps its 9, with the kind left at its
    // zero value.
    const auto* method = std::ranges::find(Methods, TIPO_CALCULO, &TTipoCalculoVendaProdutoStr::Codigo);
    return method != std::end(Methods) ? *method : TTipoCalculoVendaProdutoStr{.Codigo = TIPO_CALCULO};
}

} // namespace kq
