/*
 * Shows how work that shares an owner, either a named key or a table row, is kept apart between
 * workstations and within one. The first fixture uses a second connection that holds a lock while
 * the work under test runs, then checks the result, the messages and what was written.
 * LocksAcrossWorkstationsTest goes further and lets two desks take locks at the same time against
 * a real server. Three outcomes recur: the work waits and goes on, gives up when the lock timeout
 * ends, or is refused at once, and in the last two it must leave nothing behind.
 */
#include "session/Locks.h"

#include "billing/bills/Closing.h"
#include "billing/bills/Lots.h"
#include "exports/bpa/BpaStaging.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "session/Configuration.h"
#include "session/Statements.h"
#include "stock/StockLots.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Workstations.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

namespace kq::test {
namespace {

class LocksTest : public SampleTest {
protected:
    LocksTest()
    {
        // One second keeps the tests that end in a timeout short. The parameter is set on the main
        // connection, the one whose work has to wait.
        conecta.SQLCnPrincipal->DefaultParams.set("LockTimeout", "1");
        logOn(4);
    }

    /// Another workstation that holds the owner's lock until it is released.
    std::unique_ptr<TSQLConnection> holding(const LockOwner& owner)
    {
        // The unit in held_ works on the connection that is returned, so a caller must keep that
        // connection alive until release() has run.
        auto other = otherWorkstation();
        held_.emplace(*other);
        // Around with an empty statement takes the lock and does nothing else. It stays taken
        // because the unit is left open.
        other->execute(Locks::Around(owner, {}));
        return other;
    }

    void release() { held_.reset(); }

    /// Whether another workstation could take the owner's lock, asked whenever a box is shown.
    QList<bool> freeAtEachBox(const LockOwner& owner, const std::function<void()>& work)
    {
        QList<bool> free;
        // Each box triggers a probe from a fresh connection before it is recorded. The probe's
        // unit is never committed, so it ends with its scope and does not keep the lock it was
        // testing.
        Dialogs::replace([&](const Dialogs::Message& message) {
            const auto other = otherWorkstation();
            try {
                UnitOfWork unit(*other);
                other->execute(Locks::Around(owner, {}));
                free << true;
            } catch (const EDatabaseError&) {
                free << false;
            }
            // The message still goes to the usual recorder, so a test can check the texts after
            // looking at the list of probes.
            return boxes.show(message);
        });
        work();
        Dialogs::replace([this](const Dialogs::Message& message) { return boxes.show(message); });
        return free;
    }

private:
    std::optional<UnitOfWork> held_;
};

// One piece of work that needs a lock: the owner that blocks it, the call that returns whether it
// succeeded, and a query whose result must change exactly when it does. The name labels a failing
// case.
struct Waiting {
    const char* name;
    LockOwner owner;
    std::function<bool()> work;
    QString written; ///< A count of what the work writes.
};

TEST_F(LocksTest, WorkWhoseOwnerAnotherWorkstationHoldsWaitsThenSaysSoAndWritesNothing)
{
    // Entry 4 gets a lot of quantity 10, so that the barcode work has items to create once it is
    // allowed to run.
    sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR) VALUES (4, 1, 'X', 10, 11)");
    const Waiting cases[] = {
        {"month",
         {"PA_FATURAMENTO_BPA", "202503"},
         [] { return BpaStaging::fatBpaSumarizaMovimento("9990011", "202503"); },
         "SELECT COUNT(*) FROM PA_FATURAMENTO_BPA"},
        {"entry",
         {"ESTMOVICONTROL", "4"},
         [] { return StockLots::EstGeraBarCodeSis(4); },
         "SELECT COUNT(*) FROM EST_LOTE_ESTOQUE_ITENS WHERE CONTROL = 4"},
    };
    for (const Waiting& waiting : cases) {
        // The count is compared twice with this value: equal after the blocked attempt, different
        // after the lock is released. The second half proves that the lock, and not missing data,
        // stopped the first attempt.
        const QVariant before = value(waiting.written);
        const auto other = holding(waiting.owner);
        EXPECT_FALSE(waiting.work()) << waiting.name;
        // The user must read that the record is in use elsewhere and may be tried again, without
        // seeing the name of the internal lock table.
        EXPECT_THAT(boxes.takeTexts(),
                    ElementsAre(AllOf(Has("Erro na Gravação"), Has("sendo usado em outra estação de trabalho"),
                                      Has("tente novamente"), Not(Has("GLO_BLOQUEIO")))))
            << waiting.name;
        EXPECT_EQ(value(waiting.written), before) << waiting.name;
        // A wait cursor set by the work must be taken off on the failing path too, or the program
        // would go on looking busy.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << waiting.name;

        release();
        EXPECT_TRUE(waiting.work()) << waiting.name;
        EXPECT_NE(value(waiting.written), before) << waiting.name;
    }
    EXPECT_THAT(log(), Has("sendo usado em outra estação de trabalho"));
}

TEST_F(LocksTest, AStatementAroundARowTakesThatRowsOwnLock)
{
    const LockOwner lot = LockOwner::RowOf("FAT_FECHAMENTO_LOTE", "ID", 1);
    {
        const auto other = holding(lot);
        // The lot's own writer competes for the same row, so it must fail while another
        // workstation has taken that row through Locks.
        EXPECT_FALSE(Closing::fatUpdateNrLoteNoFinanceiro(1)) << "the lot's writers wait for the row";
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(LockTimeoutText)));
        release();
    }
    const auto other = otherWorkstation();
    UnitOfWork held(*other);
    // Here the other side locks the row with plain SQL and does not use Locks at all. The
    // statement wrapped by Around is still held up, which shows that the lock is the database's
    // own lock on that row.
    other->execute("EXECUTE BLOCK AS DECLARE T INTEGER; BEGIN"
                   " SELECT 1 FROM FAT_FECHAMENTO_LOTE WHERE ID = 1 WITH LOCK INTO T; END");
    EXPECT_FALSE(Statements::ExecQuery(Locks::Around(lot, "INSERT INTO CEP (UF) VALUES ('ZZ');")));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(LockTimeoutText)));
    // The wrapped insert must not run when the lock in front of it was not obtained.
    EXPECT_EQ(count("CEP", "UF = 'ZZ'"), 0);
    EXPECT_EQ(count("GLO_BLOQUEIO", "NM_DONO = 'FAT_FECHAMENTO_LOTE'"), 0) << "no named lock stands in for the row's";
}

TEST_F(LocksTest, WorkInsideAUnitThatHoldsTheLockAlreadyGoesOn)
{
    sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR) VALUES (4, 1, 'X', 10, 11)");
    EXPECT_TRUE(Statements::Atomically([] {
        // The unit already owns the lock when the barcode work asks for it again. Within the same
        // unit this goes on without waiting, and quantity 10 gives 10 items.
        Locks::Take({"ESTMOVICONTROL", "4"});
        return StockLots::EstGeraBarCodeSis(4);
    }));
    EXPECT_EQ(count("EST_LOTE_ESTOQUE_ITENS", "CONTROL = 4 AND LOTE = 'X'"), 10);
}

TEST_F(LocksTest, AFailureUnderTheLockIsShownOnceTheLockIsLetGo)
{
    const LockOwner entry{"ESTMOVICONTROL", "4"};
    EXPECT_THAT(freeAtEachBox(entry,
                              [&] {
                                  // The first insert succeeds and stays, the second fails because
                                  // "PARANA" is too long for UF. The probe made when the box
                                  // appears must find the lock free, since a user may leave a box
                                  // open for a long time and block the other workstations.
                                  EXPECT_FALSE(Locks::Holding(entry, [] {
                                      return Statements::ExecQuery({"INSERT INTO CEP (UF) VALUES ('ZZ')",
                                                                    "INSERT INTO CEP (UF) VALUES ('PARANA')"},
                                                                   1);
                                  }));
                              }),
                ElementsAre(true));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação")));
    EXPECT_EQ(count("CEP", "UF = 'ZZ'"), 1); // committed as it went
}

TEST_F(LocksTest, WorkWhoseConnectionIsLostUnderTheLockStopsAndWritesNothingMore)
{
    // The number of the main connection is needed so that the other one can end it from outside:
    // deleting its row from MON$ATTACHMENTS makes the server drop it.
    const int attachment = value("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toInt();
    const auto other = otherWorkstation();
    EXPECT_FALSE(Locks::Holding({"ESTMOVICONTROL", "4"}, [&] {
        other->execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {attachment});
        // The insert is tried after the connection has gone and must not quietly reconnect,
        // because a new connection would no longer have the lock.
        const bool written = Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('ZZ')");
        // StillHeld stands first so that it runs even when the insert has failed; the other way
        // round, a false result would skip it.
        return Locks::StillHeld() && written;
    }));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(ConnectionLostText), Has(ConnectionLostText)));
    // The count goes through the other connection, which is still alive, and so does not depend on
    // whether the main one has recovered.
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM CEP WHERE UF = 'ZZ'").first().value(0).toInt(), 0);
    EXPECT_TRUE(Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('ZZ')")) << "the next work connects again";
}

TEST_F(LocksTest, HoldingInsideAUnitChecksItsConnectionBeforeAWriteElsewhere)
{
    const LockOwner entry{"ESTMOVICONTROL", "4"};
    const int attachment = value("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toInt();
    const auto other = otherWorkstation();
    // With the connection intact, the check answers true inside a unit. Without this case, a check
    // that always said no would pass the rest of the test.
    EXPECT_TRUE(Statements::Atomically([&] { return Locks::Holding(entry, [] { return Locks::StillHeld(); }); }));

    // It starts as true, so finding it false afterwards proves both that the inner work ran and
    // that the check noticed the lost connection.
    bool stillHeld = true;
    EXPECT_FALSE(Statements::Atomically([&] {
        return Locks::Holding(entry, [&] {
            other->execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {attachment});
            stillHeld = Locks::StillHeld();
            return stillHeld;
        });
    }));
    EXPECT_FALSE(stillHeld) << "a write to another database would go unchecked";
    // Contains is enough here: the message must appear, but the number of boxes is left open.
    EXPECT_THAT(boxes.takeTexts(), testing::Contains(Has(ConnectionLostText)));
}

TEST_F(LocksTest, AUnitMayHoldMoreLocksThanItsTransactionKeepsNotes)
{
    EXPECT_TRUE(Statements::Atomically([] {
        // All 1200 keys differ and are taken in a single unit. Each leaves its own row in
        // GLO_BLOQUEIO, so the count after the commit is 1200.
        for (int key = 0; key < 1200; ++key)
            Locks::Take({"TESTE", QString::number(key)});
        return true;
    }));
    EXPECT_EQ(count("GLO_BLOQUEIO", "NM_DONO = 'TESTE'"), 1200);
}

TEST_F(LocksTest, EveryWaitThatEndsWithoutTheLockSaysTheRecordIsInUse)
{
    // The key joins the codes of the setting with bars, and the two codes that are not given leave
    // the empty ends. It must match the key that the setter builds, or the two would not meet on
    // the same lock.
    const auto other = holding({"CONFIG_SISTEMA", "EMPRESA|FL_TESTE|1||"});
    try {
        // The setter reports the timeout as an exception, whereas FatNovoLote below returns 0 and
        // shows a box. The text is the same in both cases.
        Configuration::GloSetConfigSystemValue("EMPRESA", "FL_TESTE", "1", "T");
        ADD_FAILURE() << "the setting was written under another workstation's lock";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), LockTimeoutText);
    }
    release();

    // The insurer's own row, which another workstation's save holds.
    const auto saving = otherWorkstation();
    UnitOfWork save(*saving);
    // The update is left uncommitted, which locks the insurer's row without any use of Locks. No
    // new lot may appear, so the count for insurer 8 stays at 1.
    saving->execute("UPDATE CONVENIOS SET PERC_TAXA = 90 WHERE COD = 8");
    EXPECT_EQ(Lots().FatNovoLote(8), 0);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na Gravação"), Has(LockTimeoutText))));
    EXPECT_EQ(count("FAT_FECHAMENTO_LOTE", "CD_CONVENIO = 8"), 1);
}

TEST_F(LocksTest, WorkStartedAgainOnTheSameWorkstationUnderItsLockIsRefusedAtOnce)
{
    sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR) VALUES (4, 1, 'X', 10, 11)");
    bool pumped = false;
    // The timer is due immediately, but it must not fire during the message pumping under the
    // lock. It runs at the pumping after the lock has been let go.
    QTimer::singleShot(0, [&] { pumped = true; });
    EXPECT_TRUE(Locks::Holding({"ESTMOVICONTROL", "4"}, [&] {
        Application::ProcessMessages();
        EXPECT_FALSE(pumped) << "a click or a timer could start the work again under its own lock";
        // Called from within Holding, but with no unit of work around it, the same owner is
        // refused instead of passed through. The message says that the work is already under way
        // on this workstation, not on another.
        EXPECT_FALSE(StockLots::EstGeraBarCodeSis(4));
        return true;
    }));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("já está em andamento nesta estação de trabalho")));
    EXPECT_EQ(count("EST_LOTE_ESTOQUE_ITENS", "CONTROL = 4"), 0);
    Application::ProcessMessages();
    EXPECT_TRUE(pumped);
}

/// Two workstations, each in a unit of work that takes one lock and then, once both have theirs, goes on.
class LocksAcrossWorkstationsTest : public SampleTest {
protected:
    static constexpr int Desks = 2;
    /// Far longer than any wait below: a wait that ends by it is a fault.
    static constexpr int LockSeconds = 30;

    /// Outside, the outcome of each desk's unit, by desk: "done" or "refused"; inside, nothing.
    QStringList run(const std::function<void(int desk)>& first, const std::function<void(int desk)>& then)
    {
        // The test body runs at each desk as well as outside. A desk takes this branch, does its
        // unit and returns an empty list; outside, the server is prepared, the desks are started
        // and their outcomes are collected.
        if (Workstations::joined()) {
            conecta.SQLCnPrincipal->DefaultParams.set("LockTimeout", QString::number(LockSeconds));
            logOn(4);
            // The meeting point and the outcome go through this second connection, so they do not
            // depend on the unit, whose work disappears when it is refused.
            const auto side = conecta.createSQLConnection(TKQCprInfo::read("Principal")); // outside the unit
            const int desk = Workstations::desk();
            QString outcome = "done";
            QElapsedTimer waited;
            try {
                // The unit lives inside the try block. When a lock is refused it is undone before
                // the handler runs, so the other desk can already go on while this outcome is
                // being recorded.
                UnitOfWork unit(*conecta.SQLCnPrincipal);
                first(desk);
                // Both desks must have their first lock before either asks for the second. Without
                // this meeting, one desk could finish before the other began, and the locks would
                // never cross.
                Workstations::lineUp(*side, Desks, 1);
                // The clock starts after the meeting, so time spent waiting for the other desk to
                // arrive is not counted as waiting for a lock.
                waited.start();
                then(desk);
                unit.commit();
            } catch (const EDatabaseError& error) {
                EXPECT_EQ(error.Message(), LockTimeoutText);
                // A third of 30 seconds is 10,000 ms. A refusal that comes later than that would
                // point to the timeout and not to an immediate decision.
                EXPECT_LT(waited.elapsed(), LockSeconds * 1000 / 3) << "refused by the timeout, not at once";
                outcome = "refused";
            }
            side->execute("INSERT INTO OUTCOMES (DESK, OUTCOME) VALUES (?, ?)", {desk, outcome});
            return {};
        }
        const TDatabaseParams served = server_.emplace().serve(database);
        TKQCprInfo::write("Principal", served);
        // The table has to exist before the desks start, since each of them inserts its outcome
        // into it.
        sql("CREATE TABLE OUTCOMES (DESK INTEGER, OUTCOME VARCHAR(10))");
        Workstations::run({{"Principal", served}}, Desks);
        // Sorting by desk makes the position in the list equal to the desk number, which the
        // crossing test uses to find the winner.
        const QStringList outcomes = rows("SELECT OUTCOME FROM OUTCOMES ORDER BY DESK");
        EXPECT_EQ(outcomes.size(), Desks);
        return outcomes;
    }

    static void set(const QString& key, int desk)
    {
        // The value is the number of the desk, so the stored setting tells which desk wrote it
        // last.
        Configuration::GloSetConfigSystemValue("EMPRESA", key, "1", QString::number(desk));
    }
    // Two seconds give the other desk time to ask and start waiting, yet stay far below the lock
    // timeout.
    static void busy() { QThread::msleep(2000); }
    QStringList settings()
    {
        // STARTING WITH takes the underscores literally, whereas LIKE would treat them as
        // wildcards.
        return rows("SELECT CAMPO, VALOR FROM CONFIG_SISTEMA WHERE CAMPO STARTING WITH 'FL_TESTE_' ORDER BY 1");
    }

    // This body runs before the members are destroyed, so the connection is closed while the
    // server is still there.
    ~LocksAcrossWorkstationsTest() override { conecta.SQLCnPrincipal->Close(); }

private:
    std::optional<Server> server_;
};

/// Desk 0 holds its setting for a while and needs nothing else; desk 1 asks for it out of the order, and waits.
TEST_F(LocksAcrossWorkstationsTest, ALockAskedForOutOfOrderIsWaitedForWhileItsHolderWaitsForNothing)
{
    const QStringList outcomes = run([](int desk) { set(desk == 0 ? "FL_TESTE_A" : "FL_TESTE_B", desk); },
                                     [](int desk) {
                                         // Desk 0 writes 0 to A, sleeps and commits. Desk 1 then
                                         // gets the lock and writes 1, so both settings end at 1.
                                         // A refusal merely for asking out of order would leave A
                                         // at 0.
                                         if (desk == 0)
                                             busy();
                                         else
                                             set("FL_TESTE_A", desk);
                                     });
    // At a desk the list is empty, and the database may still be in use by the other one, so the
    // results are checked outside.
    if (Workstations::joined())
        return;
    EXPECT_THAT(outcomes, ElementsAre("done", "done"));
    EXPECT_THAT(settings(), ElementsAre("FL_TESTE_A|1", "FL_TESTE_B|1"));
}

/// Desk 1 has a bill's lot and then asks for a new lot, which needs the insurer's row that desk 0 is saving.
TEST_F(LocksAcrossWorkstationsTest, ANewLotWaitsForTheInsurerThatAnotherWorkstationIsSaving)
{
    const QStringList outcomes = run(
        [](int desk) {
            if (desk == 1) {
                Locks::Take(LockOwner::RowOf("FAT_FECHAMENTO_LOTE", "ID", 1));
                return;
            }
            // The insurer's row is taken through Locks and then changed in the same unit, so desk
            // 1 has to wait until the new rate is committed.
            Locks::Take(LockOwner::RowOf("CONVENIOS", "COD", 8));
            Statements::ExecQuery("UPDATE CONVENIOS SET PERC_TAXA = 90 WHERE COD = 8");
        },
        [](int desk) {
            if (desk == 0)
                busy();
            else
                EXPECT_GT(Lots().FatNovoLote(8), 0);
        });
    if (Workstations::joined())
        return;
    EXPECT_THAT(outcomes, ElementsAre("done", "done"));
    // Insurer 8 had one lot, so 2 shows that the new one was added. The rate of 90 shows that the
    // save of desk 0 was kept as well.
    EXPECT_THAT(rows("SELECT COUNT(*), MAX(C.PERC_TAXA) FROM FAT_FECHAMENTO_LOTE L JOIN CONVENIOS C"
                     " ON C.COD = L.CD_CONVENIO WHERE L.CD_CONVENIO = 8"),
                ElementsAre("2|90"));
}

/// Each desk holds the setting that the other asks for next: the second to ask is refused at once, and the first is
/// done.
TEST_F(LocksAcrossWorkstationsTest, UnitsThatCrossAreRefusedOneAtOnceAndTheOtherIsDone)
{
    const QStringList outcomes = run([](int desk) { set(desk == 0 ? "FL_TESTE_A" : "FL_TESTE_B", desk); },
                                     [](int desk) { set(desk == 0 ? "FL_TESTE_B" : "FL_TESTE_A", desk); });
    if (Workstations::joined())
        return;
    // Which desk is refused depends on timing, so the order is left open.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("done", "refused"));
    // If desk 0 is refused, "done" is at index 1 and both settings must be 1. The first write of
    // the refused unit is undone, so no mixture of 0 and 1 may remain.
    const QString done = QString::number(outcomes.indexOf("done"));
    EXPECT_THAT(settings(), ElementsAre("FL_TESTE_A|" + done, "FL_TESTE_B|" + done));
}

} // namespace
} // namespace kq::test
