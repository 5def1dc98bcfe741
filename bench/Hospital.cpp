/*
 * Measures questions about beds, inpatients and stock on a database with years of history. Only
 * the room counts have a bare SQL statement as yardstick. The other benchmarks call the same
 * function on both sides and change either the moment asked about or the size of the database, so
 * their ratio shows how the cost depends on the history or the amount of data.
 */
#include "Bare.h"
#include "Bench.h"

#include "care/PatientStatus.h"
#include "care/Wards.h"
#include "components/Installation.h"
#include "session/Statements.h"
#include "stock/SubStocks.h"

namespace kq::bench {
namespace {

// The hospital of realistic size (bench/hospital), built over the five years up to the day it was built.

TDateTime serverNow()
{
    // The time comes from the server, the same clock that CURRENT_TIMESTAMP reads in the queries.
    // RDB$DATABASE holds exactly one row, so the query yields one value.
    return Statements::FirstRow("SELECT CURRENT_TIMESTAMP AS AGORA FROM RDB$DATABASE").dateTime("AGORA");
}

void roomCounts(benchmark::State& state)
{
    constexpr int Rooms = 12;
    Installation installation("hospital");
    Bare bare(installation.database);
    // The five counts of one room by a single statement, each bed judged as the bed-status procedure does.
    Bare::Prepared counts(bare, R"(
        SELECT COUNT(IIF(STATUS = 'DISPONIVEL', 1, NULL)), COUNT(IIF(STATUS = 'OCUPADO', 1, NULL)),
               COUNT(IIF(STATUS = 'INTERDITADO', 1, NULL)), COUNT(IIF(STATUS = 'INATIVO', 1, NULL)), COUNT(*)
        FROM (SELECT CASE
                  WHEN (SELECT FIRST 1 S.STATUS FROM INT_STATUS_LEITOS S
                        WHERE S.CD_QUARTO = L.CD_QUARTO AND S.CD_LEITO = L.CD_LEITO
                          AND S.DT_STATUS <= CURRENT_TIMESTAMP ORDER BY S.ID_STATUS DESC) IS DISTINCT FROM 'A'
                      THEN 'INATIVO'
                  WHEN EXISTS (SELECT 1 FROM INT_INTERNAMENTOS_MOV M
                               JOIN INT_INTERNAMENTOS I ON I.CD_INTERNAMENTO = M.CD_INTERNAMENTO
                               WHERE M.TIPO = 'LEITO' AND M.VALOR1 = L.CD_QUARTO AND M.VALOR2 = L.CD_LEITO
                                 AND M.DT_MOVIMENTO <= CURRENT_TIMESTAMP
                                 AND (I.DT_ALTA + 0 IS NULL OR I.DT_ALTA + 0 > CURRENT_TIMESTAMP)
                                 AND M.ID = (SELECT FIRST 1 X.ID FROM INT_INTERNAMENTOS_MOV X
                                             WHERE X.CD_INTERNAMENTO = I.CD_INTERNAMENTO AND X.TIPO || '' = 'LEITO'
                                               AND X.DT_MOVIMENTO <= CURRENT_TIMESTAMP ORDER BY X.ID DESC))
                      THEN 'OCUPADO'
                  WHEN EXISTS (SELECT 1 FROM INT_INTERDICOES D
                               WHERE (D.TIPO = 'SETOR' AND D.VALOR1 = Q.CD_SETOR
                                      OR D.TIPO = 'QUARTO' AND D.VALOR1 = L.CD_QUARTO
                                      OR D.TIPO = 'LEITO' AND D.VALOR1 = L.CD_QUARTO AND D.VALOR2 = L.CD_LEITO)
                                 AND D.DT_INICIO <= CURRENT_TIMESTAMP
                                 AND (D.DT_FIM IS NULL OR D.DT_FIM > CURRENT_TIMESTAMP))
                      THEN 'INTERDITADO'
                  ELSE 'DISPONIVEL' END AS STATUS
              FROM INT_LEITO L JOIN INT_QUARTO Q ON Q.CD_QUARTO = L.CD_QUARTO
              WHERE L.CD_QUARTO = ?))");
    // The bare query returns one row for each room: IIF gives NULL for beds in another state, and
    // COUNT skips NULL. The first CASE branch that holds decides, so an inactive bed counts as
    // INATIVO even with a patient in it. IS DISTINCT FROM sends a bed without any status there
    // too. The + 0 and || '' keep Firebird from choosing an index on those columns.
    Compare(state, {.ours =
                        [] {
                            for (int room = 1; room <= Rooms; ++room)
                                Wards::GetPosicaoQuarto(room);
                        },
                    .bare =
                        [&] {
                            for (int room = 1; room <= Rooms; ++room)
                                counts.run({room});
                        },
                    .limit = 3,
                    .rounds = 3});
}
KQ_BENCHMARK("room-counts", roomCounts);

void bedHistory(benchmark::State& state)
{
    Installation installation("hospital");
    const TDateTime now = serverNow();
    const auto statusOfBeds = [](TDateTime moment) {
        // The moment is captured by value because the parameter is gone by the time Compare calls
        // the function.
        return [moment] {
            // The bed varies with the room: room 4 asks for bed 5, room 5 for bed 1.
            for (int room = 1; room <= 12; ++room)
                Wards::GetStatusLeito(room, 1 + room % 5, moment);
        };
    };
    // A question about four years ago may take at most half as long again as the same one about
    // now.
    Compare(state, {.ours = statusOfBeds(now.addMonths(-48)), .bare = statusOfBeds(now), .limit = 1.5, .rounds = 3});
}
KQ_BENCHMARK("bed-history", bedHistory);

void inpatientHistory(benchmark::State& state)
{
    Installation installation("hospital");
    const TDateTime now = serverNow();
    const auto admittedThen = [](TDateTime moment) {
        return [moment] {
            // The steps of 2500 pick 20 clients, from 1 to 47501, spread over the range of keys.
            for (int client = 1; client <= 50'000; client += 2'500)
                PatientStatus::ClienteEstaInternado(client, moment);
        };
    };
    Compare(state, {.ours = admittedThen(now.addMonths(-48)), .bare = admittedThen(now.addMonths(-12)), .limit = 1.5});
}
KQ_BENCHMARK("inpatient-history", inpatientHistory);

/// The position of every product over every sub-stock on a day.
void positionOfAll(TDateTime day)
{
    // The loop takes the product keys to run from 1 to this count without gaps. The count is read
    // on each call because the two databases may differ in it.
    const int products = Statements::ResultValue("SELECT COUNT(*) FROM PRODUTOS", ftInteger).toInt();
    for (int product = 1; product <= products; ++product)
        SubStocks::EstGetPosicaoProdutoSubEstoque(product, day);
}

void stockPositionGrowth(benchmark::State& state)
{
    Installation installation("hospital");
    const TDatabaseParams large = installation.database;
    const TDatabaseParams tenth = installation.server.serve(installation.sandbox.copyDatabase("hospital-tenth"));
    const TDateTime month = serverNow().addMonths(-20);
    // Compare runs the yardstick first in every round, so the calls alternate between the tenth and the large one.
    int resets = 0;
    const auto reconnect = [&] {
        // The first reset makes the counter 1, which is odd, and selects the tenth for the bare
        // side; the second makes it 2 and selects the large one for ours. Both sides run the same
        // code, so this alone decides which database they meet. One more or one fewer reset would
        // swap them.
        TKQCprInfo::write("Principal", ++resets % 2 ? tenth : large);
        installation.conecta.SQLCnPrincipal->Close();
        installation.conecta.SQLCnPrincipal->Open();
    };
    // Ten times the data may take up to 12 times as long, so growth in proportion passes and
    // anything much steeper doesn't.
    Compare(state, {.ours = [&] { positionOfAll(month); },
                    .bare = [&] { positionOfAll(month); },
                    .reset = reconnect,
                    .limit = 12,
                    .rounds = 2});
}
KQ_BENCHMARK("stock-position-growth", stockPositionGrowth);

void stockHistory(benchmark::State& state)
{
    constexpr int Busy = 1; // one line in ten is of it
    Installation installation("hospital");
    const TDateTime now = serverNow();
    // Five years are 60 months, so on a freshly built database this day lies near the start of the
    // history.
    const TDateTime first = now.addMonths(-59);
    const auto positionIn = [](TDateTime day) {
        return [day] {
            for (int time = 0; time < 5; ++time)
                SubStocks::EstGetPosicaoProdutoSubEstoque(Busy, day);
        };
    };
    // The recent day is the side under test here, the reverse of bedHistory: with nearly five
    // years of movements behind it, it may cost at most 1.5 times the day that has about one
    // month.
    Compare(state, {.ours = positionIn(now), .bare = positionIn(first), .limit = 1.5, .rounds = 3});
}
KQ_BENCHMARK("stock-history", stockHistory);

} // namespace
} // namespace kq::bench
