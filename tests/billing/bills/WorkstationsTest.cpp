/*
 * Lets several workstations bill one insurer on a served database at once, then checks that no lot
 * number, receivable or link was lost or doubled. Each test body has two roles: where
 * Workstations::joined() is true it does a desk's share of the work and returns; otherwise it
 * serves the database, prepares the rows, starts the desks with Workstations::run and inspects the
 * tables afterwards. The first test mixes three ways of closing bills of their own; the second
 * makes the desks compete for the same lot or bill, so that one may win.
 */
#include "support/Workstations.h"
#include "billing/bills/Bills.h"
#include "billing/bills/Closing.h"
#include "session/Statements.h"
#include "support/Fixtures.h"
#include "support/Server.h"

namespace kq::test {
namespace {

constexpr int Count = 8;
constexpr int Rounds = 5;
constexpr int Insurer = 3;
// ID of a lot that the coordinating side inserts before the desks start; one closing per round
// names it, so the desks meet in one row.
constexpr int SharedLot = 900;

class WorkstationsTest : public DatabaseTest, public Bills, public Closing {
protected:
    WorkstationsTest() : DatabaseTest("sample") {}

    // Opens a bill whose one item costs as much as the bill's own ID. Bill 1234 is worth 1234, so
    // a receivable linked to the wrong bill shows up as a wrong amount.
    int newBill()
    {
        const int attendance = 1000 + GeraNRKey(1);
        EXPECT_TRUE(FatNovoBoletim(attendance, Insurer, "03/2025", "P", clock.moment));
        const int bill = FatGetCodBoletimFaturamento(attendance, "P");
        insert("FAT_FATURAMENTO_ITENS", {{"CD_FATURAMENTO", bill}, {"VL_TOTAL_ITEM", bill}});
        return bill;
    }

    // One desk's share: three fresh bills per round, closed into a lot of their own by finance,
    // into the shared lot, and into a new lot without finance. Five rounds make 15 bills a desk.
    void work()
    {
        Workstations::lineUp(*conecta.SQLCnPrincipal, Count, 0);
        for (int round = 0; round < Rounds; ++round) {
            EXPECT_TRUE(FatFechamentoContaFinanceiro(Insurer, newBill(), 11));
            EXPECT_TRUE(FatFechamentoContaFinanceiro(Insurer, newBill(), 11, SharedLot, clock.moment));
            EXPECT_TRUE(fatFechamentoConta(Insurer, newBill(), FatNovoLote(Insurer, false, false), "P"));
        }
    }
};

TEST_F(WorkstationsTest, EightBillOneInsurerAtOnce)
{
    // A started desk runs this same body and must leave here, or it would serve a database and
    // start desks itself.
    if (Workstations::joined())
        return work();

    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    // Its number, 01/2025, is set by hand, so closings into this lot take nothing from the
    // insurer's sequence.
    insert("FAT_FECHAMENTO_LOTE", {{"ID", SharedLot}, {"CD_CONVENIO", Insurer}, {"NR_LOTE", "01/2025"}});
    Workstations::run({{"Principal", served}}, Count);

    constexpr int Each = Count * Rounds;
    // Of the three closings in a round, two need a new lot number: 8 desks x 5 rounds x 2 = 80,
    // hence "000000080". A number given out twice would leave the sequence lower.
    EXPECT_EQ(FatGetSequenciaLote(Insurer), Format("%.9d", 2 * Each));
    // The C bills are 80 in 41 lots, 40 of their own plus the shared one; the P bills are 40 in 40
    // lots.
    EXPECT_THAT(rows("SELECT TP_FECHAMENTO, COUNT(*), COUNT(DISTINCT CD_FECHAMENTO_LOTE) FROM FAT_FATURAMENTO"
                     " WHERE CD_CONVENIO = ? GROUP BY 1 ORDER BY 1",
                     {Insurer}),
                ElementsAre(Format("C|%d|%d", 2 * Each, Each + 1), Format("P|%d|%d", Each, Each)));
    // Counts links whose receivable and instalment are both worth the bill's ID, as newBill()
    // priced it. The 80 C bills qualify.
    EXPECT_EQ(count("FAT_REL_REC_FIN L JOIN FIN_RECEBIMENTO R ON R.CD_FIN_CONTROL = L.CD_FIN_CONTROL"
                    " JOIN FIN_RECEBIMENTO_DET D ON D.CD_FIN_CONTROL_L = L.CD_FIN_CONTROL",
                    "R.VL_RECEBIMENTO = L.CD_FATURA AND D.VL_DUPLICATA = L.CD_FATURA"),
              2 * Each);
    // The server is a local object that ends with this body, so the connection is closed first.
    conecta.SQLCnPrincipal->Close();
}

/// Desks that hand one lot, or one bill, over to finance at the same moment, as callers do: a lot by its statement,
/// run as a list in blocks of `block`.
struct HandOverRace {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int desks;
    int block;
    int bills; ///< of the lot; 0 for one bill handed over alone
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// raw bytes.
void PrintTo(const HandOverRace& race, std::ostream* out)
{
    *out << race.name;
}

constexpr int RaceLot = 900; // the second insurer's "000000001", beside the cooperative's
constexpr int FirstBill = 1000;

class HandOverRaceTest : public DatabaseTest, public Closing, public testing::WithParamInterface<HandOverRace> {
protected:
    HandOverRaceTest() : DatabaseTest("sample") {}

    // One desk's attempt. Either it succeeds and shows nothing, or it fails and shows exactly one
    // message that the lot or bill was already handed over; which desk wins is left open.
    void handOver()
    {
        const HandOverRace& race = GetParam();
        Workstations::lineUp(*conecta.SQLCnPrincipal, race.desks, 1);
        bool done = false;
        if (race.bills == 0) {
            done = FatFechamentoContaFinanceiro(Insurer, FirstBill, 11, RaceLot, clock.moment);
        } else {
            // The statements are built first and run afterwards, so several desks can hold a full
            // list for the same lot before one has written. Being refused may therefore show as an
            // empty text here or as a failing ExecQuery.
            const QString statements = fatFechamentoLoteFinanceiro(RaceLot, 11, clock.moment);
            done = !statements.isEmpty() && Statements::ExecQuery(statements.split("\r\n"), race.block);
        }
        const QStringList shown = boxes.takeTexts();
        if (done)
            EXPECT_THAT(shown, IsEmpty());
        else
            EXPECT_THAT(shown, ElementsAre(Has("já foi entregue ao financeiro. Nada foi gravado.")));
    }
};

// Block sizes of 200 and 1 make the desks' statements interleave differently. With 250 bills, a
// block of 200 cannot hold a statement for every bill.
const HandOverRace Races[] = {
    {"TwoDesks", 2, 200, 3},
    {"FourDesks", 4, 200, 3},
    {"TwoDesksInBlocksOfOne", 2, 1, 3},
    {"FourDesksInBlocksOfOne", 4, 1, 3},
    {"FourDesksALotOf250", 4, 200, 250},
    {"FourDesksALotOf250InBlocksOfOne", 4, 1, 250},
    {"TwoDesksOneBill", 2, 200, 0},
    {"FourDesksOneBill", 4, 200, 0},
};

/// One of them hands it over: one header, with one document and one instalment, and every bill linked to it. The
/// others are told so in Portuguese and leave nothing, not even a header.
TEST_P(HandOverRaceTest, OneOfThemHandsItOverAndTheOthersAreToldSo)
{
    if (Workstations::joined())
        return handOver();

    const HandOverRace& race = GetParam();
    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    insert("FAT_FECHAMENTO_LOTE", {{"ID", RaceLot}, {"CD_CONVENIO", Insurer}, {"NR_LOTE", "000000001"}});
    // Inserts bills 1000 up to 1000 + bills - 1, each with one item worth its ID: 250 bills end at
    // 1249. With bills at 0 there is still one bill, 1000, outside the lot.
    sql(Format("EXECUTE BLOCK AS DECLARE N INTEGER = %d; BEGIN WHILE (N < %d) DO BEGIN"
               " INSERT INTO FAT_FATURAMENTO (ID, TP_ATENDIMENTO, CD_CONVENIO, REG_CONFIRMADO, CD_FECHAMENTO_LOTE)"
               " VALUES (:N, 'I', %d, 'T', %s);"
               " INSERT INTO FAT_FATURAMENTO_ITENS (CD_FATURAMENTO, VL_TOTAL_ITEM) VALUES (:N, :N);"
               " N = N + 1; END END",
               FirstBill, FirstBill + std::max(race.bills, 1), Insurer, race.bills > 0 ? "900" : "NULL"));
    Workstations::run({{"Principal", served}}, race.desks);

    const int transaction = fatGetControlByLote(RaceLot);
    // One header comes with the sample and one from the winner; a header left by a losing desk
    // would make three.
    EXPECT_EQ(count("FIN_CONTROL"), 2);
    EXPECT_EQ(count("FIN_RECEBIMENTO", Format("CD_FIN_CONTROL = %d", transaction)), 1);
    EXPECT_EQ(count("FIN_RECEBIMENTO_DET", Format("CD_FIN_CONTROL_L = %d", transaction)), 1);
    EXPECT_EQ(count("FAT_REL_REC_FIN", Format("CD_FIN_CONTROL = %d", transaction)), std::max(race.bills, 1));
    // The sample has three links already, so a lot of 250 gives 253. A losing desk's leftovers
    // under another transaction would show here, not in the count above.
    EXPECT_EQ(count("FAT_REL_REC_FIN"), 3 + std::max(race.bills, 1));

    // Renumbered and repriced, the lot's one receivable follows.
    sql("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = '03/2025' WHERE ID = ?", {RaceLot});
    // At 2 a bill, 250 bills must bring the receivable to 500, and the single bill to 2.
    sql("UPDATE FAT_FATURAMENTO_ITENS SET VL_TOTAL_ITEM = 2 WHERE CD_FATURAMENTO >= ?", {FirstBill});
    EXPECT_TRUE(fatUpdateNrLoteNoFinanceiro(RaceLot));
    EXPECT_TRUE(Statements::ExecQuery(fatGetUpdateValorLoteFinanceiro(RaceLot).split("\r\n"), 200));
    const QString expected = Format("Lote [ 03/2025 ]|%d", 2 * std::max(race.bills, 1));
    // Document and instalment must carry the same text and value, so the order in which the union
    // returns them does not matter.
    EXPECT_THAT(rows("SELECT NR_DOCUMENTO, VL_RECEBIMENTO FROM FIN_RECEBIMENTO WHERE CD_FIN_CONTROL = ?"
                     " UNION ALL SELECT DUPLICATA, VL_DUPLICATA FROM FIN_RECEBIMENTO_DET WHERE CD_FIN_CONTROL_L = ?",
                     {transaction, transaction}),
                ElementsAre(expected, expected));
    conecta.SQLCnPrincipal->Close();
}

INSTANTIATE_TEST_SUITE_P(Work, HandOverRaceTest, testing::ValuesIn(Races),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kq::test
