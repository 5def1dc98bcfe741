#include "session/Statements.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QProgressBar>
#include <QTimer>

namespace kq::test {
namespace {

class StatementsTest : public DatabaseTest, protected Statements {
protected:
    static QStringList towns(std::initializer_list<int> codes)
    {
        QStringList lines;
        for (const int code : codes)
            lines << Format("INSERT INTO CEP (COD) VALUES (%d)", code);
        return lines;
    }

    int openWriteTransactions()
    {
        return otherWorkstation()
            ->query("SELECT COUNT(*) AS N FROM MON$TRANSACTIONS WHERE MON$READ_ONLY = 0")
            .first()
            .integer("N");
    }
};

TEST_F(StatementsTest, AFailedWriteIsShownWithItsStatementAndLogged)
{
    const QString statement = "INSERT INTO CEP (UF) VALUES (?)";
    EXPECT_FALSE(ExecQuery(statement, {"PARANÁ"}));
    EXPECT_THAT(
        boxes.takeTexts(),
        ElementsAre(AllOf(Has("Erro na Gravação: Ocorreu o seguinte erro durante a tentativa de gravação:\r\n'"),
                          Has("string right truncation"), Has("'\r\n" + statement))));
    EXPECT_THAT(log(), AllOf(Has("EDatabaseError"), Has("string right truncation")));
}

TEST_F(StatementsTest, EveryKindOfWriteRollsBackBeforeItsBoxEvenWithoutALog)
{
    QDir().mkpath(path("KQEstoque.log"));
    insert("CEP", {{"COD", 1}});
    QList<int> openAtBox;
    Dialogs::replace([&](const Dialogs::Message&) { return (openAtBox << openWriteTransactions()), true; });

    EXPECT_FALSE(ExecQuery(towns({1}).first()));
    EXPECT_FALSE(ExecQuery(towns({2, 1}), 200));
    EXPECT_FALSE(Atomically([] { return ExecQuery(towns({2, 3, 1}), 1); }));
    EXPECT_THAT(openAtBox, ElementsAre(0, 0, 0));
    EXPECT_EQ(count("CEP"), 1);
}

TEST_F(StatementsTest, AListCommitsBlocksAndPumpsMessagesBetweenThem)
{
    QProgressBar bar;
    int seenMeanwhile = -1;
    QTimer::singleShot(0, [&] { seenMeanwhile = count("CEP"); });
    EXPECT_TRUE(ExecQuery(towns({1, 2, 3, 4, 5}), 2, &bar));
    EXPECT_EQ(seenMeanwhile, 2);
    EXPECT_EQ(count("CEP"), 5);
    EXPECT_EQ(std::pair(bar.value(), bar.maximum()), std::pair(4, 4));
    EXPECT_TRUE(ExecQuery(towns({6}), 2, &bar));
    EXPECT_GT(bar.maximum(), 0) << "a list of one line must not leave the bar busy";
    EXPECT_FALSE(ExecQuery(QStringList(), 200));
}

TEST_F(StatementsTest, AfterAFailedLineTheRestIsTriedButNothingMoreIsCommitted)
{
    EXPECT_FALSE(ExecQuery(towns({1, 2, 3, 1, 5, 6, 7, 2, 9}), 2));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("VALUES (1)"), Has("VALUES (2)")));
    EXPECT_THAT(rows("SELECT COD FROM CEP ORDER BY 1"), ElementsAre("1", "2"));
    EXPECT_EQ(openWriteTransactions(), 0);
}

TEST_F(StatementsTest, AtomicWorkIsAllOrNothingAndReportsItsFirstFailureOnce)
{
    bool wentOn = false;
    EXPECT_FALSE(Atomically([&] {
        ExecQuery(towns({1}).first());
        Atomically([] { return ExecQuery(towns({1}).first()); });
        return wentOn = true;
    }));
    EXPECT_FALSE(wentOn);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("VALUES (1)")));
    EXPECT_FALSE(Atomically([] { return !ExecQuery(towns({1, 2}), 1); }));
    EXPECT_EQ(count("CEP"), 0);

    EXPECT_TRUE(Atomically([] { return ExecQuery(towns({1, 2}), 1) && !ResultIsEmpty("SELECT 1 FROM CEP"); }));
    EXPECT_EQ(count("CEP"), 2);
}

TEST_F(StatementsTest, ATransactionStartedByHandEndsAsItsDescriptorSays)
{
    for (const bool commit : {false, true}) {
        TTransactionDesc transaction = CreateDBxTransaction();
        EXPECT_EQ(transaction.TransactionID, 200325u + 50'709'000u);
        conecta.SQLCnPrincipal->StartTransaction(transaction);
        ExecQuery(towns({1}).first());
        conecta.CommitSQLTransaction(transaction, commit);
        EXPECT_EQ(count("CEP"), commit ? 1 : 0);
    }
}

TEST_F(StatementsTest, ResultValueReadsByTheAskedTypeWithAndWithoutARow)
{
    const char* stamp = "TIMESTAMP '2016-03-05 14:07:09'";
    const std::tuple<const char*, TFieldType, QVariant, QVariant> cases[] = {
        {"12", ftString, "12", ""},
        {"'12'", ftInteger, 12, 0},
        {"NULL", ftInteger, 0, 0},
        {"9007199254740993", ftLargeint, Q_INT64_C(9007199254740993), 0},
        {"1.23456", ftCurrency, 1.2346, 0},
        {stamp, ftDate, EncodeDate(2016, 3, 5), TDateTime()},
        {stamp, ftTime, EncodeTime(14, 7, 9), TDateTime()},
        {"TRUE", ftBoolean, "", ""},
        {"1.5", ftVariant, 1.5, ""},
    };
    for (const auto& [expression, type, withRow, without] : cases) {
        const QString query = Format("SELECT %s FROM RDB$DATABASE WHERE 1 = ?", expression);
        EXPECT_EQ(ResultValue(query, {1}, type), withRow) << expression;
        EXPECT_EQ(ResultValue(query, {2}, type), without) << expression;
    }
    EXPECT_THROW(ResultValue("SELECT NADA FROM CEP", ftString), EDatabaseError);
}

TEST_F(StatementsTest, EmptinessIsOnlyForQueriesAndACursorIsHandedOver)
{
    EXPECT_TRUE(ResultIsEmpty("SELECT 1 FROM CEP"));
    EXPECT_FALSE(ResultIsEmpty(towns({4}).first()));
    std::unique_ptr<TDataSet> cursor;
    ASSERT_TRUE(ResultDataSet("SELECT COD FROM CEP WHERE COD BETWEEN :N AND :N", {1, 9}, cursor));
    EXPECT_EQ(cursor->FieldByName("COD").AsInteger(), 4);
}

TEST(Statements, SQLParamParseFillsOneWholeMarkerOutsideLiterals)
{
    QString text = " UPDATE T SET A = :CD_X, B = ':CD', C = :NOME, D = :CD, E = :CD, F = :VL, G = :DT ";
    Statements::SQLParamParse(text, "NOME", "'x :CD'");
    Statements::SQLParamParse(text, " :CD ", 7);
    Statements::SQLParamParse(text, "VL", 1.5);
    Statements::SQLParamParse(text, "DT", false, "'01/01/2016'", QVariant());
    Statements::SQLParamParse(text, "", 1);
    EXPECT_EQ(text, "UPDATE T SET A = :CD_X, B = ':CD', C = 'x :CD', D = 7, E = :CD, F = 1.500000, G = NULL");
}

TEST(Statements, DataSetErrorsAreExplainedInPortuguese)
{
    const std::tuple<const char*, TUpdateKind, const char*> cases[] = {
        {"violation of PRIMARY or UNIQUE KEY", ukInsert, "Já existe outro registro com o mesmo CÓDIGO."},
        {"violation of FOREIGN KEY", ukInsert, "(violação da Chave Estrangeira)"},
        {"violation of FOREIGN KEY", ukDelete,
         "Proibida a EXCLUSÃO deste registro, pois outro(s) registro(s) fazem referência a ele!"},
        {"deadlock", ukModify, "Erro não identificado!"},
    };
    for (const auto& [message, kind, explanation] : cases)
        EXPECT_THAT(Statements::GloCommonGetMsgErroDataset(message, kind),
                    Has(Format("%s\r\nMensagem Original:\r\n%s", explanation, message)));
}

} // namespace
} // namespace kq::test
