#include "stock/SubStocks.h"

#include "platform/db/Transaction.h"
#include "session/Statements.h"
#include "stock/SalePrices.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

constexpr int Product = 50;
constexpr int Outside = 0;

class SubStocksTest : public SampleTest, public SubStocks {
protected:
    void move(const char* date, int from, int to, double quantity, double total = 0, int control = 9)
    {
        sql("INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_ORIGEN,"
            " SUB_ESTOQUE_DESTINO, QUANTIDADE, VALOR_TOTAL, REG_CONFIRMADO)"
            " VALUES (?, ?, IIF(? = 0, 'ENF', 'TRF'), ?, ?, ?, ?, ?, IIF(? = 9, 'T', 'F'))",
            {control, Product, from, StrToDateTime(date), from, to, quantity, total, control});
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

// The balances stored at each month's end spare the walk from the first line; they must answer what it does.
TEST_F(SubStocksTest, StoredBalancesAnswerAsTheWholeWalkDoes)
{
    insert("PRODUTOS", {{"CODIGO", Product}, {"NOME", "GAZE"}});
    const auto answers = [] {
        QStringList all;
        for (int month = 0; month < 10; ++month) {
            const TDateTime day = EncodeDate(2024, 11, 15).addMonths(month);
            all << text(EstGetPosicaoProdutoSubEstoque(Product, day));
            for (const int subStock : {1, 2, 3})
                all << text(EstGetPosicaoProdutoSubEstoque(Product, subStock, day.year(), day.month()));
            using enum TTipoCalculoVendaProduto;
            for (const auto method : {CustoMedio, UltimaCompra, ValorDaMaiorCompra})
                all << Format("%s",
                              SalePrices::EstCalcValorVendaProduto(Product, 8, method, 10, day.year(), day.month())
                                  .PRECO_VENDA_ATUALIZADO);
        }
        return all;
    };
    const auto walked = [&] {
        // With the clock in 1990 nothing is stored, and every answer walks from the first line.
        const TDateTime now = std::exchange(clock.moment, EncodeDate(1990, 1, 1));
        sql("DELETE FROM EST_SALDO_PRODUTO WHERE CD_PRODUTO = ?", {Product});
        const QStringList all = answers();
        EXPECT_EQ(count("EST_SALDO_MENSAL", Format("CD_PRODUTO = %d", Product)), 0);
        clock.moment = now;
        return all;
    };
    move("20/11/2024", Outside, 1, 10, 50);
    move("03/12/2024", 1, 2, 4);
    move("15/01/2025", Outside, 1, 6, 42);
    move("20/01/2025", 2, Outside, 5);
    move("02/03/2025", Outside, 1, 3, 12);
    move("09/04/2025", 1, 3, 8);
    move("30/04/2025 23:59:59", 3, Outside, 2);
    const QStringList stored = answers();
    EXPECT_GT(count("EST_SALDO_MENSAL", Format("CD_PRODUTO = %d", Product)), 0);
    EXPECT_EQ(walked(), stored);

    // A late purchase, a line taken away and an exit that its movement confirms only now.
    move("10/12/2024", Outside, 2, 5, 45);
    move("01/02/2025", 1, Outside, 2, 0, 77);
    const QStringList late = answers();
    EXPECT_NE(late, stored);
    EXPECT_EQ(walked(), late);
    sql("DELETE FROM ESTMOVIQUANTIDADE WHERE PRODUTO = ? AND DATA_MOVIMENTO = '2025-01-15'", {Product});
    insert("ESTMOVIMENTOS", {{"CONTROL", 77}, {"REG_CONFIRMADO", "T"}});
    const QStringList changed = answers();
    EXPECT_NE(changed, late);
    EXPECT_EQ(walked(), changed);
}

// A posting stores nothing, whatever month it changes: it notes the change, once a transaction for each product at
// the earliest month it changed, and the next reader stores the months again.
TEST_F(SubStocksTest, PostingsOnlyNoteWhatTheyChange)
{
    move("05/01/2025", Outside, 1, 10, 50);
    EXPECT_EQ(in(1, 2), "10 x 5 = 50"); // stores January and February
    const QString stored = "SELECT COUNT(*) || '/' || MAX(ANO_MES) || '/' || CAST(SUM(QUANTIDADE_TOTAL) AS INTEGER)"
                           " FROM EST_SALDO_MENSAL WHERE CD_PRODUTO = 50";
    const QVariant before = value(stored);
    const QString notes = "SELECT LIST(ANO_MES, ' ') FROM (SELECT ANO_MES FROM EST_SALDO_MUDANCA"
                          " WHERE CD_PRODUTO = 50 ORDER BY ANO_MES)";
    EXPECT_EQ(value(notes), QVariant());

    move("10/03/2025", 1, Outside, 3);
    move("20/12/2024", 1, Outside, 1);
    EXPECT_TRUE(Statements::Atomically([] {
        // The same line twice, then an earlier one: a note for March and one for December.
        return Statements::ExecQuery(
                   "UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE = 4 WHERE PRODUTO = 50 AND QUANTIDADE = 3") &&
               Statements::ExecQuery(
                   "UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE = 2 WHERE PRODUTO = 50 AND QUANTIDADE = 4") &&
               Statements::ExecQuery(
                   "UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE = 2 WHERE PRODUTO = 50 AND QUANTIDADE = 1");
    }));
    EXPECT_EQ(value(stored), before);
    EXPECT_EQ(value(stored), "2/202501/20");
    EXPECT_EQ(value(notes), "202412 202412 202503 202503");
    EXPECT_EQ(in(1, 3), "6 x 5 = 30");
    EXPECT_EQ(value(notes), QVariant());
    EXPECT_EQ(value(stored), "4/202501/12"); // December's exit of 2, in the hospital and in sub-stock 1
}

// A workstation that is storing the product holds the next one back for no longer than a lock waits; that one then
// answers from what is stored before the change and walks the rest, without a box.
TEST_F(SubStocksTest, AReaderWaitsForAnotherStoringNoLongerThanALock)
{
    conecta.SQLCnPrincipal->DefaultParams.set("LockTimeout", "1");
    conecta.SQLCnPrincipal->Close();
    conecta.SQLCnPrincipal->Open();
    move("05/12/2024", Outside, 1, 10, 50);
    EXPECT_EQ(in(1, 1), "10 x 5 = 50");
    move("10/01/2025", 1, Outside, 4);
    const auto other = otherWorkstation();
    Transaction storing(*other);
    storing.execute("EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(?, 202412)", {Product});
    EXPECT_EQ(in(1, 2), "6 x 5 = 30");
    EXPECT_EQ(value("SELECT ATE_ANO_MES FROM EST_SALDO_PRODUTO WHERE CD_PRODUTO = ?", {Product}), 202502);
    storing.commit();
    EXPECT_EQ(in(1, 2), "6 x 5 = 30");
}

} // namespace
} // namespace kq::test
