/*
 * Checks how sale prices are calculated from purchases and how they are stored per insurer. One
 * group of calls only computes a price, another returns an SQL statement that the test must run
 * itself, and the default price is written directly. The expected figures all follow from the two
 * purchases described at the fixture.
 */
#include "stock/SalePrices.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

using enum TTipoCalculoVendaProduto;

/// Product 2 was bought in February (ten at 8,00) and, after two were used, in March (five at 7,40).
/// Insurer 5 pays 16,00 for it.
class SalePricesTest : public SampleTest, public SalePrices {
protected:
    QString stored(int insurer)
    {
        // Rows are joined with a semicolon, so a second row for the same insurer would change the
        // text and fail the comparison.
        return rows("SELECT VALOR, METODO_CALCULO, PERCENTUAL_VENDA FROM FAT_CONF_PRODUTO_PRECO"
                    " WHERE CD_PRODUTO = 2 AND CD_CONVENIO = ?",
                    {insurer})
            .join(';');
    }
};

TEST_F(SalePricesTest, DatabaseComputesFromThePurchasesUpToTheMonth)
{
    // An unconfirmed purchase of one unit at 500 must not count. If it did, the last and the
    // highest purchase in March would both become 500.
    sql("INSERT INTO ESTMOVIQUANTIDADE (PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_DESTINO, QUANTIDADE,"
        " VALOR_TOTAL, REG_CONFIRMADO) VALUES (2, 'ENF', '2025-03-25', 1, 1, 500, 'F')");
    // In March, eight units left at 8,00 and five at 7,40 make 101 / 13, about 7,77. January
    // precedes the first purchase and gives 0, while April falls back on the March purchase.
    const std::tuple<TTipoCalculoVendaProduto, int, double> cases[] = {
        {CustoMedio, 3, (8 * 8 + 37) / 13.0},
        {CustoMedio, 2, 8},
        {CustoMedio, 1, 0},
        {UltimaCompra, 4, 7.4},
        {UltimaCompra, 2, 8},
        {ValorDaMaiorCompra, 3, 8},
        {PrecoVendaAtual, 3, 16},
    };
    for (const auto& [method, month, base] : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(method) << ", month " << month);
        const TValorVendaProduto price = EstCalcValorVendaProduto(2, 5, method, 12.5, 2025, month);
        EXPECT_EQ(price.NM_PRODUTO, "CEFAZOLINA JEQUITIBÁ");
        EXPECT_EQ(price.PRECO_VENDA_ATUAL, 16);
        EXPECT_NEAR(price.VALOR_PARA_CALCULO, base, 1e-9);
        EXPECT_NEAR(price.PRECO_VENDA_ATUALIZADO, base * 1.125, 1e-9);
    }
    // MesmoValor ignores the percentage: 16 stays 16 despite the 50.
    EXPECT_EQ(EstCalcValorVendaProduto(2, 5, MesmoValor, 50, 2025, 3).PRECO_VENDA_ATUALIZADO, 16);

    const TValorVendaProduto unknown = EstCalcValorVendaProduto(99, 5, CustoMedio, 10, 2025, 3);
    EXPECT_EQ(std::pair(unknown.CD_PRODUTO, unknown.PRECO_VENDA_ATUALIZADO), std::pair(99, 0.0));
}

TEST_F(SalePricesTest, StatementInsertsThePriceAndThenUpdatesIt)
{
    EXPECT_EQ(EstGetPrecoVendaMatMed(2, 8), 0);
    // The order matters, because each step starts from the row left by the one before.
    // PrecoVendaAtual turns a given 10 into 12 with the 20 percent; given 0, it takes the stored
    // 12 and makes 14,4. The last two ignore the given value: 7,4 * 1,2 = 8,88 and 8 * 1,2 = 9,6.
    const std::tuple<TTipoCalculoVendaProduto, double, QString> steps[] = {
        {MesmoValor, 12.5, "12,5|1|0"},  {PrecoVendaAtual, 10, "12|5|0"},     {PrecoVendaAtual, 0, "14,4|5|20"},
        {UltimaCompra, 99, "8,88|4|20"}, {ValorDaMaiorCompra, 0, "9,6|2|20"},
    };
    for (const auto& [method, given, expected] : steps) {
        const QString before = stored(8);
        const QString statement = EstAjustaValorVendaProduto(2, 8, method, 2025, 3, 20, given);
        // Building the statement must leave the table alone; the price changes when sql runs it.
        EXPECT_EQ(stored(8), before);
        sql(statement);
        EXPECT_EQ(stored(8), expected);
    }
    EXPECT_DOUBLE_EQ(EstGetPrecoVendaMatMed(2, 8), 9.6);
    EXPECT_EQ(stored(5), "16|3|100");
}

TEST_F(SalePricesTest, DefaultPriceDoublesTheAverageCostForOutsideParties)
{
    setting("FL_CD_CONV_TERCEIROS", "6");
    EXPECT_TRUE(EstAjustaValorVendaProdutoDefault(2));
    // 101 / 13 plus 100 percent is 15,538462, stored with code 3 for the average cost.
    EXPECT_EQ(stored(6), "15,538462|3|100");
}

TEST(SalePriceMethodsTest, StoredCodeLeadsBackToTheMethod)
{
    for (const auto& [code, method] : {std::pair{1, MesmoValor}, {2, ValorDaMaiorCompra}, {3, CustoMedio}})
        EXPECT_EQ(SalePrices::EstTipoCalculoVendaProduto(code).Tipo, method);
    const TTipoCalculoVendaProdutoStr unknown = SalePrices::EstTipoCalculoVendaProduto(9);
    EXPECT_EQ(std::pair(unknown.Codigo, unknown.Nome), std::pair(9, QString()));
}

} // namespace
} // namespace kq::test
