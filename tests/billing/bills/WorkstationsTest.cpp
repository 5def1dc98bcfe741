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
constexpr int SharedLot = 900;

class WorkstationsTest : public DatabaseTest, public Bills, public Closing {
protected:
    WorkstationsTest() : DatabaseTest("sample") {}

    int newBill()
    {
        const int attendance = 1000 + GeraNRKey(1);
        EXPECT_TRUE(FatNovoBoletim(attendance, Insurer, "03/2025", "P", clock.moment));
        const int bill = FatGetCodBoletimFaturamento(attendance, "P");
        insert("FAT_FATURAMENTO_ITENS", {{"CD_FATURAMENTO", bill}, {"VL_TOTAL_ITEM", bill}});
        return bill;
    }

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
    if (Workstations::joined())
        return work();

    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    insert("FAT_FECHAMENTO_LOTE", {{"ID", SharedLot}, {"CD_CONVENIO", Insurer}, {"NR_LOTE", "01/2025"}});
    Workstations::run({{"Principal", served}}, Count);

    constexpr int Each = Count * Rounds;
    EXPECT_EQ(FatGetSequenciaLote(Insurer), Format("%.9d", 2 * Each));
    EXPECT_THAT(rows("SELECT TP_FECHAMENTO, COUNT(*), COUNT(DISTINCT CD_FECHAMENTO_LOTE) FROM FAT_FATURAMENTO"
                     " WHERE CD_CONVENIO = ? GROUP BY 1 ORDER BY 1",
                     {Insurer}),
                ElementsAre(Format("C|%d|%d", 2 * Each, Each + 1), Format("P|%d|%d", Each, Each)));
    EXPECT_EQ(count("FAT_REL_REC_FIN L JOIN FIN_RECEBIMENTO R ON R.CD_FIN_CONTROL = L.CD_FIN_CONTROL"
                    " JOIN FIN_RECEBIMENTO_DET D ON D.CD_FIN_CONTROL_L = L.CD_FIN_CONTROL",
                    "R.VL_RECEBIMENTO = L.CD_FATURA AND D.VL_DUPLICATA = L.CD_FATURA"),
              2 * Each);
    conecta.SQLCnPrincipal->Close();
}

} // namespace
} // namespace kq::test
