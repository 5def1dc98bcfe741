/*
 * Measures the monthly BPA export, from staging the visits to copying the finished lines into a
 * second database. For the yardstick, Script performs the export once, reads the result back and
 * turns it into plain statements that the bare client can replay. This works only because the
 * reset makes the staged lines receive the same keys in each run. A second benchmark compares a
 * full month with one a tenth its size, to show how the time grows.
 */
#include "Bare.h"
#include "Bench.h"

#include "exports/ExportRow.h"
#include "exports/bpa/BpaExport.h"
#include "exports/bpa/BpaStaging.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "session/Statements.h"

namespace kq::bench {
namespace {

// The statements in Script and in the bare loop spell this month out as '202504', so a change here
// must be made there too.
constexpr auto Month = "202504";
constexpr auto Cnes = "9990011";
constexpr int Visits = 20'000;

/// The sample hospital with that many more individualised visits, each of a patient of its own.
struct BusyMonth {
    Installation installation{"sample"};
    // This needs the server and the sandbox of the installation, which must therefore stay
    // declared above it.
    TDatabaseParams capture = installation.server.serve(installation.sandbox.copyDatabase("bpa"));

    void addVisits(const QString& month, int visits)
    {
        // P and V carry the generated keys of the patient and the visit on to the rows that depend
        // on them, so each visit adds four rows. The month goes only into BPA_NR_COMPETENCIA; the
        // date of the visit is the same for all, which keeps the rows of two months alike.
        installation.sql(Format(
            "EXECUTE BLOCK AS DECLARE N INTEGER = 0; DECLARE P INTEGER; DECLARE V INTEGER; BEGIN WHILE (N < %d) DO BEGIN"
            " N = N + 1;"
            " INSERT INTO CLIENTES (NOME, NASCIMENTO, SEXO, CODCIDADE, CEP, ENDERECO, NUMERO, BAIRRO, TELEFONE)"
            " VALUES ('JOSÉ DA CONCEIÇÃO ' || :N, '1980-05-17', 'MASCULINO', 1, '85999-000', 'DAS ACÁCIAS', :N,"
            " 'CENTRO', '(45) 3200-1100') RETURNING REGISTRO INTO P;"
            " INSERT INTO INT_CONVENIOS_CLIENTE (CD_CLIENTE, CD_CONVENIO, MATRICULA) VALUES (:P, 1, 700000000000000 + :P);"
            " INSERT INTO LUSINDE_ENTIQUETAS (COD_PACIENTE, COD_MEDICO, COD_CONV, DATA, IDADE)"
            " VALUES (:P, 2 + MOD(:N, 6), 1, '2025-04-10', 44) RETURNING COD_ID INTO V;"
            " INSERT INTO LUSINDE_ENTIQUETAS_AUX (COD_ID, BPA_NR_COMPETENCIA, BPA_CD_PROCEDIMENTO, BPA_CD_CBO,"
            " BPA_CD_CID, BPA_TIPO) VALUES (:V, '%s', '0401010058', '225225', 'S610', '02'); END END",
            visits, month));
    }

    /// Nothing staged and every visit ready; the staged lines will get the same keys each time.
    void reset()
    {
        installation.sql("DELETE FROM PA_FATURAMENTO_BPA");
        // This covers all months, so both months of the growth benchmark become ready again.
        installation.sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'S'");
        // Script addresses the staged lines by the IDs of an earlier run, so the numbering must
        // start again from the same point.
        installation.sql("SET GENERATOR GEN_PA_FATURAMENTO_BPA_ID TO 0");
        Statements::ExecQueryBPA("DELETE FROM S_PRD", capture);
        Statements::ResultIsEmpty("SELECT 1 FROM PA_FATURAMENTO_BPA"); // collects the garbage
    }

    void run(const QString& month) const
    {
        BpaStaging::fatBpaSumarizaMovimento(Cnes, month);
        BpaExport::FatBpaExportaBpa(month, capture);
    }
};

/// The statements of a month, read back from a run of our own.
struct Script {
    QByteArrayList staging, numbering, copying{"UPDATE S_CTR SET CTR_MVM = '202504'", "DELETE FROM S_PRD"};

    explicit Script(BusyMonth& month)
    {
        month.reset();
        QStringList inserts;
        // The inserts are collected before the export runs, while the visits are still as the
        // reset left them.
        BpaStaging::fatBpaLoadIndividualizado(Month, Cnes, inserts);
        for (const QString& insert : inserts)
            staging << ToWin1252(insert);

        month.run(Month);
        const ResultSet staged = TSQLConnection::main().query("SELECT * FROM PA_FATURAMENTO_BPA");
        for (const Row& row : staged.rows) {
            numbering << Format("UPDATE PA_FATURAMENTO_BPA SET PRD_FLH = '%s', PRD_SEQ = '%s' WHERE ID = %d",
                                row.text("PRD_FLH"), row.text("PRD_SEQ"), row.integer("ID"))
                             .toLatin1();
            ColumnValues line;
            // The ID belongs to the staging table, where the numbering statements use it; the
            // copied line takes the other columns.
            for (const Column& column : staged.columns->all())
                if (column.name != u"ID")
                    line.append({column.name, row.value(column.name)});
            copying << ToWin1252(InsertStatement("S_PRD", line).text());
        }
    }
};

void bpaMonth(benchmark::State& state)
{
    BusyMonth month;
    month.addVisits(Month, Visits);
    const Script script(month);
    const auto bareLoop = [&] {
        // The connection opens and closes within the timed call, so it has no transaction open
        // when the next reset empties the tables.
        Bare hospital(month.installation.database);
        hospital.execute(script.staging, 300);
        // These updates find their rows by ID, so the staging inserts must have run before them.
        hospital.execute(script.numbering, 300);
        // A block as long as the list puts the whole copy into one commit.
        Bare(month.capture).execute(script.copying, int(script.copying.size()));
        hospital.execute("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'E' WHERE BPA_NR_COMPETENCIA = '202504'");
        // A single execute doesn't commit, and the destructor would roll this last update back.
        hospital.commit();
    };
    Compare(state, {.ours = [&] { month.run(Month); },
                    .bare = bareLoop,
                    .reset = [&] { month.reset(); },
                    .limit = 2,
                    .rounds = 2});
}
KQ_BENCHMARK("bpa-month", bpaMonth);

/// The yardstick here is our own time for a tenth of the visits.
void bpaMonthGrowth(benchmark::State& state)
{
    BusyMonth month;
    month.addVisits(Month, Visits);
    month.addVisits("202505", Visits / 10);
    // 20000 visits against 2000 give a ratio of about 10 if the time grows in proportion; the
    // limit of 12 leaves a fifth on top of that.
    Compare(state, {.ours = [&] { month.run(Month); },
                    .bare = [&] { month.run("202505"); },
                    .reset = [&] { month.reset(); },
                    .limit = 12,
                    .rounds = 2});
}
KQ_BENCHMARK("bpa-month-growth", bpaMonthGrowth);

} // namespace
} // namespace kq::bench
