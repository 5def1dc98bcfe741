/*
 * Tests how bills are closed into lots, handed to finance as receivables and taken back. Some
 * closing methods write by themselves; others answer with SQL statements that write nothing until
 * the test runs them as a list, as a caller would. The fixture takes snapshots of the tables
 * involved, makes the writes fail one after another to show that nothing is left half done, and
 * checks that a lot's bills are collected once. The parameterised suite puts different sequences
 * of hand-overs through that last check.
 */
#include "billing/bills/Closing.h"

#include "billing/finance/FinanceTransactions.h"
#include "session/Statements.h"
#include "support/FailingWrites.h"
#include "support/Fixtures.h"

#include <QProgressBar>

namespace kq::test {
namespace {

using testing::Gt;
using testing::Ne;

// These tables are both what a snapshot compares and where writes are made to fail. A table that
// closing writes to must be listed here, or a partial write to it goes unnoticed.
const QStringList Tables = {"FAT_FATURAMENTO_ITENS", "FAT_FATURAMENTO", "FAT_FECHAMENTO_LOTE", "CONVENIOS",
                            "LOG_SISTEMA",           "FIN_CONTROL",     "FAT_REL_REC_FIN",     "FIN_RECEBIMENTO",
                            "FIN_RECEBIMENTO_DET"};

// In the sample, bills 1 to 3 are in lot 1, which transaction 1 collects. Bills 4 and 5 are open.
class ClosingTest : public SampleTest, public Closing {
public:
    using DatabaseTest::count;
    using DatabaseTest::insert;
    using DatabaseTest::log;
    using DatabaseTest::sql;
    // Reads as the bill's confirmation and kind of closing, then the lot's number, status and
    // closing date, then the items. The LEFT JOIN keeps a bill without a lot, with NULL in the
    // lot's columns. As 'F' sorts before 'T', a final T means that no item is marked F.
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

    // The sorting makes two snapshots comparable, since the server promises no order of its own.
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
        // The callback runs after each failed attempt, with the number of the write that failed.
        // In the end the work goes through, so a caller can go on to check its result. The
        // simulated error must also have reached the log.
        const QStringList before = everything();
        const int failures = FailEachWrite(boxes, Tables, work, [&](int n) { EXPECT_EQ(everything(), before) << n; });
        EXPECT_THAT(log(), Has("disco cheio"));
        return failures;
    }

    // The list is cut at CR LF, so a value that contains a line break must not carry it literally
    // into a statement.
    static bool run(const QString& statements, int block = 200)
    {
        return Statements::ExecQuery(statements.split("\r\n"), block);
    }

    /// As a caller hands a lot over: the statements, run as a list.
    bool handLotOver(int lot, int block = 200)
    {
        // An empty text means that there is nothing to run. It is caught here because splitting it
        // would still give a list of one empty statement.
        const QString statements = fatFechamentoLoteFinanceiro(lot, 11, clock.moment);
        return !statements.isEmpty() && run(statements, block);
    }

    /// A closed bill of the insurer in the lot, of one item.
    int closedBill(int insurer, int lot, double amount)
    {
        // The key grows with the number of bills, so it stays unique as long as a test deletes
        // none between two calls.
        const int bill = 800 + count("FAT_FATURAMENTO");
        insert("FAT_FATURAMENTO", {{"ID", bill},
                                   {"TP_ATENDIMENTO", "I"},
                                   {"CD_ATENDIMENTO", 2},
                                   {"CD_CONVENIO", insurer},
                                   {"REG_CONFIRMADO", "T"},
                                   {"TP_FECHAMENTO", "C"},
                                   {"CD_FECHAMENTO_LOTE", lot}});
        insert("FAT_FATURAMENTO_ITENS", {{"CD_FATURAMENTO", bill}, {"VL_TOTAL_ITEM", amount}});
        return bill;
    }

    /// Each bill of the lots is collected by one transaction, with one document and one instalment. The lot's
    /// number and amount, changed, reach its document.
    void expectInFinanceOnce(const QList<int>& lots)
    {
        for (const int lot : lots) {
            const int transaction = fatGetControlByLote(lot);
            ASSERT_GT(transaction, 0) << lot;
            EXPECT_EQ(count("FIN_RECEBIMENTO", Format("CD_FIN_CONTROL = %d", transaction)), 1) << lot;
            EXPECT_EQ(count("FIN_RECEBIMENTO_DET", Format("CD_FIN_CONTROL_L = %d", transaction)), 1) << lot;
            // Counts the lot's bills that do not have exactly one link to a transaction with a
            // document. The inner JOIN drops links to a header without a document, so these
            // neither help nor harm.
            EXPECT_EQ(count("FAT_FATURAMENTO F",
                            Format("F.CD_FECHAMENTO_LOTE = %d AND (SELECT COUNT(*) FROM FAT_REL_REC_FIN R"
                                   " JOIN FIN_RECEBIMENTO D ON D.CD_FIN_CONTROL = R.CD_FIN_CONTROL"
                                   " WHERE R.CD_FATURA = F.ID) <> 1",
                                   lot)),
                      0)
                << lot;

            // From here on the method changes the data: the number becomes R and the lot's key,
            // and the items gain 1 apiece, so that a value left over from the hand-over cannot
            // pass. A test that needs the former amounts must look at them before calling it.
            sql("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = 'R' || ID WHERE ID = ?", {lot});
            sql("UPDATE FAT_FATURAMENTO_ITENS SET VL_TOTAL_ITEM = VL_TOTAL_ITEM + 1 WHERE CD_FATURAMENTO IN"
                " (SELECT ID FROM FAT_FATURAMENTO WHERE CD_FECHAMENTO_LOTE = ?)",
                {lot});
            EXPECT_TRUE(fatUpdateNrLoteNoFinanceiro(lot)) << lot;
            EXPECT_TRUE(run(fatGetUpdateValorLoteFinanceiro(lot))) << lot;
            const QStringList expected =
                rows("SELECT 'Lote [ R' || L.ID || ' ]', SUM(I.VL_TOTAL_ITEM) FROM FAT_FECHAMENTO_LOTE L"
                     " JOIN FAT_FATURAMENTO F ON F.CD_FECHAMENTO_LOTE = L.ID"
                     " JOIN FAT_FATURAMENTO_ITENS I ON I.CD_FATURAMENTO = F.ID WHERE L.ID = ? GROUP BY L.ID",
                     {lot});
            // The same row is expected twice, first from the document and then from its
            // instalment.
            EXPECT_EQ(rows("SELECT NR_DOCUMENTO, VL_RECEBIMENTO FROM FIN_RECEBIMENTO WHERE CD_FIN_CONTROL = ?",
                           {transaction}) +
                          rows("SELECT DUPLICATA, VL_DUPLICATA FROM FIN_RECEBIMENTO_DET WHERE CD_FIN_CONTROL_L = ?",
                               {transaction}),
                      expected + expected)
                << lot;
        }
    }
};

TEST_F(ClosingTest, WithoutFinanceTheLotStaysOpen)
{
    const int lot = FatNovoLote(8);
    // A lot number that is not found and the lot key 0 are both refused, and bill 4 stays open
    // with its items unconfirmed.
    EXPECT_FALSE(fatFechamentoConta(8, 4, "P", "000000009"));
    EXPECT_FALSE(FatFechamentoContaFinanceiro(8, 4, 9, 0, clock.moment));
    EXPECT_EQ(stateOf(4), "F|NULL|NULL|NULL|NULL|F");

    // Six writes: the four items and the bill twice. The lot itself is not written, so it keeps
    // the status T and has no closing date, and nothing in finance refers to it: the lookups below
    // answer 0, an empty text and false.
    EXPECT_EQ(expectAllOrNothing([] { return fatFechamentoConta(8, 4, "P", "000000002"); }), 6);
    EXPECT_EQ(stateOf(4), "T|P|000000002|T|NULL|T");
    EXPECT_EQ(fatGetControlByLote(lot), 0);
    EXPECT_EQ(fatGetUpdateValorLoteFinanceiro(lot), "");
    EXPECT_FALSE(fatUpdateNrLoteNoFinanceiro(lot));
}

// Called without a lot, the method opens one itself, which is why the writes come to 3 + 7 + 5 =
// 15. Unlike closing without finance, it also closes the lot, which then shows F and a date.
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
        // A reversed name matches no generator, so no key can be drawn for that table. Reversing
        // it again restores it, so the same statement ends the round and leaves the next table to
        // fail alone.
        const QString rename =
            "UPDATE TABLES_FIELDS_GENERATORS SET GENERATOR_NAME = REVERSE(GENERATOR_NAME) WHERE TABLE_NAME = ?";
        sql(rename, {table});
        EXPECT_FALSE(FatFechamentoContaFinanceiro(8, 4, 9));
        EXPECT_EQ(fatFechamentoLoteFinanceiro(1, 9, clock.moment), "");
        // One box for each of the two refused calls.
        EXPECT_EQ(boxes.take().size(), 2);
        EXPECT_EQ(everything(), before);
        sql(rename, {table});
    }
}

TEST_F(ClosingTest, ALotBecomesOneReceivableThatFollowsItsAmountAndNumber)
{
    const int lot = FatNovoLote(8);
    EXPECT_EQ(fatFechamentoLoteFinanceiro(lot, 9, clock.moment), "");
    EXPECT_EQ(count("FIN_CONTROL"), 2) << "a lot without bills leaves a header without links";

    // The number holds a quote, a line break, a named and a plain placeholder and a %s. Each would
    // upset a different stage: the SQL literal, the cutting at CR LF, the binding of parameters or
    // the formatting.
    sql("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = ? WHERE ID = ?", {"d'a\r\n:ID ? %s", lot});
    ASSERT_TRUE(fatFechamentoConta(8, 4, lot, "C") && fatFechamentoConta(8, 5, lot, "C"));
    const QString statements = fatFechamentoLoteFinanceiro(lot, 9, EncodeDateTime(2025, 4, 2, 9, 30));
    EXPECT_EQ(statements.split("\r\n").size(), 1) << "one statement, done whole whatever the caller's block";
    EXPECT_EQ(count("FIN_CONTROL"), 2) << "nothing is written before the statement runs";
    ASSERT_TRUE(run(statements));
    const int transaction = fatGetControlByLote(lot);
    EXPECT_EQ(count("FAT_REL_REC_FIN", Format("CD_FIN_CONTROL = %d", transaction)), 2);
    EXPECT_EQ(receivable(transaction).value(0),
              "9|Lote [ d'a\r\n:ID ? %s ]|02/04/2025|02/04/2025|Recebimento do lote [ d'a\r\n:ID ? %s ] |1305,727|F|T");

    // NULL amounts add nothing, so what remains is bill 5 alone: 1305,727 - 840 = 465,727. The
    // update changes the amount and the number but leaves the dates of the hand-over.
    sql("UPDATE FAT_FATURAMENTO_ITENS SET VL_TOTAL_ITEM = NULL WHERE CD_FATURAMENTO = 4");
    sql("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = '04/2025' WHERE ID = ?", {lot});
    EXPECT_TRUE(run(fatGetUpdateValorLoteFinanceiro(lot)));
    EXPECT_TRUE(fatUpdateNrLoteNoFinanceiro(lot));
    EXPECT_THAT(receivable(transaction),
                ElementsAre("9|Lote [ 04/2025 ]|02/04/2025|02/04/2025|Recebimento do lote [ 04/2025 ]|465,727|F|T",
                            "Lote [ 04/2025 ]|02/04/2025|02/04/2025|Recebimento do lote [ 04/2025 ]|465,727|F|F|T"));
}

TEST_F(ClosingTest, ALotIsHandedToFinanceWholeOrNotAtAll)
{
    const int lot = FatNovoLote(8);
    ASSERT_TRUE(fatFechamentoConta(8, 4, lot, "C") && fatFechamentoConta(8, 5, lot, "C"));
    // The statement is built once, outside the work, so the failures strike its execution. The
    // block of 1 is the hardest case: were the hand-over several statements, those already run
    // could stay behind when a later one failed.
    const QString statements = fatFechamentoLoteFinanceiro(lot, 9, clock.moment);
    // The audit row and the header, two links, the document and its instalment.
    EXPECT_EQ(expectAllOrNothing([&] { return run(statements, 1); }), 6);
    expectInFinanceOnce({lot});
}

/// Work that hands lots or bills to finance as callers do, taking the boxes it expects; and the lots that end in
/// finance.
struct OnceOnly {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<QList<int>(ClosingTest&)> act;
    int emptyHeaders = 0; ///< that an earlier version left, and stay
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the bytes of the struct.
void PrintTo(const OnceOnly& work, std::ostream* out)
{
    *out << work.name;
}

// Takes the lot's number, such as 000000002, and not its key.
constexpr auto LotRefused = "O lote %s, ou uma de suas faturas, já foi entregue ao financeiro. Nada foi gravado.";

const OnceOnly Once[] = {
    {"TwoInsurersLotsOfOneNumberPaidByOneClient",
     [](ClosingTest& test) {
         // Lots are numbered within an insurer, so the first lots of insurers 3 and 9 share the
         // number of lot 1. With lot 1 that makes three documents of the same text, which must not
         // be taken for one lot handed over three times.
         QList<int> lots{1};
         for (const int insurer : {3, 9}) {
             const int lot = test.FatNovoLote(insurer);
             EXPECT_EQ(Closing::fatGetNrLote(lot), "000000001");
             test.closedBill(insurer, lot, 10 * insurer);
             EXPECT_TRUE(test.handLotOver(lot));
             lots << lot;
         }
         EXPECT_EQ(test.count("FIN_RECEBIMENTO", "NR_DOCUMENTO = 'Lote [ 000000001 ]'"), 3);
         return lots;
     }},
    {"OneLotTwiceAndAStatementBuiltBefore",
     [](ClosingTest& test) {
         const int lot = test.FatNovoLote(8);
         EXPECT_TRUE(Closing::fatFechamentoConta(8, 4, lot, "C"));
         // Built while the lot is not yet in finance, and run after it is. The check made while
         // building cannot catch this case, so the statement has to refuse by itself when it runs.
         const QString before = test.fatFechamentoLoteFinanceiro(lot, 11, test.clock.moment);
         EXPECT_TRUE(test.handLotOver(lot));
         // Here the refusal comes while building: the answer is empty, one box is shown and
         // nothing is run.
         EXPECT_FALSE(test.handLotOver(lot));
         EXPECT_THAT(test.boxes.takeTexts(), ElementsAre(Format(LotRefused, "000000002")));
         EXPECT_FALSE(ClosingTest::run(before));
         // The refusal alone, without the engine's words; then the line, as for every line that fails.
         const QStringList shown = test.boxes.takeTexts();
         EXPECT_EQ(shown.size(), 1);
         EXPECT_TRUE(
             shown.value(0).startsWith(Format("Erro na Gravação: Ocorreu o seguinte erro durante a tentativa de "
                                              "gravação:\r\n'%s'\r\nEXECUTE BLOCK",
                                              Format(LotRefused, "000000002"))))
             << shown.value(0).toStdString();
         EXPECT_THAT(test.log(), Has("EX_JA_NO_FINANCEIRO"));
         return QList<int>{1, lot};
     }},
    {"OneBillTwice",
     [](ClosingTest& test) {
         const int lot = test.FatNovoLote(8);
         EXPECT_TRUE(test.FatFechamentoContaFinanceiro(8, 4, 11, lot, test.clock.moment));
         EXPECT_FALSE(test.FatFechamentoContaFinanceiro(8, 4, 11, lot, test.clock.moment));
         // Without a lot the method would open one, so the refusal must come before that. The
         // insurer keeps two lots, lot 1 and the one opened above.
         EXPECT_FALSE(test.FatFechamentoContaFinanceiro(8, 4, 11));
         EXPECT_THAT(test.boxes.takeTexts(),
                     ElementsAre("A fatura 4 já foi entregue ao financeiro. Nada foi gravado.",
                                 "A fatura 4 já foi entregue ao financeiro. Nada foi gravado."));
         EXPECT_EQ(test.count("FAT_FECHAMENTO_LOTE", "CD_CONVENIO = 8"), 2) << "nor a lot";
         return QList<int>{1, lot};
     }},
    {"ALotWithABillHandedOverAlone",
     [](ClosingTest& test) {
         const int lot = test.FatNovoLote(8);
         EXPECT_TRUE(test.FatFechamentoContaFinanceiro(8, 4, 11, lot, test.clock.moment));
         // One bill already collected is enough to refuse the lot that holds it.
         EXPECT_FALSE(test.handLotOver(lot));
         // A bill that went to another lot after it went to finance is still collected.
         const int other = test.FatNovoLote(8);
         test.sql("UPDATE FAT_FATURAMENTO SET CD_FECHAMENTO_LOTE = ? WHERE ID = 4", {other});
         EXPECT_FALSE(test.handLotOver(other));
         EXPECT_THAT(test.boxes.takeTexts(),
                     ElementsAre(Format(LotRefused, "000000002"), Format(LotRefused, "000000003")));
         // The bill goes back because the final check finds bills through their lot.
         test.sql("UPDATE FAT_FATURAMENTO SET CD_FECHAMENTO_LOTE = ? WHERE ID = 4", {lot});
         return QList<int>{1, lot};
     }},
    {"ALotWhoseEarlierHandOverLeftAnEmptyHeader",
     [](ClosingTest& test) {
         const int lot = test.FatNovoLote(8);
         EXPECT_TRUE(Closing::fatFechamentoConta(8, 4, lot, "C"));
         test.closedBill(8, lot, 7);
         // A header with links to the lot's bills but no document. It does not count as a
         // hand-over: the lot reads as having no transaction, and handing it over succeeds under a
         // new one. The header stays, which is the 1 that ends this entry.
         test.insert("FIN_CONTROL", {{"CD_FIN_CONTROL", 90}, {"TP_OPERACAO", "INR"}});
         test.sql("INSERT INTO FAT_REL_REC_FIN (CD_FIN_CONTROL, CD_LOTE, CD_FATURA)"
                  " SELECT 90, ?, ID FROM FAT_FATURAMENTO WHERE CD_FECHAMENTO_LOTE = ?",
                  {lot, lot});
         EXPECT_EQ(Closing::fatGetControlByLote(lot), 0);
         EXPECT_FALSE(Closing::fatUpdateNrLoteNoFinanceiro(lot));
         EXPECT_TRUE(test.handLotOver(lot));
         EXPECT_THAT(Closing::fatGetControlByLote(lot), AllOf(Gt(0), Ne(90)));
         return QList<int>{1, lot};
     },
     1},
};

class OnceOnlyTest : public ClosingTest, public testing::WithParamInterface<OnceOnly> {};

TEST_P(OnceOnlyTest, ALotOrABillGoesToFinanceOnce)
{
    const QList<int> lots = GetParam().act(*this);
    // A refused hand-over must not leave a header without a document behind, so the number found
    // must be just what the work itself planted. This comes before the check of the lots, which
    // alters their numbers and amounts.
    EXPECT_EQ(count("FIN_CONTROL C", "NOT EXISTS (SELECT 1 FROM FIN_RECEBIMENTO D"
                                     " WHERE D.CD_FIN_CONTROL = C.CD_FIN_CONTROL)"),
              GetParam().emptyHeaders);
    expectInFinanceOnce(lots);
}

INSTANTIATE_TEST_SUITE_P(Work, OnceOnlyTest, testing::ValuesIn(Once),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClosingTest, UndoingOneBillDeletesTheReceivableOfItsLot)
{
    QProgressBar bar;
    expectAllOrNothing([&] { return FatFechamentoContaExcluir(8, 2, 1, &bar); });
    EXPECT_EQ(bar.value(), bar.maximum());
    // Bill 2 leaves the lot and is marked A, but it and its items stay confirmed. Bill 1 remains
    // closed in the lot.
    EXPECT_EQ(stateOf(2), "T|A|NULL|NULL|NULL|T");
    EXPECT_EQ(stateOf(1), "T|C|000000001|T|19/03/2025|T");
    // The receivable covered the lot as a whole, so undoing one bill removes the header, the
    // document and the instalment. The other two bills keep links to a transaction that is gone.
    EXPECT_EQ(count("FIN_CONTROL") + count("FIN_RECEBIMENTO") + count("FIN_RECEBIMENTO_DET"), 0);
    EXPECT_THAT(rows("SELECT CD_FATURA FROM FAT_REL_REC_FIN ORDER BY 1"), ElementsAre("1", "3"));

    // The links left behind do not hide a new hand-over.
    ASSERT_TRUE(run(fatFechamentoLoteFinanceiro(1, 9, clock.moment)));
    EXPECT_TRUE(FinanceTransactions::FinExisteTransacao(fatGetControlByLote(1)));
    // Undoing bill 1 deletes the new receivable, so bill 3 is undone when there is none left and
    // must still succeed. After both, no link remains, not even the stale ones.
    EXPECT_TRUE(FatFechamentoContaExcluir(8, 1, 1) && FatFechamentoContaExcluir(8, 3, 1));
    EXPECT_EQ(count("FIN_CONTROL") + count("FAT_REL_REC_FIN"), 0);
}

TEST_F(ClosingTest, UndoingABillHandedOverAloneLeavesTheOtherReceivablesOfItsLot)
{
    // Bill 4 joins lot 1 but gets a receivable of its own, next to the one the lot already has.
    // Undoing it must pick the receivable by the bill and not by the lot, or the lot's document
    // would go too.
    ASSERT_TRUE(FatFechamentoContaFinanceiro(8, 4, 9, 1, clock.moment));
    EXPECT_TRUE(FatFechamentoContaExcluir(8, 4, 1));
    EXPECT_THAT(rows("SELECT NR_DOCUMENTO FROM FIN_RECEBIMENTO"), ElementsAre("Lote [ 000000001 ]"));
}

TEST_F(ClosingTest, ASettledReceivableIsNotUndone)
{
    EXPECT_TRUE(fatPossoExcluirFechamentoLote(1));
    // Links a settlement to the instalment, which the foreign key then protects from deletion.
    sql("INSERT INTO FIN_RECEBIMENTO_BAIXA_ITENS (CD_FIN_CONTROL_B, ID_DUPLICATA) SELECT 2, ID FROM FIN_RECEBIMENTO_DET");
    EXPECT_FALSE(fatPossoExcluirFechamentoLote(1));
    const QStringList before = everything();
    // Called in spite of the negative answer above: the foreign key stops the deletion, the box
    // names it, and the snapshot shows that whatever the undo had changed by then was taken back.
    EXPECT_FALSE(FatFechamentoContaExcluir(8, 2, 1));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("FK_RECEBIMENTO_COM_BAIXA")));
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace kq::test
