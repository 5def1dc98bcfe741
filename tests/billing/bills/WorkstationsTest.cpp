#include "billing/bills/Bills.h"
#include "billing/bills/Closing.h"
#include "session/Statements.h"
#include "support/Fixtures.h"
#include "support/Server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kq::test {
namespace {

constexpr int Workstations = 8;
constexpr int Rounds = 5;
constexpr int Insurer = 3;
constexpr int SharedLot = 900;
constexpr auto WorkstationVariable = "KQ_TEST_WORKSTATION";

/// The test starts its own program once for each workstation, with the server's address in the environment.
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

    void work(const QStringList& address)
    {
        database.Host = address[0];
        database.Port = address[1].toInt();
        database.Password = address[2];
        database.DatabaseFile = address[3];
        TKQCprInfo::write("Principal", database);

        sql("INSERT INTO PRONTAS DEFAULT VALUES");
        for (QDeadlineTimer deadline(60'000); count("PRONTAS") < Workstations && !deadline.hasExpired();)
            QThread::msleep(5);
        for (int round = 0; round < Rounds; ++round) {
            EXPECT_TRUE(FatFechamentoContaFinanceiro(Insurer, newBill(), 11));
            EXPECT_TRUE(FatFechamentoContaFinanceiro(Insurer, newBill(), 11, SharedLot, clock.moment));
            EXPECT_TRUE(fatFechamentoConta(Insurer, newBill(), FatNovoLote(Insurer, false, false), "P"));
        }
    }

    static void runWorkstations(const TDatabaseParams& served)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(WorkstationVariable,
                           Format("%s\n%d\n%s\n%s", served.Host, served.Port, served.Password, served.DatabaseFile));
        std::array<QProcess, Workstations> processes;
        for (QProcess& process : processes) {
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WorkstationsTest.*"});
        }
        const QDeadlineTimer deadline(150'000);
        for (QProcess& process : processes) {
            const bool passed = process.waitForFinished(int(deadline.remainingTime())) &&
                                process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
            EXPECT_TRUE(passed) << process.readAll().toStdString();
        }
    }
};

TEST_F(WorkstationsTest, EightBillOneInsurerAtOnce)
{
    if (qEnvironmentVariableIsSet(WorkstationVariable))
        return work(qEnvironmentVariable(WorkstationVariable).split('\n'));

    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    sql("CREATE TABLE PRONTAS (N INTEGER)");
    insert("FAT_FECHAMENTO_LOTE", {{"ID", SharedLot}, {"CD_CONVENIO", Insurer}, {"NR_LOTE", "01/2025"}});
    runWorkstations(served);

    constexpr int Each = Workstations * Rounds;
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
