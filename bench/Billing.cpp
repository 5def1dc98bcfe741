#include "Bare.h"
#include "Bench.h"

#include "billing/bills/Repricing.h"
#include "platform/core/Format.h"

#include <QProgressBar>

namespace kq::bench {
namespace {

/// A lot of 100 bills of 50 items, drawn in turn from five tables of 100 items each.
void fillLot(Installation& installation, int lot, int items)
{
    installation.sql("DELETE FROM FAT_FATURAMENTO_ITENS");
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
    Bare::Prepared update(bare, "UPDATE FAT_FATURAMENTO_ITENS SET CD_ITEM_TXT = '100', VL_UNIT_ITEM = 1.5,"
                                " VL_FILME = 21.7, VL_TOTAL_ITEM = 3, CD_GRUPO = '06.002' WHERE ID = ?");
    const auto bareLoop = [&] {
        for (int key = 1; key <= Items; ++key) {
            update.run({key});
            bare.commit();
        }
    };
    Compare(state,
            {.ours = [&] { Repricing::FatRecalcularItensFaturaByLote(Lot, &progress); }, .bare = bareLoop, .limit = 2});
}
KQ_BENCHMARK("reprice", reprice);

} // namespace
} // namespace kq::bench
