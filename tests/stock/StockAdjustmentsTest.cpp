/*
 * Checks the SQL statements that a stock adjustment and its items produce for storing, changing,
 * closing and undoing. The objects only build statements; run executes them in the order given,
 * and the tests then compare whole rows. Items read their id, sub-stock and control from the
 * header that owns their list, so a change to the header shows up in item statements built
 * afterwards. Dates equal to Now() rely on the fixed clock of the fixture.
 */
#include "stock/StockAdjustments.h"

#include "session/Statements.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using enum TOperacaoEfetuada;

const TDateTime Closing = EncodeDateTime(2025, 3, 21, 18, 30, 15);

class StockAdjustmentsTest : public SampleTest, public StockAdjustments {
protected:
    StockAdjustmentsTest() { adjustment->setId(7); }

    // Adds an item whose key matches the header id 7 and which differs from its siblings only in
    // barcode and lot. The list takes ownership, so the returned reference lives only as long as
    // the item stays in the list.
    TAcertoEstoqueItens& counted(int barcode, const QString& lot = "DP2501")
    {
        auto item = std::make_unique<TAcertoEstoqueItens>();
        item->setCdBarcode(barcode);
        item->setIdEstAcertoEstoque(7);
        item->setCdProduto(1);
        item->setCdProdutoHosp(11);
        item->setDtAlteracao(Now());
        item->setFlStatus("F");
        item->setLote(lot);
        TAcertoEstoqueItensList& list = adjustment->acertoEstoqueItensList();
        // Add returns the index, which leads back to the item after the unique_ptr has been moved
        // away.
        return *list.Get(list.Add(std::move(item)));
    }

    // ASSERT_TRUE needs a void function. On failure it leaves run, while the calling test goes on.
    static void run(const QStringList& lines) { ASSERT_TRUE(Statements::ExecQuery(lines, 200)); }

    std::unique_ptr<TAcertoEstoque> adjustment = estGetAcertoEstoque(1, Novo);
};

TEST_F(StockAdjustmentsTest, HeaderIsStoredChangedClosedAndDeleted)
{
    const auto stored = [&] { return rows("SELECT * FROM EST_ACERTO_ESTOQUE").join(';'); };
    adjustment->setCdLogAbertura(2);
    // The product is set but stored as NULL, because an adjustment of type T covers the whole
    // stock.
    adjustment->setCdProduto(3);
    run({adjustment->insertStatement()});
    EXPECT_EQ(stored(), "7|1|T|NULL|0|20/03/2025 14:05:09|NULL|2|NULL");

    adjustment->setTpAcerto(TTipoAcertoEstoque::UmProduto);
    adjustment->setCdSubestoque(2);
    adjustment->setCdControl(9);
    // The update writes sub-stock and control but leaves the type at T. Only the fresh insert
    // below stores U together with product 3.
    run({adjustment->updateStatement()});
    EXPECT_EQ(stored(), "7|2|T|NULL|9|20/03/2025 14:05:09|NULL|2|NULL");

    // Closing before a date and a log id are set writes their zero values, 30/12/1899 and 0, where
    // NULL stood before.
    run({adjustment->deleteStatement(), adjustment->insertStatement(), adjustment->fechamentoStatement()});
    EXPECT_EQ(stored(), "7|2|U|3|9|20/03/2025 14:05:09|30/12/1899|2|0");

    adjustment->setDtEncerramento(Closing);
    adjustment->setCdLogEncerramento(4);
    run({adjustment->fechamentoStatement()});
    EXPECT_EQ(stored(), "7|2|U|3|9|20/03/2025 14:05:09|21/03/2025 18:30:15|2|4");
    // Equal insert statements show that loading by id brings back the header fields which that
    // statement writes.
    EXPECT_EQ(estGetAcertoEstoque(7, Editar)->insertStatement(), adjustment->insertStatement());
}

TEST_F(StockAdjustmentsTest, ItemsAreStoredLoadedChangedAndDeleted)
{
    adjustment->setCdControl(9);
    run({adjustment->insertStatement(), counted(102).insertStatement(), counted(103).insertStatement()});

    const auto loaded = estGetAcertoEstoque(7, Editar);
    EXPECT_EQ(loaded->tpAcerto(), TTipoAcertoEstoque::Total);
    ASSERT_EQ(loaded->acertoEstoqueItensList().Count(), 2);
    // The item belongs to the list inside loaded, so this pointer is valid only while loaded
    // exists.
    TAcertoEstoqueItens* item = loaded->acertoEstoqueItensList().GetById(103, 7);
    ASSERT_TRUE(item && item->flEditando());
    EXPECT_EQ(std::tuple(item->cdSubestoque(), item->cdControl()), std::tuple(1, 9));

    item->setFlStatus("T");
    item->setCdProduto(2);
    item->setLote("OUTRO");
    // The setters leave the values read from the database available through the old getters.
    EXPECT_EQ(std::tuple(item->oldCdBarcode(), item->oldIdEstAcertoEstoque(), item->oldCdProduto(),
                         item->oldCdProdutoHosp(), item->oldDtAlteracao(), item->oldFlStatus()),
              std::tuple(103, 7, 1, 11, Now(), QString("F")));
    // The update stores the new status and product but not the lot: OUTRO never reaches the table.
    // The log id was not set, so NULL becomes 0.
    run({item->updateStatement()});
    EXPECT_THAT(
        rows("SELECT * FROM EST_ACERTO_ESTOQUE_ITENS ORDER BY 1"),
        ElementsAre("102|7|1|11|DP2501|F|20/03/2025 14:05:09|NULL", "103|7|2|11|DP2501|T|20/03/2025 14:05:09|0"));

    run({item->deleteStatement()});
    // Loading a deleted item still returns an object; flEditando tells that no row stands behind
    // it.
    EXPECT_FALSE(estGetAcertoEstoqueItens(103, 7)->flEditando());
    EXPECT_EQ(estGetAcertoEstoqueItens(102, 7)->lote(), "DP2501");
}

TEST_F(StockAdjustmentsTest, ExitIsWrittenAndUndone)
{
    const auto unit = [&] {
        return rows("SELECT IS_UTILIZADO, CD_SUBESTOQUE_SAI, DT_SAIDA FROM EST_LOTE_ESTOQUE_ITENS"
                    " WHERE CD_BARCODE = 102");
    };
    TAcertoEstoqueItens& item = counted(102);
    item.setFlStatus("T");
    item.setCdLogAlteracao(4);
    // These header values are set after the item was added and still appear in its statements.
    adjustment->setCdSubestoque(2);
    adjustment->setCdControl(9);
    adjustment->setDtEncerramento(Closing);
    run({adjustment->insertSaidaAcertoStatement(), item.insertSaidaAcertoStatement(),
         item.updateItemSaidaAcertoStatement()});

    EXPECT_THAT(rows("SELECT DATA_MOVIMENTO, REG_CONFIRMADO, HISTORICO FROM ESTMOVIMENTOS WHERE CONTROL = 9"),
                ElementsAre("21/03/2025 18:30:15|T|SAIDA POR ACERTO REFERENTE A INVENTARIO NA DATA 21/03/2025"));
    // The line keeps only the day of closing, while the movement header and the unit keep the time
    // as well.
    EXPECT_THAT(rows("SELECT PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_ORIGEN, SUB_ESTOQUE_DESTINO,"
                     " QUANTIDADE, REG_CONFIRMADO, CD_BARCODE FROM ESTMOVIQUANTIDADE WHERE CONTROL = 9"),
                ElementsAre("1|SAC|21/03/2025|2|NULL|1|F|102"));
    EXPECT_THAT(unit(), ElementsAre("T|2|21/03/2025 18:30:15"));

    // Undoing takes three statements: remove the line, record its removal, and clear the exit
    // fields so that the unit counts as unused again.
    run({item.deleteSaidaAcertoStatement(), item.logExclusaoSaidaAcertoStatement(),
         estGetStatementRetornoAcertoUpdate(102)});
    EXPECT_EQ(count("ESTMOVIQUANTIDADE", "CONTROL = 9"), 0);
    EXPECT_THAT(rows("SELECT * FROM ESTMOVIQUANTIDADE_EXCLUSAO"),
                ElementsAre("1|9|1|2|DP2501|21/03/2025 18:30:15|F|4"));
    EXPECT_THAT(unit(), ElementsAre("F|NULL|NULL"));
}

TEST_F(StockAdjustmentsTest, HostileLotIsStoredIntactOrRefused)
{
    run({adjustment->insertStatement()});
    int barcode = 0;
    // Values become part of the statement text, so quotes, parameter names, question marks, line
    // breaks and comment openers must all come back unchanged.
    for (const QString lot : {"D'ÁGUA", ":DT_REPROCESSAR :lote ?", "%s\r\n--", "'); DELETE FROM PRODUTOS; /*"}) {
        const TAcertoEstoqueItens& item = counted(++barcode, lot);
        run({item.insertStatement(), item.logExclusaoSaidaAcertoStatement()});
        EXPECT_EQ(estGetAcertoEstoqueItens(barcode, 7)->lote(), lot);
        // Each round logs one removal, so SEQ runs in step with barcode.
        EXPECT_EQ(value("SELECT LOTE FROM ESTMOVIQUANTIDADE_EXCLUSAO WHERE SEQ = ?", {barcode}), lot);
    }
    for (const QString& lot : {QString(41, 'X'), QString("批号")}) {
        EXPECT_FALSE(Statements::ExecQuery(counted(99, lot).insertStatement()));
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação")));
    }
    // Only the four accepted lots are stored; both refused inserts left no row.
    EXPECT_EQ(count("EST_ACERTO_ESTOQUE_ITENS"), barcode);
}

TEST_F(StockAdjustmentsTest, ListIsSearchedByBothKeys)
{
    TAcertoEstoqueItensList& list = adjustment->acertoEstoqueItensList();
    EXPECT_FALSE(list.FindById(102, 7));
    counted(102);
    const TAcertoEstoqueItens& second = counted(103);
    adjustment->setId(8);
    adjustment->setCdProduto(5);
    // The id is read through the header, so both items are now found under 8 and no longer under
    // 7. The product is the item's own and stays 1.
    EXPECT_TRUE(list.FindById(102, 8));
    EXPECT_FALSE(list.FindById(102, 7));
    EXPECT_EQ(second.cdProduto(), 1);

    list.Delete(0);
    // Deleting the first item moves the second to index 0 but not in memory, so references to it
    // stay valid.
    EXPECT_EQ(list.GetById(103, 8), &second);
    EXPECT_THROW(list.Get(1), Exception);
}

TEST_F(StockAdjustmentsTest, OtherLoadsAreBlank)
{
    const auto viewed = estGetAcertoEstoque(1, Visualizar);
    EXPECT_EQ(std::tuple(viewed->cdSubestoque(), viewed->dtAbertura()), std::tuple(0, Now()));
    const auto missing = estGetAcertoEstoque(99, Editar);
    EXPECT_EQ(std::tuple(missing->id(), missing->dtAbertura()), std::tuple(0, TDateTime()));
}

// Only the first matching name outside quotes is filled: the quoted ':id' and the last :id remain,
// and :id does not match the start of :id_pai. Names may come with blanks or a colon, an empty
// name changes nothing, and the text is trimmed.
TEST(TBaseFunctionClassTest, FillsWholeNamesOutsideLiterals)
{
    QString sql = " values (':id', :id_pai, :id, :id) ";
    TBaseFunctionClass::sqlParamParse(sql, " id ", 5);
    TBaseFunctionClass::sqlParamParse(sql, ":id_pai", false, 1, {});
    TBaseFunctionClass::sqlParamParse(sql, "", 6);
    EXPECT_EQ(sql, "values (':id', NULL, 5, :id)");
}

} // namespace
} // namespace kq::test
