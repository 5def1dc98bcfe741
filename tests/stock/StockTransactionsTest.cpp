/*
 * Checks which loan, supplier and audit codes the stock lookups return from database rows and
 * settings, with 0 as the answer when nothing matches.
 */
#include "stock/StockTransactions.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

class StockTransactionsTest : public SampleTest, public StockTransactions {};

TEST_F(StockTransactionsTest, LoanIsFoundByTheTransactionThatBeganIt)
{
    sql("INSERT INTO EST_INFO_EMPRESTIMOS VALUES (1, 'E', 10, 11)");
    // The last two columns hold the entry and then the exit transaction, so this 'S' loan begins
    // with exit 20 and ends with entry 21.
    sql("INSERT INTO EST_INFO_EMPRESTIMOS VALUES (2, 'S', 21, 20)");
    const auto lookups = [](int transaction) {
        return QList{EstGetCdEntradaEmprestimo(transaction), EstGetCdSaidaEmprestimo(transaction),
                     EstGetTransEntradaEmprestimo(transaction), EstGetTransSaidaEmprestimo(transaction)};
    };
    EXPECT_THAT(lookups(10), ElementsAre(1, 0, 0, 11));
    // Transaction 11 ends loan 1, so it gives no loan code, only the opposite transaction, 10.
    EXPECT_THAT(lookups(11), ElementsAre(0, 0, 10, 0));
    EXPECT_THAT(lookups(20), ElementsAre(0, 2, 21, 0));
    EXPECT_THAT(lookups(21), ElementsAre(0, 0, 0, 20));
}

TEST_F(StockTransactionsTest, ReadsSuppliersAndAuditEntry)
{
    EXPECT_EQ(std::pair(EstGetCodFornecedorDoacao(), EstGetCodFornecedorEmprestimo()), std::pair(3, 4));
    // A setting that is not a number reads as 0.
    setting("FL_CD_FORNECED_HOSPITAL", "três");
    EXPECT_EQ(EstGetCodFornecedorDoacao(), 0);
    EXPECT_EQ(std::pair(GetLogIDTransacao(4), GetLogIDTransacao(99)), std::pair(2, 0));
}

} // namespace
} // namespace kq::test
