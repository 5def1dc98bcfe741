/*
 * Two benchmarks that set the package's stock work against a baseline through Compare. The first
 * makes the unit rows of one large lot and compares that with plain inserts of as many rows. The
 * second posts exits dated four years back and compares them with the same exits dated now. Both
 * hand Compare a reset that deletes the rows made, found by their control number.
 */
#include "Bare.h"
#include "Bench.h"

#include "session/Statements.h"
#include "session/Users.h"
#include "stock/StockLots.h"

namespace kq::bench {
namespace {

void unitRows(benchmark::State& state)
{
    constexpr int Units = 50'000;
    constexpr int Entry = 4;
    Installation installation("sample");
    Users::SaveLogon(3);
    // The lot's total is 50,000 * 1.1 = 55,000, so a unit is worth 1.10, the same value that the
    // plain inserts write.
    installation.sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR)"
                     " VALUES (?, 1, 'DP2503', ?, ?)",
                     {Entry, Units, Units * 1.1});
    const QByteArrayList inserts(Units, "INSERT INTO EST_LOTE_ESTOQUE_ITENS (CONTROL, CD_PRODUTO, LOTE, CD_SUBESTOQUE,"
                                        " CD_SUBESTOQUE_ENT, DT_ENTRADA, VL_ENTRADA)"
                                        " VALUES (4, 1, 'DP2503', 1, 1, '03/20/2025 10:30:00', 1.100000)");
    Bare bare(installation.database);
    const auto empty = [&] {
        installation.sql("DELETE FROM EST_LOTE_ESTOQUE_ITENS WHERE CONTROL = ?", {Entry});
        // The commit comes before the count because Firebird can drop deleted row versions only
        // once no older transaction might still see them.
        bare.commit();
        Statements::FirstRow("SELECT COUNT(*) FROM EST_LOTE_ESTOQUE_ITENS"); // collects the garbage
    };
    Compare(state, {.ours = [] { StockLots::EstGeraBarCodeSis(Entry); },
                    .bare = [&] { bare.execute(inserts, 5000); },
                    .reset = empty,
                    .limit = 1.3,
                    .rounds = 3});
}
KQ_BENCHMARK("unit-rows", unitRows);

/// Exits of the busy product of the hospital of realistic size, one statement each as a desk posts them: dated four
/// years back, against the same dated today. A line of a closed month only notes the change.
void backdatedPosting(benchmark::State& state)
{
    constexpr int Busy = 1;
    constexpr int Lines = 20;
    constexpr int Control = 900'000;
    Installation installation("hospital");
    // The moment is an SQL expression and therefore becomes part of the statement's text, where a
    // parameter could carry only a value. The returned function holds its own copy, since it runs
    // after this call has ended.
    const auto postDated = [](const QString& moment) {
        return [moment] {
            for (int line = 0; line < Lines; ++line)
                Statements::ExecQuery("INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO,"
                                      " SUB_ESTOQUE_ORIGEN, QUANTIDADE, REG_CONFIRMADO)"
                                      " VALUES (?, ?, 'SPA', " +
                                          moment + ", 5, 2, 'T')",
                                      {Control, Busy});
        };
    };
    Compare(state, {.ours = postDated("DATEADD(-4 YEAR TO CURRENT_TIMESTAMP)"),
                    .bare = postDated("CURRENT_TIMESTAMP"),
                    .reset = [&] { installation.sql("DELETE FROM ESTMOVIQUANTIDADE WHERE CONTROL = ?", {Control}); },
                    .limit = 2,
                    .rounds = 5});
}
KQ_BENCHMARK("backdated-posting", backdatedPosting);

} // namespace
} // namespace kq::bench
