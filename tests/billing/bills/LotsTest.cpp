/*
 * Checks how billing lots are numbered, found and tied to the insurer's stored sequence. Tests
 * bring insurer 3 into a known state, ask FatNovoLote for a lot in its short form (insurer alone)
 * or long form (two more flags), and read the outcome back through the lookups inherited from
 * Lots. The later ones make a write or the key fail and expect 0 and no stray lot.
 */
#include "billing/bills/Lots.h"

#include "support/FailingWrites.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

constexpr int Insurer = 3;

class LotsTest : public SampleTest, public Lots {
protected:
    /// A number that ends in "*" is a closed lot.
    void given(const QString& sequence, const QStringList& lots)
    {
        sql("DELETE FROM FAT_FECHAMENTO_LOTE WHERE CD_CONVENIO = ?", {Insurer});
        sql("UPDATE CONVENIOS SET NR_SEQUENCIA_LOTE = ? WHERE COD = ?", {sequence, Insurer});
        for (QString number : lots) {
            // The status has to be taken before the insert, since remove('*') changes the number
            // itself: "000000001*" is stored as 000000001 with status F.
            const QString status = FlagText(!number.endsWith('*'));
            insert("FAT_FECHAMENTO_LOTE",
                   {{"CD_CONVENIO", Insurer}, {"STATUS", status}, {"NR_LOTE", number.remove('*')}});
        }
    }
};

TEST_F(LotsTest, TheNextNumberOfEachForm)
{
    // A sequence of another form gives way to the latest lot of the form asked for, compared as
    // dates: 12/2016 and 02/2017 lead to 03/2017, though 12/2016 sorts higher as text. An empty
    // expected number means that the next number is taken and the call is refused.
    const struct {
        char form;
        QString sequence;
        QStringList lots;
        QString expected;
    } cases[] = {
        {'s', "", {}, "000000001"},
        {'s', "000000041", {"000000041"}, "000000042"},
        {'s', "05/2016", {"000000007", "000000012", "05/2016"}, "000000013"},
        {'s', "000000001", {"000000002"}, ""},
        {'s', "999999999", {"100000000"}, ""}, // nine characters are kept, and meet a lot that exists
        {'m', "", {}, "03/2025"},
        {'m', "12/2016", {}, "01/2017"},
        {'m', "000000003", {"12/2016", "02/2017", "x/y", "01/01/2020"}, "03/2017"},
        {'d', "", {}, "20/03/2025"},
        {'d', "28/02/2016", {}, "29/02/2016"},
        {'d', "15/10/2016", {}, "16/10/2016"},
        {'d', "05/2016", {"30/12/2016", "05/01/2017", "05/2020"}, "06/01/2017"},
    };
    for (const auto& c : cases) {
        given(c.sequence, c.lots);
        const int lot = FatNovoLote(Insurer, c.form != 's', c.form == 'd');
        EXPECT_EQ(fatGetNrLote(lot), c.expected);
        // A refused call leaves the sequence as it was; a new lot moves it to its own number.
        EXPECT_EQ(FatGetSequenciaLote(Insurer), lot ? c.expected : c.sequence);
        EXPECT_EQ(FatLoteEmAberto(c.expected, Insurer), lot != 0) << qPrintable(c.expected);
    }
    EXPECT_EQ(count("FAT_FECHAMENTO_LOTE JOIN LOG_SISTEMA USING (CD_LOG)", "NR_LOTE = '06/01/2017'"), 1);
}

TEST(LotKinds, AllButPublicHealthAndPrivatePayersAreGroupedInFinance)
{
    QString grouped;
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 300})
        grouped += FlagText(Lots::fatConvenioAgrupadoFinanceiro(kind));
    // One letter per kind in loop order, so F falls on 1, 5 and 6.
    EXPECT_EQ(grouped, "TFTTTFFTTT");
}

TEST_F(LotsTest, ALastNumberThatIsNoDateCreatesNothing)
{
    given("13/2016", {});
    EXPECT_THROW(FatNovoLote(Insurer, true, false), EConvertError);
    EXPECT_EQ(FatGetLotesConvenio(Insurer), "");
}

TEST_F(LotsTest, TheShortFormTakesAnOpenLotAndWalksPastClosedOnes)
{
    given("000000001", {"000000001*", "000000002"});
    EXPECT_EQ(FatNovoLote(Insurer), FatGetCD_LOTE(Insurer, "000000002"));
    EXPECT_EQ(FatGetSequenciaLote(Insurer), "000000001");

    given("05/2016", {"000000001*", "000000002", "000000010"});
    sql("UPDATE FAT_FECHAMENTO_LOTE SET DT_FECHAMENTO = CURRENT_DATE WHERE NR_LOTE = '000000002'"); // reopened
    const int lot = FatNovoLote(Insurer);
    // Lot 1 is closed and lot 2 has a closing date, so 3 is created; the open lot 10 is neither
    // reused nor counted on from.
    EXPECT_EQ(FatGetLotesConvenio(Insurer), "000000010\r\n000000003\r\n000000002\r\n000000001\r\n");
    EXPECT_EQ(FatGetNR_LOTE(Insurer, lot), "000000003");
    EXPECT_EQ(FatGetNR_LOTE(8, lot), "");
    // The lot given last is left out of the search, so its own number is no duplicate.
    EXPECT_FALSE(FatExisteLote("000000003", Insurer, lot));
    EXPECT_TRUE(FatExisteLote("000000002", Insurer, lot));
}

TEST_F(LotsTest, ARefusedInsertIsTriedThreeTimesByTheLongFormOnly)
{
    FailWrites("FAT_FECHAMENTO_LOTE");
    EXPECT_EQ(FatNovoLote(Insurer, false, false), 0);
    EXPECT_THAT(boxes.takeTexts(), AllOf(testing::SizeIs(3), testing::Each(Has("disco cheio"))));
    EXPECT_EQ(FatNovoLote(Insurer), 0);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("disco cheio")));
    EXPECT_EQ(FatGetSequenciaLote(Insurer), "000000000");
}

TEST_F(LotsTest, NoLotIsLeftWithoutItsSequence)
{
    FailWrites("CONVENIOS");
    EXPECT_EQ(FatNovoLote(Insurer, true, false), 0);
    EXPECT_EQ(FatNovoLote(Insurer), 0);
    // Each() also passes on an empty list, so Not(IsEmpty()) is what proves that a box was shown.
    EXPECT_THAT(boxes.takeTexts(), AllOf(Not(IsEmpty()), testing::Each(Has("disco cheio"))));
    EXPECT_EQ(FatGetLotesConvenio(Insurer), "");
}

TEST_F(LotsTest, NoLotIsWrittenWithoutAKey)
{
    sql("UPDATE TABLES_FIELDS_GENERATORS SET GENERATOR_NAME = 'GEN_NENHUM'");
    EXPECT_EQ(FatNovoLote(Insurer, false, false), 0);
    EXPECT_EQ(FatNovoLote(Insurer), 0);
    // Two boxes for two calls: a missing key is not retried, unlike a refused insert.
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("GEN_NENHUM"), Has("GEN_NENHUM")));
    EXPECT_EQ(FatGetLotesConvenio(Insurer), "");
}

} // namespace
} // namespace kq::test
