#include "stock/SubStocks.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

constexpr int Product = 50;
constexpr int Outside = 0;

class SubStocksTest : public SampleTest, public SubStocks {
protected:
    void move(const char* date, int from, int to, double quantity, double total = 0)
    {
        sql("INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, DATA_MOVIMENTO, SUB_ESTOQUE_ORIGEN, SUB_ESTOQUE_DESTINO,"
            " QUANTIDADE, VALOR_TOTAL, REG_CONFIRMADO) VALUES (9, ?, ?, ?, ?, ?, ?, 'T')",
            {Product, StrToDateTime(date), from, to, quantity, total});
    }

    static QString text(const TPosicaoProduto& p)
    {
        return Format("%s x %s = %s", p.QUANTIDADE, p.CUSTO_MEDIO, p.VALOR_TOTAL);
    }
    static QString in(int subStock, int month, int year = 2025)
    {
        return text(EstGetPosicaoProdutoSubEstoque(Product, subStock, year, month));
    }
    static QString everywhere(int month)
    {
        return text(EstGetPosicaoProdutoSubEstoque(Product, EncodeDate(2025, month, 1)));
    }
};

TEST_F(SubStocksTest, NamesTheMainSubStock)
{
    EXPECT_EQ(GloInfoSubestoque(GetSubestoquePrincipal()), "FARMÁCIA CENTRAL");
    EXPECT_EQ(GloInfoSubestoque(99), "");
}

TEST_F(SubStocksTest, PositionFollowsTheMovingAverageMonthByMonth)
{
    move("28/02/2025 23:59:59", Outside, 1, 5, 30);
    move("31/12/2024", Outside, 1, 10, 50);
    move("10/02/2025", 1, Outside, 5, 999);
    move("01/03/2025", 1, Outside, 12);
    move("01/05/2025", Outside, 1, 4, 28);
    EXPECT_EQ(in(1, 11, 2024), "0 x 0 = 0");
    EXPECT_EQ(in(1, 1), "10 x 5 = 50");
    EXPECT_EQ(in(1, 2), "10 x 5,5 = 55");
    EXPECT_EQ(in(1, 3), "0 x 0 = 0");
    EXPECT_EQ(in(1, 4), "-2 x 5,5 = -11");
    EXPECT_EQ(in(1, 5), "2 x 7 = 14");
}

TEST_F(SubStocksTest, TransferMovesStockWithoutChangingTheTotal)
{
    move("05/01/2025", Outside, 1, 10, 50);
    move("05/02/2025", 1, 2, 4);
    EXPECT_EQ(in(1, 2), "6 x 5 = 30");
    EXPECT_EQ(in(2, 2), "4 x 5 = 20");
    EXPECT_EQ(everywhere(2), "10 x 5 = 50");
}

TEST_F(SubStocksTest, OnlyConfirmedAndUnreturnedQuantitiesCount)
{
    move("05/01/2025", Outside, 1, 10, 50);
    move("06/01/2025", 1, Outside, 4);
    sql("UPDATE ESTMOVIQUANTIDADE SET REG_CONFIRMADO = 'F', QUANTIDADE_DEVOLVIDA = 1"
        " WHERE CONTROL = 9 AND QUANTIDADE = 4");
    EXPECT_EQ(in(1, 1), "10 x 5 = 50");
    insert("ESTMOVIMENTOS", {{"CONTROL", 9}, {"REG_CONFIRMADO", "T"}});
    EXPECT_EQ(in(1, 1), "7 x 5 = 35");
}

TEST_F(SubStocksTest, TotalDoesNotDependOnTheOrderOfSubStocks)
{
    for (const auto& [stocked, owing] : {std::pair{1, 2}, {2, 1}}) {
        sql("DELETE FROM ESTMOVIQUANTIDADE WHERE CONTROL = 9");
        move("05/01/2025", Outside, stocked, 10, 100);
        move("06/01/2025", owing, Outside, 5);
        move("06/03/2025", owing, Outside, 6);
        EXPECT_EQ(everywhere(2), "5 x 10 = 50");
        EXPECT_EQ(everywhere(4), "0 x 0 = 0");
    }
}

} // namespace
} // namespace kq::test
