/*
 * Checks what a barcode leads to: the unit with its product and last movement, the product behind
 * a manufacturer's code, and the codes the system makes itself. Most tests first alter the sample
 * rows so that a single condition decides the result. The last three need no database, since they
 * call pure functions on codes and text.
 */
#include "stock/StockBarcodes.h"

#include "platform/core/Text.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class StockBarcodesTest : public SampleTest, public StockBarcodes {
protected:
    static std::pair<int, TOperacao> lastMovement(int barcode)
    {
        const TBuscaInfoProdutoCB unit = EstBuscaInfoProdutoCB(barcode);
        return {unit.CONTROL, unit.TIPO_OPERACAO};
    }
};

TEST_F(StockBarcodesTest, DescribesAUnit)
{
    // The expiry runs to the last second of its month, so 10/02/2016 becomes 29/02/2016 23:59:59,
    // leap day included.
    sql("UPDATE EST_LOTE_ESTOQUE SET VALIDADE = '2016-02-10' WHERE CD_PRODUTO = 3");
    const TBuscaInfoProdutoCB u = EstBuscaInfoProdutoCB(302);
    EXPECT_EQ(Format("%d|%d|%s|%d|%d|%s|%s|%s|%s|%s|%s|%s|%s", u.CD_BARCODE, u.CD_SUBESTOQUE, u.DT_VALIDADE,
                     u.CD_PRODUTO, u.CD_PRODUTO_HOSP, u.NM_PRODUTO, u.CD_UNIDADE, u.FL_MAT_MED, u.APRESENTACAO, u.LOTE,
                     u.IS_UTILIZADO, u.FL_CONTROLE_ESPECIAL, u.NM_ICE_TIPO_USO),
              "302|1|29/02/2016 23:59:59|3|3|MORFINA|AMP|MED|10 MG/ML, 1 ML|MF2501|F|T|USO RESTRITO A HOSPITAIS");

    sql("UPDATE EST_PRODUTOS_HOSPITAL SET FL_CONTROLE_ESPECIAL = 'F'");
    EXPECT_EQ(EstBuscaInfoProdutoCB(302).NM_ICE_TIPO_USO, "");

    // An unknown barcode is echoed back with product -1, which sets it apart from a found unit.
    const TBuscaInfoProdutoCB unknown = EstBuscaInfoProdutoCB(9999);
    EXPECT_EQ(std::tuple(unknown.CD_BARCODE, unknown.CD_PRODUTO, unknown.DT_VALIDADE),
              std::tuple(9999, -1, TDateTime()));
}

TEST_F(StockBarcodesTest, UsedUnitNamesItsLastOpenMovement)
{
    const char* line = "INSERT INTO ESTMOVIQUANTIDADE (CD_BARCODE, CONTROL, TIPO_OPERACAO, DATA_MOVIMENTO)"
                       " VALUES (?, ?, ?, ?)";
    // The latest date decides first, which rules out control 9 of 1 March. The higher control
    // comes next, so 8 beats 7 although 7 was inserted later. Of the two lines of control 8, the
    // one added last wins, which gives SAC.
    sql(line, {101, 8, "SCO", EncodeDate(2025, 3, 15)});
    sql(line, {101, 8, "SAC", EncodeDate(2025, 3, 15)});
    sql(line, {101, 7, "STR", EncodeDate(2025, 3, 15)});
    sql(line, {101, 9, "SDE", EncodeDate(2025, 3, 1)});
    sql(line, {102, 8, "SAC", EncodeDate(2025, 3, 15)});
    EXPECT_EQ(lastMovement(101), std::pair(8, TOperacao::SAC));
    EXPECT_EQ(lastMovement(102), std::pair(0, TOperacao{})) << "not used";

    // Returned lines no longer count, so the search falls back to control 2 of the sample data.
    sql("UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE_DEVOLVIDA = 1 WHERE CONTROL > 4");
    EXPECT_EQ(lastMovement(101), std::pair(2, TOperacao::SPP));
    sql("UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE_DEVOLVIDA = 1");
    EXPECT_EQ(lastMovement(101), std::pair(0, TOperacao{}));
}

TEST_F(StockBarcodesTest, SystemBarcodeIsFoundOnlyInTheStateAskedFor)
{
    // A catalogue code different from the product code shows which of the two each function
    // returns.
    sql("UPDATE PRODUTOS SET CD_PRODUTO_HOSP = 7 WHERE CODIGO = 1");
    EXPECT_EQ(EstGetItemSisBarCode(101, true), 1);
    EXPECT_EQ(EstGetItemSisBarCode(101, false), 0);
    EXPECT_EQ(EstGetItemSisBarCodeHosp(102, false), 7);
    EXPECT_EQ(EstGetItemSisBarCodeHosp(102, true), 0);
}

TEST_F(StockBarcodesTest, ManufacturerBarcodeFindsActiveCataloguedProducts)
{
    // Each of these three updates breaks one condition: product 2 is inactive, 3 has no catalogue
    // entry and 4 has an empty barcode, which a blank search must not match.
    sql("UPDATE PRODUTOS SET FL_ATIVO = 'F' WHERE CODIGO = 2");
    sql("UPDATE PRODUTOS SET CD_PRODUTO_HOSP = NULL WHERE CODIGO = 3");
    sql("UPDATE PRODUTOS SET CD_BARCODE = '' WHERE CODIGO = 4");
    EXPECT_EQ(EstGetItemFabBarCode(" 2008271824699 "), 1);
    for (const QString& code :
         {EstGetBarCodeFabItem(2), EstGetBarCodeFabItem(3), QString(" "), QString("' OR '' = '"), QString(900, '2')})
        EXPECT_EQ(EstGetItemFabBarCode(code), 0) << code.toStdString();
}

TEST_F(StockBarcodesTest, ManufacturerBarcodeIsTakenUnlessOwnOrInactive)
{
    // The barcode belongs to product 1. It is not reported for 1 itself nor for 2, which is
    // inactive; 3 has no flag and counts as active. Product 0, which matches no owner, sees it as
    // taken.
    sql("UPDATE PRODUTOS SET FL_ATIVO = DECODE(CODIGO, 2, 'F', 3, NULL, 'T')");
    for (const auto& [product, taken] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}, {0, true}})
        EXPECT_EQ(EstBarCodeFabExiste(product, "2008271824699"), taken) << product;
}

TEST_F(StockBarcodesTest, TemporaryCodeSkipsTakenOnesAndIsEmptyWhenTheGeneratorFails)
{
    // Numbers 2 and 3 are in use, so the second call passes over them and returns 4.
    sql("UPDATE PRODUTOS SET CD_BARCODE = '[#TMP#]' || CODIGO WHERE CODIGO IN (2, 3)");
    EXPECT_EQ(EstGeraCodeBarTemp(1), "[#TMP#]1");
    EXPECT_EQ(EstGeraCodeBarTemp(1), "[#TMP#]4");

    // The generator stands at the largest 32-bit integer, so the next number cannot be delivered.
    sql("SET GENERATOR GEN_CODEBAR_TMP TO 2147483647");
    EXPECT_EQ(EstGeraCodeBarTemp(1), "");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("busca do identificador")));
}

TEST(StockCodesTest, MovementCodesGiveTheirOrdinals)
{
    // Case and outer blanks are ignored, but the whole code must match: SACO is as unknown as an
    // empty text, and both give 26.
    for (const auto& [text, ordinal] :
         {std::pair{"SPA", 0}, {" sac ", 4}, {"ENF", 15}, {"PDI", 25}, {"", 26}, {"SACO", 26}})
        EXPECT_EQ(int(MovementCodes::estGetTpOperacao(text)), ordinal) << text;
}

// The minus of -2 and the L, ² and hyphen of the lot drop out. That leaves eleven digits with the
// date as ddmmyyyy, and the positions 1 to 11 add up to 66.
TEST(StockCodesTest, NumericCodeWeighsOnlyTheDigits)
{
    // 1 2 3 01022025: the weighted digits give 124, the positions 66 and the quotients 29.
    EXPECT_EQ(StockBarcodes::EstMakeBarCode(1, -2, "L²-3", EncodeDate(2025, 2, 1)), 2 * (124 + 66 + 29));
}

TEST(StockCodesTest, ScramblerUndoesItselfWithTheSameKeyOnly)
{
    const QString text = "Lote nº 7, AÇÃO €!~";
    // The keys include both ends of the 16-bit range, and even key 0 must change the text.
    // Flipping the lowest bit of a key is enough to prevent the way back.
    for (const quint16 key : {0, 1, 4711, 65535}) {
        const QString scrambled = StockBarcodes::EstEnDeCripta(text, key);
        EXPECT_NE(scrambled, text);
        EXPECT_NO_THROW(ToWin1252(scrambled));
        EXPECT_EQ(StockBarcodes::EstEnDeCripta(scrambled, key), text);
        EXPECT_NE(StockBarcodes::EstEnDeCripta(scrambled, key ^ 1), text);
    }
}

} // namespace
} // namespace kq::test
