// What the writes of several statements promise when something goes wrong in the middle of them.
#include "billing/windows/uConfiguraConvenio.h"
#include "platform/db/Transaction.h"
#include "platform/system/Program.h"
#include "support/FailingWrites.h"
#include "support/Server.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace kq::test {
namespace {

/// In the sample, bills 1 to 3 are closed in lot 1 and bill 4, of insurer 8 and payer 9, is open.
class Hospital : public SampleWindowTest, public SharedOperations {
public:
    // Registers a database for each of the sections SUS, CIH and BPA, the names by which connect
    // and the table of writes reach them.
    Hospital()
    {
        for (const QString kind : {"sus", "cih", "bpa"})
            TKQCprInfo::write(kind.toUpper(), copyDatabase(kind));
    }

    using SampleTest::count;
    using SampleTest::logOn;

    // Only types the new rate. The change stays unsaved in the window until saveInsurer clicks the
    // button, so this has to run first.
    void changeInsurer()
    {
        insurerWindow_ = open<TfrmConfiguraConvenio>();
        Fill(insurerWindow_->KQLkpCD_CONVENIO, "8\n");
        Fill(insurerWindow_->findChild<QWidget*>("KQDBEdtPERC_TAXA"), "77\n");
    }

    bool saveInsurer()
    {
        Click(insurerWindow_->btnGravar);
        // The window itself tells the outcome: while it still shows insurer 8, the save did not go
        // through.
        return insurerWindow_->insurer() != 8;
    }

    /// False also when the lot was created but its number was not recorded.
    bool newLot()
    {
        // Asked before the call, which would itself create the lot. If lot 2 appears but its
        // number is not recorded, this answers false; on the next try the lot exists already, and
        // finding it is enough.
        const bool existed = FatExisteLote("000000002", 8);
        return FatNovoLote(8) > 0 && (existed || FatGetSequenciaLote(8) == "000000002");
    }

    bool closeBill() { return FatFechamentoContaFinanceiro(8, 4, 9); }
    static bool stageBpa() { return fatBpaSumarizaMovimento("9990011", "202503"); }
    static bool exportBpa() { return FatBpaExportaBpa("202503", TKQCprInfo::read("BPA")); }

    std::unique_ptr<TSQLConnection> connect(const QString& section)
    {
        return conecta.createSQLConnection(TKQCprInfo::read(section));
    }

    // Each table contributes its name and then one entry per row, so the result can be compared as
    // a whole and its size is the number of tables plus the number of rows.
    QStringList contents(TSQLConnection& connection, const QStringList& tables)
    {
        QStringList all;
        for (const QString& table : tables)
            all << table << rows("SELECT * FROM " + table, {}, &connection);
        return all;
    }

private:
    TfrmConfiguraConvenio* insurerWindow_ = nullptr;
};

// The order matters at the end: KilledClientTest holds the client at an insert into the last table
// of its list.
const QStringList BillTables = {
    "FAT_FATURAMENTO_ITENS", "FAT_FATURAMENTO", "FAT_FECHAMENTO_LOTE", "CONVENIOS",
    "FIN_CONTROL",           "FAT_REL_REC_FIN", "FIN_RECEBIMENTO",     "FIN_RECEBIMENTO_DET"};

struct Write {
    const char* name;
    // The settings section of the database in which the failures are caused and the tables
    // compared.
    const char* database = "Principal";
    /// Each row written to these fails in its turn.
    QStringList tables;
    // Runs once, before the tables are first read, so whatever it writes belongs to the starting
    // state. `work` has to bear being repeated after a failure.
    std::function<void(Hospital&)> prepare;
    std::function<bool(Hospital&)> work;
    /// What must hold after each failure. Without it, the tables must be as they were.
    std::function<bool(Hospital&)> promise;
};

// The rows with a `promise` are those where part of the work may remain or where something else
// has to be checked. The others must leave their tables exactly as they were.
const Write Writes[] = {
    {.name = "Closing", .tables = BillTables, .work = [](Hospital& h) { return h.fatFechamentoConta(8, 4, 1, "P"); }},
    {.name = "ClosingWithFinance", .tables = BillTables, .work = &Hospital::closeBill},
    {.name = "UndoingAClosing",
     .tables = BillTables,
     .work = [](Hospital& h) { return h.FatFechamentoContaExcluir(8, 1, 1); }},
    {.name = "NewLot",
     .tables = {"FAT_FECHAMENTO_LOTE", "CONVENIOS"},
     .work = &Hospital::newLot,
     // A lot whose number could not be recorded stays, and the next call finds it open.
     .promise =
         [](Hospital& h) { return h.FatGetSequenciaLote(8) == "000000001" && h.FatGetCD_LOTE(8, "000000003") == 0; }},
    {.name = "StockEntry",
     .tables = {"EST_LOTE_ESTOQUE", "EST_LOTE_ESTOQUE_ITENS"},
     .prepare = [](Hospital& h) { h.logOn(4); },
     .work = [](Hospital& h) { return h.EstGeraDadosLote(4, 3); },
     .promise = [](Hospital& h) { return h.count("EST_LOTE_ESTOQUE_ITENS", "CONTROL = 4") == 0; }},
    {.name = "Kit",
     .tables = {"EST_LOTE_ESTOQUE_ITENS", "ESTMOVIQUANTIDADE"},
     .work = [](Hospital& h) { return h.EstLoadKitBarCode("K1001", 9, 3, Now(), "SCO"); }},
    {.name = "InsurerSave",
     .tables = {"CONFIG_SISTEMA", "CONVENIOS"},
     .prepare = &Hospital::changeInsurer,
     .work = &Hospital::saveInsurer},
    {.name = "SusExport",
     .database = "SUS",
     .tables = {"MEDICOS", "PACIENTES", "INTERNACOES"},
     .work = [](Hospital& h) { return h.ExportaSus(1); },
     // Each row is committed by itself, and trying again repeats neither the doctor nor the patient.
     .promise =
         [](Hospital& h) {
             // Two table names plus at most one doctor and one patient make 4. A row repeated by
             // another try would make it 5.
             return h.contents(*h.connect("SUS"), {"MEDICOS", "PACIENTES"}).size() <= 4;
         }},
    {.name = "CihExport",
     .database = "CIH",
     .tables = {"DCIH200", "DCIH300"},
     .prepare = [](Hospital& h) { h.GeraDadosCIHInternado(2); },
     .work = [](Hospital& h) { return h.ExportaCIH(2, "I"); },
     .promise = [](Hospital& h) { return h.count("INT_CIH_INTERNACAO", "EXPORTADO = 'T'") == 0; }},
    {.name = "BpaStaging", .tables = {"PA_FATURAMENTO_BPA"}, .work = [](Hospital& h) { return h.stageBpa(); }},
    {.name = "BpaExport",
     .database = "BPA",
     .tables = {"S_CTR", "S_PRD"},
     .prepare = [](Hospital& h) { h.stageBpa(); },
     .work = [](Hospital& h) { return h.exportBpa(); }},
};

// The parameter is an index into Writes, which also gives each test its name.
class FaultsTest : public Hospital, public testing::WithParamInterface<int> {};

TEST_P(FaultsTest, EachFailingStatementIsReportedAndLeavesTheDataAsPromised)
{
    const Write& write = Writes[GetParam()];
    if (write.prepare)
        write.prepare(*this);
    // Read after `prepare`, through a connection opened for the comparison.
    const auto target = connect(write.database);
    const QStringList before = contents(*target, write.tables);
    const auto check = [&](int n) {
        EXPECT_TRUE(write.promise ? write.promise(*this) : contents(*target, write.tables) == before) << "write " << n;
    };
    // A count below 2 would mean that the operation never failed between two writes, which is the
    // situation under test.
    EXPECT_GE(FailEachWrite(
                  boxes, write.tables, [&] { return write.work(*this); }, check, *target),
              2);
    // The work must have succeeded in the end; otherwise the unchanged tables above would prove
    // nothing.
    EXPECT_NE(contents(*target, write.tables), before);
}

INSTANTIATE_TEST_SUITE_P(, FaultsTest, testing::Range<int>(0, std::size(Writes)),
                         [](const auto& row) { return Writes[row.param].name; });

/// The test starts its own program as the client, and kills it while the server holds it inside an insert.
class KilledClientTest : public Hospital {
protected:
    // Marks a process as the client and carries the program name of the test that started it.
    static constexpr auto ProgramVariable = "KQ_TEST_CLIENT_OF";

    // Runs in both processes. The client only does the work and returns without checking anything;
    // the test proper compares the tables before and after the kill, then does the same work
    // itself.
    void killDuring(const QString& section, const QStringList& tables, const std::function<bool()>& work)
    {
        if (qEnvironmentVariableIsSet(ProgramVariable)) {
            Program::setExeName(qEnvironmentVariable(ProgramVariable)); // and with it the same settings
            QDir(path({})).removeRecursively();                         // nothing cleans up after a kill
            work();
            return;
        }
        // Both processes have to reach the same databases at once, so the settings are rewritten
        // to go through a server before the client starts and reads them.
        const Server server;
        for (const char* name : {"Principal", "BPA"})
            TKQCprInfo::write(name, server.serve(TKQCprInfo::read(name)));
        ASSERT_TRUE(stageBpa());
        const auto target = connect(section);
        const QStringList before = contents(*target, tables);
        // The staged rows carry their status in the main database, so an export cut short in the
        // BPA database must not have changed these marks either.
        const int ready = count("LUSINDE_ENTIQUETAS_AUX", "BPA_STATUS = 'S'");

        killClientAtInsertInto(*target, tables.last());
        EXPECT_EQ(contents(*target, tables), before);
        EXPECT_EQ(count("LUSINDE_ENTIQUETAS_AUX", "BPA_STATUS = 'S'"), ready);
        // This insert passes the trigger freely: the generator already stands at 1, so the next
        // step gives 2 and the gate is not touched.
        EXPECT_TRUE(work()) << "the dead client must leave nothing locked";
        EXPECT_NE(contents(*target, tables), before);
    }

    static void killClientAtInsertInto(TSQLConnection& database, const QString& table)
    {
        // A generator changes outside transactions, so its new value is visible here while the
        // client's insert is still uncommitted.
        database.execute("CREATE GENERATOR CHEGOU");
        database.execute("CREATE TABLE PORTAO (N INTEGER)");
        database.execute("INSERT INTO PORTAO VALUES (0)");
        // Only the first insert steps the generator from 0 to 1 and goes on to the UPDATE, where
        // it meets the row locked below.
        database.execute(Format("CREATE TRIGGER ESPERA FOR %s AFTER INSERT AS BEGIN"
                                " IF (GEN_ID(CHEGOU, 1) = 1) THEN UPDATE PORTAO SET N = 1; END",
                                table));
        Transaction gate(database);
        // Left uncommitted on purpose: the row lock is what holds the client. It has to last until
        // the client is dead, or the insert would go through.
        gate.execute("UPDATE PORTAO SET N = 2");

        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ProgramVariable, Program::ExeName());
        client.setProcessEnvironment(environment);
        // The filter picks this same test in the new process, where killDuring finds the variable
        // set and takes the client's branch.
        client.start(QCoreApplication::applicationFilePath(),
                     {Format("--gtest_filter=KilledClientTest.%s",
                             testing::UnitTest::GetInstance()->current_test_info()->name())});
        // A step of 0 reads the generator without moving it. A step of 1 could use up the value
        // that the trigger waits for.
        const auto arrived = [&] { return StepGenerator(database, "CHEGOU", 0) > 0; };
        for (const QDeadlineTimer deadline(60'000); !arrived() && !deadline.hasExpired();)
            QThread::msleep(10);
        EXPECT_TRUE(arrived()) << client.readAll().toStdString();
        // The client gets no chance to roll back or disconnect, so undoing its work falls to the
        // server.
        client.kill();
        client.waitForFinished();
    }
};

TEST_F(KilledClientTest, DuringAClosing)
{
    // The client is held at its first insert into FIN_RECEBIMENTO_DET, the last of these tables.
    killDuring("Principal", BillTables, [this] { return closeBill(); });
}

TEST_F(KilledClientTest, DuringABpaExport)
{
    // Here the client is held at its first insert into S_PRD.
    killDuring("BPA", {"S_CTR", "S_PRD"}, exportBpa);
}

} // namespace
} // namespace kq::test
