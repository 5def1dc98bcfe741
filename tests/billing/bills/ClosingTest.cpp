#include "billing/bills/Closing.h"

#include "billing/finance/FinanceTransactions.h"
#include "session/Statements.h"
#include "support/FailingWrites.h"
#include "support/Fixtures.h"

#include <QProgressBar>

namespace kq::test {
namespace {

const QStringList Tables = {"FAT_FATURAMENTO_ITENS", "FAT_FATURAMENTO", "FAT_FECHAMENTO_LOTE", "CONVENIOS",
                            "LOG_SISTEMA",           "FIN_CONTROL",     "FAT_REL_REC_FIN",     "FIN_RECEBIMENTO",
                            "FIN_RECEBIMENTO_DET"};

// In the sample, bills 1 to 3 are in lot 1, which transaction 1 collects. Bills 4 and 5 are open.
class ClosingTest : public SampleTest, public Closing {
protected:
    QString stateOf(int bill)
    {
        return rows(
                   "SELECT F.REG_CONFIRMADO, F.TP_FECHAMENTO, L.NR_LOTE, L.STATUS, L.DT_FECHAMENTO,"
                   " (SELECT MIN(REG_CONFIRMADO) FROM FAT_FATURAMENTO_ITENS WHERE CD_FATURAMENTO = F.ID)"
                   " FROM FAT_FATURAMENTO F LEFT JOIN FAT_FECHAMENTO_LOTE L ON L.ID = F.CD_FECHAMENTO_LOTE WHERE F.ID = ?",
                   {bill})
            .join("");
    }

    /// The document, then its instalment.
    QStringList receivable(int transaction)
    {
        return rows("SELECT CD_CLIENTE, NR_DOCUMENTO, DT_LANCAMENTO, DT_EMISSAO, OBSERVACAO, VL_RECEBIMENTO, IS_BAIXA,"
                    " REG_CONFIRMADO FROM FIN_RECEBIMENTO WHERE CD_FIN_CONTROL = ?",
                    {transaction}) +
               rows("SELECT DUPLICATA, DT_LANCAMENTO, DT_VENCIMENTO, OBSERVACAO, VL_DUPLICATA, IS_AVISTA, RECEBIDO,"
                    " REG_CONFIRMADO FROM FIN_RECEBIMENTO_DET WHERE CD_FIN_CONTROL_L = ?",
                    {transaction});
    }

    QStringList everything()
    {
        QStringList all;
        for (const QString& table : Tables)
            all += rows("SELECT * FROM " + table + " ORDER BY 1, 3");
        return all;
    }

    /// Whichever write fails, nothing changes. Answers how many writes there are.
    int expectAllOrNothing(const std::function<bool()>& work)
    {
        const QStringList before = everything();
        const int failures = FailEachWrite(boxes, Tables, work, [&](int n) { EXPECT_EQ(everything(), before) << n; });
        EXPECT_THAT(log(), Has("disco cheio"));
        return failures;
    }

    static bool run(const QString& statements) { return Statements::ExecQuery(statements.split("\r\n"), 200); }
};

TEST_F(ClosingTest, WithoutFinanceTheLotStaysOpen)
{
    const int lot = FatNovoLote(8);
    EXPECT_FALSE(fatFechamentoConta(8, 4, "P", "000000009"));
    EXPECT_FALSE(FatFechamentoContaFinanceiro(8, 4, 9, 0, clock.moment));
    EXPECT_EQ(stateOf(4), "F|NULL|NULL|NULL|NULL|F");

    EXPECT_EQ(expectAllOrNothing([] { return fatFechamentoConta(8, 4, "P", "000000002"); }), 6);
    EXPECT_EQ(stateOf(4), "T|P|000000002|T|NULL|T");
    EXPECT_EQ(fatGetControlByLote(lot), 0);
    EXPECT_EQ(fatGetUpdateValorLoteFinanceiro(lot), "");
    EXPECT_FALSE(fatUpdateNrLoteNoFinanceiro(lot));
}

TEST_F(ClosingTest, ABillIsHandedToFinanceWholeOrNotAtAll)
{
    // The lot with its audit row and sequence; four items, the bill twice and the lot; five rows of finance.
    EXPECT_EQ(expectAllOrNothing([this] { return FatFechamentoContaFinanceiro(8, 4, 9); }), 15);
    EXPECT_EQ(stateOf(4), "T|C|000000002|F|20/03/2025|T");
    const int transaction = fatGetControlByLote(fatGetCdLote(4));
    EXPECT_TRUE(finTransacaoVeioFaturamento(transaction));
    EXPECT_THAT(receivable(transaction),
                ElementsAre("9|Fatura [ 4 ]|20/03/2025|20/03/2025|Recebimento de fatura [ 4 ] |840|F|T",
                            "Fatura [ 4 ]|20/03/2025|20/03/2025|Recebimento de fatura [ 4 ] |840|F|F|T"));
}

TEST_F(ClosingTest, NothingIsWrittenWhenAGeneratorFails)
{
    const QStringList before = everything();
    for (const char* table : {"FIN_RECEBIMENTO", "FIN_RECEBIMENTO_DET"}) {
        const QString rename =
            "UPDATE TABLES_FIELDS_GENERATORS SET GENERATOR_NAME = REVERSE(GENERATOR_NAME) WHERE TABLE_NAME = ?";
        sql(rename, {table});
        EXPECT_FALSE(FatFechamentoContaFinanceiro(8, 4, 9));
        EXPECT_EQ(fatFechamentoLoteFinanceiro(1, 9, clock.moment), "");
        EXPECT_EQ(boxes.take().size(), 2);
        EXPECT_EQ(everything(), before);
        sql(rename, {table});
    }
}

TEST_F(ClosingTest, ALotBecomesOneReceivableThatFollowsItsAmountAndNumber)
{
    const int lot = FatNovoLote(8);
    EXPECT_EQ(fatFechamentoLoteFinanceiro(lot, 9, clock.moment), "");
    EXPECT_EQ(count("FIN_CONTROL"), 2);

    sql("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = ? WHERE ID = ?", {"d'a\r\n:ID ? %s", lot});
    ASSERT_TRUE(fatFechamentoConta(8, 4, lot, "C") && fatFechamentoConta(8, 5, lot, "C"));
    const QString statements = fatFechamentoLoteFinanceiro(lot, 9, EncodeDateTime(2025, 4, 2, 9, 30));
    EXPECT_EQ(statements.split("\r\n").size(), 4);
    ASSERT_TRUE(run(statements));
    const int transaction = fatGetControlByLote(lot);
    EXPECT_EQ(count("FAT_REL_REC_FIN", Format("CD_FIN_CONTROL = %d", transaction)), 2);
    EXPECT_EQ(receivable(transaction).value(0),
              "9|Lote [ d'a\r\n:ID ? %s ]|02/04/2025|02/04/2025|Recebimento do lote [ d'a\r\n:ID ? %s ] |1305,727|F|T");

    sql("UPDATE FAT_FATURAMENTO_ITENS SET VL_TOTAL_ITEM = NULL WHERE CD_FATURAMENTO = 4");
    sql("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = '04/2025' WHERE ID = ?", {lot});
    EXPECT_TRUE(run(fatGetUpdateValorLoteFinanceiro(lot)));
    EXPECT_TRUE(fatUpdateNrLoteNoFinanceiro(lot));
    EXPECT_THAT(receivable(transaction),
                ElementsAre("9|Lote [ 04/2025 ]|02/04/2025|02/04/2025|Recebimento do lote [ 04/2025 ]|465,727|F|T",
                            "Lote [ 04/2025 ]|02/04/2025|02/04/2025|Recebimento do lote [ 04/2025 ]|465,727|F|F|T"));
}

TEST_F(ClosingTest, ALotWhoseHeaderFailsGetsNoStatements)
{
    FailWrites("FIN_CONTROL");
    EXPECT_EQ(fatFechamentoLoteFinanceiro(1, 9, clock.moment), "");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("disco cheio")));
}

TEST_F(ClosingTest, UndoingOneBillDeletesTheReceivableOfItsLot)
{
    QProgressBar bar;
    expectAllOrNothing([&] { return FatFechamentoContaExcluir(8, 2, 1, &bar); });
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(stateOf(2), "T|A|NULL|NULL|NULL|T");
    EXPECT_EQ(stateOf(1), "T|C|000000001|T|19/03/2025|T");
    EXPECT_EQ(count("FIN_CONTROL") + count("FIN_RECEBIMENTO") + count("FIN_RECEBIMENTO_DET"), 0);
    EXPECT_THAT(rows("SELECT CD_FATURA FROM FAT_REL_REC_FIN ORDER BY 1"), ElementsAre("1", "3"));

    // The links left behind do not hide a new hand-over.
    ASSERT_TRUE(run(fatFechamentoLoteFinanceiro(1, 9, clock.moment)));
    EXPECT_TRUE(FinanceTransactions::FinExisteTransacao(fatGetControlByLote(1)));
    EXPECT_TRUE(FatFechamentoContaExcluir(8, 1, 1) && FatFechamentoContaExcluir(8, 3, 1));
    EXPECT_EQ(count("FIN_CONTROL") + count("FAT_REL_REC_FIN"), 0);
}

TEST_F(ClosingTest, UndoingABillHandedOverAloneLeavesTheOtherReceivablesOfItsLot)
{
    ASSERT_TRUE(FatFechamentoContaFinanceiro(8, 4, 9, 1, clock.moment));
    EXPECT_TRUE(FatFechamentoContaExcluir(8, 4, 1));
    EXPECT_THAT(rows("SELECT NR_DOCUMENTO FROM FIN_RECEBIMENTO"), ElementsAre("Lote [ 000000001 ]"));
}

TEST_F(ClosingTest, ASettledReceivableIsNotUndone)
{
    EXPECT_TRUE(fatPossoExcluirFechamentoLote(1));
    sql("INSERT INTO FIN_RECEBIMENTO_BAIXA_ITENS (CD_FIN_CONTROL_B, ID_DUPLICATA) SELECT 2, ID FROM FIN_RECEBIMENTO_DET");
    EXPECT_FALSE(fatPossoExcluirFechamentoLote(1));
    const QStringList before = everything();
    EXPECT_FALSE(FatFechamentoContaExcluir(8, 2, 1));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("FK_RECEBIMENTO_COM_BAIXA")));
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace kq::test
