#include "../../module/StockRound.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

class StockRoundTest : public SampleTest {};

// The sample holds eight of product 2 at 8,00, and five more at 7,40 that came later today and have no labels yet.
TEST_F(StockRoundTest, UnitLostInAnInventoryComesBackWithAKit)
{
    logOn(3);
    const QString lot = "D'OR :lote 12:30";
    host::StockRound round(2, lot);

    ASSERT_TRUE(round.receive(7, 39));
    ASSERT_EQ(round.units().size(), 7);
    const int lost = round.units().last();
    EXPECT_EQ(StockLots::EstGetLoteValidadeItemSis(lost).Lote, lot);
    EXPECT_EQ(round.position().QUANTIDADE, 20);

    ASSERT_TRUE(round.count());
    EXPECT_EQ(count("EST_ACERTO_ESTOQUE_ITENS"), 8 + 7);
    EXPECT_EQ(StockAdjustments::estGetAcertoEstoqueItens(lost, 1)->lote(), lot);

    ASSERT_TRUE(round.closeInventory());
    const TBuscaInfoProdutoCB gone = StockBarcodes::EstBuscaInfoProdutoCB(lost);
    EXPECT_TRUE(gone.IS_UTILIZADO);
    EXPECT_EQ(gone.TIPO_OPERACAO, TOperacao::SAC);
    EXPECT_THAT(rows("SELECT CD_CONTROL, DT_ENCERRAMENTO FROM EST_ACERTO_ESTOQUE"),
                ElementsAre(Format("%d|%s", gone.CONTROL, Now())));
    EXPECT_EQ(round.position().QUANTIDADE, 19);

    ASSERT_TRUE(round.scanKit());
    EXPECT_EQ(StockBarcodes::EstGetItemSisBarCode(lost, false), 2);
    EXPECT_THAT(rows("SELECT TIPO_OPERACAO FROM ESTMOVIQUANTIDADE WHERE CD_BARCODE = ?", {lost}), ElementsAre("SCO"));
    EXPECT_THAT(round.story().last(), Has("20 unidades a R$ 7,00, total de R$ 140,00"));
}

} // namespace
} // namespace kq::test
