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
    installation.sql("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, QUANTIDADE, VALOR)"
                     " VALUES (?, 1, 'DP2503', ?, ?)",
                     {Entry, Units, Units * 1.1});
    const QByteArrayList inserts(Units, "INSERT INTO EST_LOTE_ESTOQUE_ITENS (CONTROL, CD_PRODUTO, LOTE, CD_SUBESTOQUE,"
                                        " CD_SUBESTOQUE_ENT, DT_ENTRADA, VL_ENTRADA)"
                                        " VALUES (4, 1, 'DP2503', 1, 1, '03/20/2025 10:30:00', 1.100000)");
    Bare bare(installation.database);
    const auto empty = [&] {
        installation.sql("DELETE FROM EST_LOTE_ESTOQUE_ITENS WHERE CONTROL = ?", {Entry});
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

} // namespace
} // namespace kq::bench
