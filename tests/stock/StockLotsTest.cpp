/*
 * Checks how a confirmed entry is split into lots and single barcoded units, and how scanning a
 * kit adds its units to an exit. Lots are written first, because units take their number and value
 * from them. Repeating either job must change nothing, and the failure tests break one write after
 * another to show what is left behind. Results are read back as sorted or grouped rows.
 */
#include "stock/StockLots.h"

#include "support/FailingWrites.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

constexpr int Entry = 4; // confirmed: ten of product 1 for 11,00 and five of product 2 for 37,00
constexpr int Exit = 9;

class StockLotsTest : public SampleTest, public StockLots {
protected:
    StockLotsTest() { logOn(4); } // works in sub-stock 2

    // The lot is a QVariant so that {} can store NULL. The expiry is fixed at 10/06/2030, which
    // tells added lines from those of the sample data.
    void addLine(int product, const QVariant& lot, double quantity, double total, const QString& confirmed = "T")
    {
        sql("INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, LOTE, VALIDADE, QUANTIDADE, VALOR_TOTAL, REG_CONFIRMADO)"
            " VALUES (?, ?, ?, '2030-06-10', ?, ?, ?)",
            {Entry, product, lot, quantity, total, confirmed});
    }

    QStringList lots()
    {
        return rows("SELECT CD_PRODUTO, LOTE, VALIDADE, QUANTIDADE, VALOR, CD_USUARIO_FRACAO FROM EST_LOTE_ESTOQUE"
                    " WHERE CONTROL = 4 ORDER BY 1, 2");
    }

    /// product|sub-stock|unit value|how many
    QStringList units()
    {
        return rows("SELECT CD_PRODUTO, CD_SUBESTOQUE_ENT, VL_ENTRADA, COUNT(*) FROM EST_LOTE_ESTOQUE_ITENS"
                    " WHERE CONTROL = 4 GROUP BY 1, 2, 3");
    }

    /// Unit 610 of the kit left by an adjustment, and 710 went to a patient.
    void useKitUnits()
    {
        sql("UPDATE EST_LOTE_ESTOQUE_ITENS SET IS_UTILIZADO = 'T', CD_SUBESTOQUE_SAI = 1, DT_SAIDA = '2025-03-15'"
            " WHERE CD_BARCODE IN (610, 710)");
        for (const auto& [barcode, code] : {std::pair{610, "SAC"}, {710, "SPA"}})
            insert("ESTMOVIQUANTIDADE", {{"CONTROL", 8}, {"CD_BARCODE", barcode}, {"TIPO_OPERACAO", code}});
    }

    QStringList kit()
    {
        // The LEFT JOIN keeps units without a movement, and a unit with several movements yields a
        // row for each.
        return rows("SELECT U.CD_BARCODE, U.IS_UTILIZADO, U.CD_SUBESTOQUE_SAI, Q.CONTROL, Q.TIPO_OPERACAO"
                    " FROM EST_KIT_ITENS K JOIN EST_LOTE_ESTOQUE_ITENS U ON U.CD_BARCODE = K.CD_BARCODE"
                    " LEFT JOIN ESTMOVIQUANTIDADE Q ON Q.CD_BARCODE = U.CD_BARCODE ORDER BY 1, 4");
    }

    static bool scan(const QString& code = "K1001", const QString& movement = "SCO")
    {
        return EstLoadKitBarCode(code, Exit, 3, Now(), movement);
    }

    // The result is the number of writes that work makes to these three tables. The work also gets
    // through in the end, which is why tests can check the finished state after this call.
    int failEachWrite(const std::function<bool()>& work, const std::function<void(int)>& afterFailure)
    {
        return FailEachWrite(boxes, {"EST_LOTE_ESTOQUE", "EST_LOTE_ESTOQUE_ITENS", "ESTMOVIQUANTIDADE"}, work,
                             afterFailure);
    }
};

TEST_F(StockLotsTest, EntryGetsItsLotsAndUnitsOnce)
{
    // Three special lines: the unconfirmed one creates nothing, the one without a lot gets an
    // empty lot name, and the one with quantity 0 gets a lot but no units.
    addLine(3, "PENDENTE", 2, 6, "F");
    addLine(4, {}, 2, 0);
    addLine(5, "VAZIO", 0, 5);
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(EstGeraDadosLote(Entry, 3));
        EXPECT_THAT(lots(), ElementsAre("1|DP2503|31/03/2035|10|11|3", "2|CF2502|28/02/2035|5|37|3",
                                        "4||10/06/2030|2|0|3", "5|VAZIO|10/06/2030|0|5|3"));
        // A unit is worth the lot's total divided by its quantity: 11 / 10 = 1,1 and 37 / 5 = 7,4.
        EXPECT_THAT(units(), ElementsAre("1|2|1,1|10", "2|2|7,4|5", "4|2|0|2"));
    }
    EXPECT_THAT(rows("SELECT DISTINCT CD_SUBESTOQUE, DT_ENTRADA, IS_UTILIZADO FROM EST_LOTE_ESTOQUE_ITENS"
                     " WHERE CONTROL = 4"),
                ElementsAre("2|20/03/2025 10:30:00|F"));
}

TEST_F(StockLotsTest, LinesOfOneLotAreSummedAlsoWhenConfirmedLater)
{
    // This line joins the existing lot: 10 + 2 = 12 units for 11 + 13 = 24. The lot now shows
    // 10/06/2030, the earlier of the two expiry dates.
    addLine(1, "DP2503", 2, 13);
    EXPECT_TRUE(EstGeraDadosLote(Entry, 3));
    EXPECT_EQ(lots().first(), "1|DP2503|10/06/2030|12|24|3");

    addLine(1, "DP2503", 3, 21);
    EXPECT_TRUE(EstGeraDadosLote(Entry, 3));
    // 24 + 21 = 45 over 15 units gives 3 each, also for the twelve units created before at 2.
    EXPECT_THAT(units(), ElementsAre("1|2|3|15", "2|2|7,4|5"));
}

TEST_F(StockLotsTest, StoredLotKeepsItsQuantityAndOnlyOwnUnitsAreRevalued)
{
    EstGeraDadosLote(Entry, 3);
    // Product 1 now lacks six units and product 2 has one too many. The next run fills up the
    // first to 16 but deletes nothing from the second.
    sql("UPDATE EST_LOTE_ESTOQUE SET QUANTIDADE = DECODE(CD_PRODUTO, 1, 16, 4) WHERE CONTROL = 4");
    sql("UPDATE EST_LOTE_ESTOQUE_ITENS SET CD_SUBESTOQUE_ENT = 1 WHERE CONTROL = 4 AND CD_PRODUTO = 1 ROWS 3");
    sql("UPDATE ESTMOVIQUANTIDADE SET VALOR_TOTAL = 8 WHERE CONTROL = 4");
    EXPECT_TRUE(EstGeraDadosLote(Entry, 1));
    EXPECT_THAT(lots(), ElementsAre("1|DP2503|31/03/2035|16|8|3", "2|CF2502|28/02/2035|4|8|3"));
    // The new value is 8 / 16 = 0,5 for the 13 units in sub-stock 2. The three moved to sub-stock
    // 1 keep 1,1 but still count towards the 16.
    EXPECT_THAT(units(), ElementsAre("1|1|1,1|3", "1|2|0,5|13", "2|2|2|5"));
}

TEST_F(StockLotsTest, HostileLotTextIsStoredIntact)
{
    for (const QString lot : {"D'ÁGUA", "12:30 :LOTE :CONTROL ?", "%s %d\r\n--", "'); DELETE FROM PRODUTOS; /*"}) {
        addLine(3, lot, 1, 1);
        EXPECT_TRUE(EstGeraDadosLote(Entry, 3));
        const TLoteValidade unit =
            EstGetLoteValidadeItemSis(value("SELECT MAX(CD_BARCODE) FROM EST_LOTE_ESTOQUE_ITENS").toInt());
        EXPECT_EQ(std::pair(unit.Lote, unit.Validade), std::pair(lot, EncodeDate(2030, 6, 10)));
    }
    // Ten and five units from the sample entry plus one for each of the four added lots.
    EXPECT_EQ(count("EST_LOTE_ESTOQUE_ITENS", "CONTROL = 4"), 19);
    EXPECT_EQ(EstGetLoteValidadeItemSis(9999).Validade, TDateTime());
}

TEST_F(StockLotsTest, FailureAtAnyStatementOfAnEntryLeavesNoUnits)
{
    const auto check = [&](int write) {
        // The first two writes are the lots, which are stored together or not at all. From the
        // third on, units are being written: a failure there keeps both lots but takes back all
        // units.
        EXPECT_EQ(lots().size(), write <= 2 ? 0 : 2) << write;
        EXPECT_THAT(units(), IsEmpty()) << write;
    };
    EXPECT_EQ(failEachWrite([] { return EstGeraDadosLote(Entry, 3); }, check), 2 + 15);
    EXPECT_THAT(units(), ElementsAre("1|2|1,1|10", "2|2|7,4|5"));
}

TEST_F(StockLotsTest, RefusedUnitsAreReportedOnceAndCompletedByTheNextRun)
{
    insert("EST_LOTE_ESTOQUE", {{"CONTROL", Entry}, {"CD_PRODUTO", 1}, {"LOTE", "A"}, {"QUANTIDADE", 5100}});
    // Numbering starts at 10001, so the constraint refuses the 5050th unit, 15050.
    sql("SET GENERATOR GEN_EST_LOTE_ESTOQUE_ITENS_ID TO 10000");
    sql("ALTER TABLE EST_LOTE_ESTOQUE_ITENS ADD CONSTRAINT CHEIO CHECK (CD_BARCODE < 15050)");
    EXPECT_FALSE(EstGeraBarCodeSis(Entry));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("CHEIO")));
    // Units are stored in blocks: the first 5000 stay, and 15001 to 15049 go back together with
    // the refused one. The next run then adds just the missing 100.
    EXPECT_THAT(units(), ElementsAre("1|2|0|5000"));

    sql("ALTER TABLE EST_LOTE_ESTOQUE_ITENS DROP CONSTRAINT CHEIO");
    EXPECT_TRUE(EstGeraBarCodeSis(Entry));
    EXPECT_THAT(units(), ElementsAre("1|2|0|5100"));
}

TEST_F(StockLotsTest, KitReturnsAdjustedUnitsAndAddsEachUnitOnce)
{
    useKitUnits();
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(scan());
        // Unit 610 loses its adjustment line and becomes unused before it joins the exit. Unit 710
        // went to a patient, so it stays used and keeps its old line beside the new one.
        EXPECT_THAT(kit(), ElementsAre("510|F|NULL|9|SCO", "610|F|NULL|9|SCO", "710|T|1|8|SPA", "710|T|1|9|SCO"));
    }
    EXPECT_THAT(rows("SELECT PRODUTO, SUB_ESTOQUE_ORIGEN, QUANTIDADE, DATA_MOVIMENTO, REG_CONFIRMADO"
                     " FROM ESTMOVIQUANTIDADE WHERE CONTROL = 9 ORDER BY CODIGO"),
                ElementsAre("5|3|1|20/03/2025|F", "6|3|1|20/03/2025|F", "7|3|1|20/03/2025|F"));
}

TEST_F(StockLotsTest, FailureAtAnyStatementOfAKitChangesNothing)
{
    useKitUnits();
    const QStringList before = kit();
    // Two writes bring unit 610 back and three add the lines. Failing at any of the five must also
    // undo the return of 610.
    EXPECT_EQ(failEachWrite([] { return scan(); }, [&](int write) { EXPECT_EQ(kit(), before) << write; }), 2 + 3);
    EXPECT_EQ(count("ESTMOVIQUANTIDADE", "CONTROL = 9"), 3);
}

TEST_F(StockLotsTest, HostileKitTextWritesNothingOrIsStoredIntact)
{
    // A code that matches no kit, be it empty or without its K, counts as success and writes
    // nothing.
    for (const QString& unknown : {QString(), QString("1001"), QString("K' OR '' = '"), QString(900, '1')})
        EXPECT_TRUE(scan(unknown));
    // Here the database refuses the text itself, so the call returns false and shows a message.
    EXPECT_FALSE(scan("K批号"));
    EXPECT_FALSE(scan("K1001", "LONGO"));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação"), Has("Erro na Gravação")));
    EXPECT_EQ(count("ESTMOVIQUANTIDADE", "CONTROL = 9"), 0);

    // Three characters fit the column, so quote and colon are stored as they are.
    EXPECT_TRUE(scan("K1001", "':A"));
    EXPECT_THAT(rows("SELECT DISTINCT TIPO_OPERACAO FROM ESTMOVIQUANTIDADE WHERE CONTROL = 9"), ElementsAre("':A"));
}

} // namespace
} // namespace kq::test
