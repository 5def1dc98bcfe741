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

#include <QGuiApplication>
#include <QTimer>

namespace kq::test {
namespace {

class LocksTest : public SampleTest {
protected:
    LocksTest()
    {
        conecta.SQLCnPrincipal->DefaultParams.set("LockTimeout", "1");
        logOn(4);
    }

    /// Another workstation that holds the owner's lock until it is released.
    std::unique_ptr<TSQLConnection> holding(const LockOwner& owner)
    {
        auto other = otherWorkstation();
        held_.emplace(*other);
        other->execute(Locks::Around(owner, {}));
        return other;
    }

    void release() { held_.reset(); }

    /// Whether another workstation could take the owner's lock, asked whenever a box is shown.
    QList<bool> freeAtEachBox(const LockOwner& owner, const std::function<void()>& work)
    {
        QList<bool> free;
        Dialogs::replace([&](const Dialogs::Message& message) {
            const auto other = otherWorkstation();
            try {
                UnitOfWork unit(*other);
                other->execute(Locks::Around(owner, {}));
                free << true;
            } catch (const EDatabaseError&) {
                free << false;
            }
            return boxes.show(message);
        });
        work();
        Dialogs::replace([this](const Dialogs::Message& message) { return boxes.show(message); });
        return free;
    }

private:
    std::optional<UnitOfWork> held_;
};

struct Waiting {
    const char* name;
    LockOwner owner;
    std::function<bool()> work;
    QString written; ///< A count of what the work writes.
};

TEST_F(LocksTest, WorkWhoseOwnerAnotherWorkstationHoldsWaitsThenSaysSoAndWritesNothing)
{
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
        const QVariant before = value(waiting.written);
        const auto other = holding(waiting.owner);
        EXPECT_FALSE(waiting.work()) << waiting.name;
        EXPECT_THAT(boxes.takeTexts(),
                    ElementsAre(AllOf(Has("Erro na Gravação"), Has("sendo usado em outra estação de trabalho"),
                                      Has("tente novamente"), Not(Has("GLO_BLOQUEIO")))))
            << waiting.name;
        EXPECT_EQ(value(waiting.written), before) << waiting.name;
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
        EXPECT_FALSE(Closing::fatUpdateNrLoteNoFinanceiro(1)) << "the lot's writers wait for the row";
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(LockTimeoutText)));
        release();
    }
    const auto other = otherWorkstation();
    UnitOfWork held(*other);
    other->execute("EXECUTE BLOCK AS DECLARE T INTEGER; BEGIN"
                   " SELECT 1 FROM FAT_FECHAMENTO_LOTE WHERE ID = 1 WITH LOCK INTO T; END");
    EXPECT_FALSE(Statements::ExecQuery(Locks::Around(lot, "INSERT INTO CEP (UF) VALUES ('ZZ');")));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(LockTimeoutText)));
    EXPECT_EQ(count("CEP", "UF = 'ZZ'"), 0);
    EXPECT_EQ(count("GLO_BLOQUEIO", "NM_DONO = 'FAT_FECHAMENTO_LOTE'"), 0) << "no named lock stands in for the row's";
}

TEST_F(LocksTest, WorkInsideAUnitThatHoldsTheLockAlreadyGoesOn)
{
    sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR) VALUES (4, 1, 'X', 10, 11)");
    EXPECT_TRUE(Statements::Atomically([] {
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
    const int attachment = value("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toInt();
    const auto other = otherWorkstation();
    EXPECT_FALSE(Locks::Holding({"ESTMOVICONTROL", "4"}, [&] {
        other->execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {attachment});
        const bool written = Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('ZZ')");
        return Locks::StillHeld() && written;
    }));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(ConnectionLostText), Has(ConnectionLostText)));
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM CEP WHERE UF = 'ZZ'").first().value(0).toInt(), 0);
    EXPECT_TRUE(Statements::ExecQuery("INSERT INTO CEP (UF) VALUES ('ZZ')")) << "the next work connects again";
}

TEST_F(LocksTest, EveryWaitThatEndsWithoutTheLockSaysTheRecordIsInUse)
{
    const auto other = holding({"CONFIG_SISTEMA", "EMPRESA|FL_TESTE|1||"});
    try {
        Configuration::GloSetConfigSystemValue("EMPRESA", "FL_TESTE", "1", "T");
        ADD_FAILURE() << "the setting was written under another workstation's lock";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), LockTimeoutText);
    }
    release();

    // The insurer's own row, which another workstation's save holds.
    const auto saving = otherWorkstation();
    UnitOfWork save(*saving);
    saving->execute("UPDATE CONVENIOS SET PERC_TAXA = 90 WHERE COD = 8");
    EXPECT_EQ(Lots().FatNovoLote(8), 0);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na Gravação"), Has(LockTimeoutText))));
    EXPECT_EQ(count("FAT_FECHAMENTO_LOTE", "CD_CONVENIO = 8"), 1);
}

TEST_F(LocksTest, WorkStartedAgainOnTheSameWorkstationUnderItsLockIsRefusedAtOnce)
{
    sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR) VALUES (4, 1, 'X', 10, 11)");
    bool pumped = false;
    QTimer::singleShot(0, [&] { pumped = true; });
    EXPECT_TRUE(Locks::Holding({"ESTMOVICONTROL", "4"}, [&] {
        Application::ProcessMessages();
        EXPECT_FALSE(pumped) << "a click or a timer could start the work again under its own lock";
        EXPECT_FALSE(StockLots::EstGeraBarCodeSis(4));
        return true;
    }));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("já está em andamento nesta estação de trabalho")));
    EXPECT_EQ(count("EST_LOTE_ESTOQUE_ITENS", "CONTROL = 4"), 0);
    Application::ProcessMessages();
    EXPECT_TRUE(pumped);
}

} // namespace
} // namespace kq::test
