/*
 * Measures three basic uses of the data layer against the bare client: reading one value by key,
 * running a long list of statements, and opening a large table as a dataset. Both sides receive
 * the same SQL, and the test data is built before the timing starts.
 */
#include "Bare.h"
#include "Bench.h"

#include "components/KQDataSet.h"
#include "platform/core/Format.h"
#include "session/Statements.h"

namespace kq::bench {
namespace {

void createWideTable(Installation& installation, int rows)
{
    installation.sql("CREATE TABLE LARGA (ID INTEGER PRIMARY KEY, A INTEGER, B BIGINT, C DOUBLE PRECISION,"
                     " D NUMERIC(15, 2), E DATE, F TIMESTAMP, NOME VARCHAR(60), RUA VARCHAR(60), UF CHAR(2))");
    // N is raised before the insert, so the keys run from 1 to the number of rows and a loop over
    // that range finds a row each time.
    installation.sql(Format("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN WHILE (N < %d) DO BEGIN N = N + 1;"
                            " INSERT INTO LARGA VALUES (:N, :N, :N, :N / 3e0, :N / 7e0, CURRENT_DATE,"
                            " CURRENT_TIMESTAMP, 'JOSÉ DA CONCEIÇÃO ' || :N, 'RUA DAS ACÁCIAS, ' || :N, 'PR'); END END",
                            rows));
}

void keyRead(benchmark::State& state)
{
    constexpr int Rows = 10'000;
    const char* query = "SELECT NOME FROM LARGA WHERE ID = ?";
    Installation installation;
    createWideTable(installation, Rows);
    Bare bare(installation.database);
    Bare::Prepared prepared(bare, query);
    const auto ours = [&] {
        // Our side passes the query text on each call, while the yardstick prepared it once
        // beforehand; the ratio includes whatever that costs.
        for (int key = 1; key <= Rows; ++key)
            Statements::ResultValue(query, {key}, ftString);
    };
    const auto bareLoop = [&] {
        for (int key = 1; key <= Rows; ++key)
            prepared.run({key});
    };
    Compare(state, {.ours = ours, .bare = bareLoop, .limit = 1.5});
}
KQ_BENCHMARK("key-read", keyRead);

void statementList(benchmark::State& state)
{
    Installation installation;
    QStringList lines;
    QByteArrayList bytes;
    for (int key = 1; key <= 20'000; ++key) {
        lines << Format("INSERT INTO LINHAS (ID, NOME) VALUES (%d, 'LINHA %d')", key, key);
        // The conversion happens here, outside the timed part, because the bare connection expects
        // single-byte text.
        bytes << lines.last().toLatin1();
    }
    installation.sql("CREATE TABLE LINHAS (ID INTEGER PRIMARY KEY, NOME VARCHAR(60))");
    Bare bare(installation.database);
    // The order matters. The commit replaces the open transaction of the bare connection, which
    // may be older than the delete and could hold back the removal of the deleted rows. Only then
    // can the scan clear them, so that the next side doesn't pay for it.
    const auto empty = [&] {
        installation.sql("DELETE FROM LINHAS");
        bare.commit();
        Statements::ResultIsEmpty("SELECT 1 FROM LINHAS"); // collects the garbage
    };
    Compare(state, {.ours = [&] { Statements::ExecQuery(lines, 200); },
                    .bare = [&] { bare.execute(bytes, 200); },
                    .reset = empty,
                    .limit = 1.2});
}
KQ_BENCHMARK("statement-list", statementList);

void dataSetOpen(benchmark::State& state)
{
    const char* query = "SELECT * FROM LARGA";
    Installation installation;
    createWideTable(installation, 100'000);
    Bare bare(installation.database);
    TKQDataSet dataSet(nullptr, "Larga", query);
    // The bare statement is a temporary, so preparing and freeing it fall within its time. It
    // reads each row into the same buffer and keeps none. The dataset is closed before each run of
    // either side, so Open never meets one that is already open.
    Compare(state, {.ours = [&] { dataSet.Open(); },
                    .bare = [&] { Bare::Prepared(bare, query).run(); },
                    .reset = [&] { dataSet.Close(); },
                    .limit = 2,
                    .limitMB = 150});
}
KQ_BENCHMARK("dataset-open", dataSetOpen);

} // namespace
} // namespace kq::bench
