/*
 * Measures two billing jobs against bare loops: repricing the items of a lot, and handing a lot
 * over to finance. Both fill their database on the server with one EXECUTE BLOCK, prepare the bare
 * statements on a second connection and leave the timing to Compare. The two sides work on the
 * same tables, so the keys they use and the moments at which the bare side commits matter.
 */
#include "Bare.h"
#include "Bench.h"

#include "billing/bills/Closing.h"
#include "billing/bills/Repricing.h"
#include "platform/core/Format.h"
#include "platform/system/Clock.h"
#include "session/Statements.h"

#include <QProgressBar>

namespace kq::bench {
namespace {

/// A lot of 100 bills of 50 items, drawn in turn from five tables of 100 items each.
void fillLot(Installation& installation, int lot, int items)
{
    // The new items take the IDs from 1 up, which the bare loop later counts through, so the
    // existing items must go first.
    installation.sql("DELETE FROM FAT_FATURAMENTO_ITENS");
    // N = 7 gives table 2 + 2 = 4 and item 100 + 1 = 101. The pairs repeat after 500 rows, which
    // is why the price rows and bills use UPDATE OR INSERT. N is raised before the item is
    // inserted, so that statement subtracts 1 to find the bill again: the fiftieth item has :N =
    // 50 and still goes to bill 100, the next one to bill 101.
    installation.sql(Format(R"(
        EXECUTE BLOCK AS DECLARE N INTEGER = 0; DECLARE TABELA INTEGER; DECLARE ITEM INTEGER;
        BEGIN
            WHILE (N < %d) DO BEGIN
                TABELA = 2 + MOD(N, 5);
                ITEM = 100 + MOD(N / 5, 100);
                UPDATE OR INSERT INTO FAT_CONF_TABELAS_DET_VALOR (CD_TABELA, CD_ITEM, CD_ITEM_TXT, CD_GRUPO, VL_UNIT,
                    CD_PORTE_CIRURGICO) VALUES (:TABELA, :ITEM, :ITEM, '06.002', :ITEM, 5);
                UPDATE OR INSERT INTO FAT_FATURAMENTO (ID, TP_ATENDIMENTO, CD_CONVENIO, CD_FECHAMENTO_LOTE)
                    VALUES (100 + :N / 50, 'I', 8, %d);
                N = N + 1;
                INSERT INTO FAT_FATURAMENTO_ITENS (ID, CD_FATURAMENTO, CD_TABELA, CD_ITEM, QT_ITEM, CD_PROFISSIONAL,
                    CD_TISS_TP_PROFISSIONAL, CD_TISS_TP_VIA_ACESSO, CD_TISS_TP_ACOMODACAO)
                    VALUES (:N, 100 + (:N - 1) / 50, :TABELA, :ITEM, 2, 1 + MOD(:N, 7), 400 + MOD(:N, 3), 302, 712);
            END
        END)",
                            items, lot));
}

void reprice(benchmark::State& state)
{
    constexpr int Lot = 2;
    constexpr int Items = 5000;
    Installation installation("sample");
    fillLot(installation, Lot, Items);
    QProgressBar progress;
    progress.show();
    Bare bare(installation.database);
    // The bare side writes constants and looks up no price, so the reading and calculating on our
    // side counts against the ratio.
    Bare::Prepared update(bare, "UPDATE FAT_FATURAMENTO_ITENS SET CD_ITEM_TXT = '100', VL_UNIT_ITEM = 1.5,"
                                " VL_FILME = 21.7, VL_TOTAL_ITEM = 3, CD_GRUPO = '06.002' WHERE ID = ?");
    const auto bareLoop = [&] {
        for (int key = 1; key <= Items; ++key) {
            update.run({key});
            // Committing after each item charges the yardstick for 5000 transactions a round, and
            // leaves no row locked when the other side has its turn.
            bare.commit();
        }
    };
    Compare(state,
            {.ours = [&] { Repricing::FatRecalcularItensFaturaByLote(Lot, &progress); }, .bare = bareLoop, .limit = 2});
}
KQ_BENCHMARK("reprice", reprice);

/// A lot of 250 bills handed to finance as the billing program does it, where the hospital's earlier bills went to
/// finance in lots of 100 before: against the same rows written by prepared inserts, in one transaction.
void lotHandOver(benchmark::State& state)
{
    constexpr int Bills = 250;
    constexpr int Lot = 900'000;
    Installation installation("hospital");
    // ULTIMA is read once, before the loop. If it is 1000 and the keys have no gaps, bills 751 to
    // 1000 form the new lot and those up to 750 go to earlier lots, where bill 250 falls in lot 1
    // + 250 / 100 = 3. Each earlier lot lends its own number to its finance rows as their key. The
    // sequences restart at 800000, so that keys drawn from them stay clear of both the earlier
    // lots and the fixed 700000 of the bare side.
    installation.sql(Format(R"(
        EXECUTE BLOCK AS DECLARE F INTEGER; DECLARE LOTE INTEGER; DECLARE ULTIMA INTEGER;
        BEGIN
            ULTIMA = (SELECT MAX(ID) FROM FAT_FATURAMENTO);
            FOR SELECT ID FROM FAT_FATURAMENTO WHERE ID <= :ULTIMA - %d INTO F DO BEGIN
                LOTE = 1 + F / 100;
                UPDATE OR INSERT INTO FAT_FECHAMENTO_LOTE (ID, CD_CONVENIO, NR_LOTE, STATUS)
                    VALUES (:LOTE, 1 + MOD(:LOTE, 6), LPAD(:LOTE, 9, '0'), 'F');
                UPDATE OR INSERT INTO FIN_CONTROL (CD_FIN_CONTROL, TP_OPERACAO) VALUES (:LOTE, 'INR');
                UPDATE FAT_FATURAMENTO SET CD_FECHAMENTO_LOTE = :LOTE WHERE ID = :F;
                INSERT INTO FAT_REL_REC_FIN (CD_FIN_CONTROL, CD_LOTE, CD_FATURA) VALUES (:LOTE, :LOTE, :F);
            END
            INSERT INTO FIN_RECEBIMENTO (ID, CD_FIN_CONTROL, NR_DOCUMENTO, VL_RECEBIMENTO)
                SELECT ID, ID, 'Lote [ ' || NR_LOTE || ' ]', 0 FROM FAT_FECHAMENTO_LOTE;
            INSERT INTO FIN_RECEBIMENTO_DET (ID, CD_FIN_CONTROL_L, DUPLICATA, VL_DUPLICATA)
                SELECT ID, CD_FIN_CONTROL, NR_DOCUMENTO, 0 FROM FIN_RECEBIMENTO;
            INSERT INTO FAT_FECHAMENTO_LOTE (ID, CD_CONVENIO, NR_LOTE) VALUES (%d, 1, 'BENCH');
            UPDATE FAT_FATURAMENTO SET CD_FECHAMENTO_LOTE = %d WHERE ID > :ULTIMA - %d;
            EXECUTE STATEMENT 'ALTER SEQUENCE GEN_FIN_CONTROL_ID RESTART WITH 800000';
            EXECUTE STATEMENT 'ALTER SEQUENCE GEN_FIN_RECEBIMENTO_ID RESTART WITH 800000';
            EXECUTE STATEMENT 'ALTER SEQUENCE GEN_FIN_RECEBIMENTO_DET_ID RESTART WITH 800000';
        END)",
                            Bills, Lot, Lot, Bills));
    Bare bare(installation.database);
    Bare::Prepared header(bare, "INSERT INTO FIN_CONTROL (CD_FIN_CONTROL, TP_OPERACAO) VALUES (?, 'INR')");
    Bare::Prepared link(bare, "INSERT INTO FAT_REL_REC_FIN (CD_FIN_CONTROL, CD_LOTE, CD_FATURA) VALUES (?, ?, ?)");
    Bare::Prepared document(bare, "INSERT INTO FIN_RECEBIMENTO (ID, CD_FIN_CONTROL, NR_DOCUMENTO, VL_RECEBIMENTO)"
                                  " VALUES (?, ?, 'Lote [ BENCH ]', 0)");
    Bare::Prepared instalment(bare, "INSERT INTO FIN_RECEBIMENTO_DET (ID, CD_FIN_CONTROL_L, DUPLICATA, VL_DUPLICATA)"
                                    " VALUES (?, ?, 'Lote [ BENCH ]', 0)");
    // The keys of the bills are read before the timing starts, so the yardstick pays for inserts
    // alone.
    QList<int> bills;
    for (const Row& bill : Statements::Rows("SELECT ID FROM FAT_FATURAMENTO WHERE CD_FECHAMENTO_LOTE = ?", {Lot}))
        bills << bill.integer("ID");
    Closing closing;
    Compare(state, {.ours =
                        [&] {
                            // The statements come back as one text with a line for each, and the
                            // split makes the list that ExecQuery takes. Building the text is part
                            // of the time measured.
                            const QString statements = closing.fatFechamentoLoteFinanceiro(Lot, 11, Today());
                            Statements::ExecQuery(statements.split("\r\n"), 200);
                        },
                    .bare =
                        [&] {
                            // One header, 250 links, one document and one instalment make 253
                            // inserts under a single commit. The key can be the same in each round
                            // because the reset removes this header beforehand.
                            header.run({700'000});
                            for (const int bill : bills)
                                link.run({700'000, Lot, bill});
                            document.run({700'000, 700'000});
                            instalment.run({700'000, 700'000});
                            bare.commit();
                        },
                    .reset =
                        [&] {
                            // The bound takes in the header of the bare side at 700000 and those
                            // numbered by the sequence from 800000, while the headers of the
                            // earlier lots have far lower keys and stay.
                            installation.sql("DELETE FROM FIN_CONTROL WHERE CD_FIN_CONTROL >= 700000");
                            // The links go by lot, so those of the earlier lots remain as the
                            // history that the hand-over meets.
                            installation.sql("DELETE FROM FAT_REL_REC_FIN WHERE CD_LOTE = ?", {Lot});
                        },
                    .limit = 3});
}
KQ_BENCHMARK("lot-hand-over", lotHandOver);

} // namespace
} // namespace kq::bench
