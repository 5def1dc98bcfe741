#include "session/Locks.h"

#include "exports/bpa/BpaStaging.h"
#include "platform/db/Transaction.h"
#include "session/Statements.h"
#include "stock/StockLots.h"
#include "support/Fixtures.h"

#include <QGuiApplication>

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

TEST_F(LocksTest, WorkInsideAUnitThatHoldsTheLockAlreadyGoesOn)
{
    sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR) VALUES (4, 1, 'X', 10, 11)");
    EXPECT_TRUE(Statements::Atomically([] {
        Locks::Take({"ESTMOVICONTROL", "4"});
        return StockLots::EstGeraBarCodeSis(4);
    }));
    EXPECT_EQ(count("EST_LOTE_ESTOQUE_ITENS", "CONTROL = 4 AND LOTE = 'X'"), 10);
}

} // namespace
} // namespace kq::test
