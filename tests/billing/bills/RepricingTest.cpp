/*
 * Checks that recalculating bill items restores their codes, groups and values, for a whole lot,
 * one bill or one item. Tests mostly overwrite the computed columns with marker values, run the
 * recalculation and compare the rows: a marker that remains shows an item that was not touched.
 * The last two cover failures, where a refused item lets the walk go on and a lost server ends it.
 */
#include "billing/bills/Repricing.h"

#include "billing/insurers/Insurers.h"
#include "support/Fixtures.h"
#include "support/Server.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace kq::test {
namespace {

class RepricingTest : public SampleTest, public Repricing {
protected:
    // Gives one string per item in ID order, its columns joined by "|". The condition goes into
    // the WHERE clause as it stands, so "TRUE" selects all.
    QStringList items(const QString& condition)
    {
        return rows(
            "SELECT CD_ITEM_TXT, CD_GRUPO, VL_UNIT_ITEM, VL_FILME, VL_TOTAL_ITEM FROM FAT_FATURAMENTO_ITENS WHERE " +
            condition + " ORDER BY ID");
    }

    void spoilItems()
    {
        sql("UPDATE FAT_FATURAMENTO_ITENS SET CD_ITEM_TXT = 'X', CD_GRUPO = 'X', VL_UNIT_ITEM = 1, VL_FILME = 2,"
            " VL_TOTAL_ITEM = 3");
    }

    QProgressBar bar;
};

TEST_F(RepricingTest, GivesTheHandComputedValuesOfTheSample)
{
    // Has to be read before spoilItems, because the sample's own values are the expected result.
    const QStringList expected = items("TRUE");
    spoilItems();
    FatRecalcularItensFaturaByLote(1, &bar);
    EXPECT_EQ(bar.value(), count("FAT_FATURAMENTO_ITENS", "CD_FATURAMENTO <= 3"));
    EXPECT_THAT(items("CD_FATURAMENTO > 3"), testing::Each(QString("X|X|1|2|3")));
    FatRecalcularItensFaturaByFatura(4);
    FatRecalcularItensFaturaByFatura(5);
    EXPECT_EQ(items("TRUE"), expected);
}

TEST_F(RepricingTest, OneItemIsStoredWithSixDecimals)
{
    // 1e0 makes this a floating-point division; 1 / 3 between integers would give 0.
    sql("UPDATE FAT_CONF_TABELAS_DET_VALOR SET VL_UNIT = 1e0 / 3");
    FatReajustaDadosItemFatura(BillingTables::FatGetInfoTabelaFaturamento(1), Insurers::GetConvenioInfo(8), 0, 2, 1, 0,
                               0, 0, 2.5, false, true, "I");
    // The total is the unit value times the 2.5 passed in: 0,433333 * 2.5 = 1,083333. The film
    // value of 21,7 is not part of it.
    EXPECT_THAT(items("ID = 1"), ElementsAre("80010020|01.001|0,433333|21,7|1,083333"));
}

TEST_F(RepricingTest, TypedValuesStayAndVanishedItemsAreSkipped)
{
    spoilItems();
    sql("UPDATE FAT_FATURAMENTO_ITENS SET IS_ITEM_VALOR_PERSONALIZADO = 'T' WHERE CD_TABELA IN (1, 2)");
    sql("DELETE FROM FAT_CONF_TABELAS_DET_VALOR WHERE CD_TABELA IN (2, 6)");
    FatRecalcularItensFaturaByFatura(4);
    // The first item gets its code back while its typed values stay; the other three are skipped
    // and keep all their markers.
    EXPECT_THAT(items("CD_FATURAMENTO = 4"), ElementsAre("80010011|X|1|2|3", "X|X|1|2|3", "X|X|1|2|3", "X|X|1|2|3"));
}

TEST_F(RepricingTest, ARefusedItemIsReportedAndTheWalkGoesOnWithItsProgress)
{
    QStatusBar status;
    status.addWidget(new QLabel("first"));
    auto* panel = new QLabel;
    status.addWidget(panel);
    spoilItems();
    sql("ALTER TABLE FAT_FATURAMENTO_ITENS ADD CHECK (VL_TOTAL_ITEM <> 0)");
    QStringList seenAtBoxes;
    // Progress is noted while the box is up, because the bar and the panel are reset by the time
    // the call returns.
    Dialogs::replace([&](const Dialogs::Message&) {
        seenAtBoxes << Format("%d/%d %s", bar.value(), bar.maximum(), panel->text());
        return true;
    });

    FatRecalcularItensFaturaByFatura(4, &bar, &status);
    EXPECT_THAT(seenAtBoxes, ElementsAre("2/4 Informação: Reprocessando item 2 de 4"));
    // The third item keeps its marker 3 because its update was refused; the fourth is still
    // recalculated.
    EXPECT_THAT(rows("SELECT VL_TOTAL_ITEM FROM FAT_FATURAMENTO_ITENS WHERE CD_FATURAMENTO = 4 ORDER BY ID"),
                ElementsAre("180", "420", "3", "240"));
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(panel->text(), "Informação: ");
}

TEST_F(RepricingTest, ALostServerEndsTheWalkAfterOneBox)
{
    Server server;
    TKQCprInfo::write("Principal", server.serve(database));
    sql("UPDATE FAT_FATURAMENTO_ITENS SET CD_TABELA = 1, CD_ITEM = 1 WHERE CD_PROFISSIONAL IS NULL");
    // Stops the server once two items are done, so the failure falls in the middle of the walk.
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int done) {
        if (done == 2)
            server.stop();
    });
    EXPECT_THROW(FatRecalcularItensFaturaByFatura(1, &bar), EDatabaseError);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação")));
    // The bar is reset even when the walk ends with an exception.
    EXPECT_EQ(bar.value(), 0);
}

} // namespace
} // namespace kq::test
