#include "session/Structure.h"

#include "components/KQComboBox.h"
#include "components/KQEdit.h"
#include "platform/db/Transaction.h"
#include "session/windows/uPassword.h"
#include "support/MainWindow.h"
#include "support/Server.h"
#include "support/Workstations.h"

#include <QProcess>
#include <QRegularExpression>

#include <ranges>

namespace kq::test {
namespace {

using testing::ElementsAreArray;

constexpr int Desks = 4;
constexpr auto Done = "SELECT NR_PASSO FROM GLO_ESTRUTURA ORDER BY 1";

QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int number = from; number <= to; ++number)
        numbers << QString::number(number);
    return numbers;
}

QStringList AllSteps()
{
    return Numbers(1, int(Structure::Steps().size()));
}

/// The structure as isql's extract gives it, which lists each kind of object in the order of their names; the line
/// that names the database's file is left out. The file must not be open.
QStringList Extract(const TDatabaseParams& database)
{
    QProcess isql;
    isql.start("isql-fb", {"-x", "-user", database.UserName, database.DatabaseFile});
    EXPECT_TRUE(isql.waitForFinished(120'000)) << "isql-fb -x did not end";
    EXPECT_EQ(isql.exitCode(), 0) << isql.readAllStandardError().toStdString();
    static const QRegularExpression file(R"(^/\* CREATE DATABASE .*$)", QRegularExpression::MultilineOption);
    return QString::fromUtf8(isql.readAllStandardOutput()).remove(file).split('\n');
}

/// The lines of `extract` that `other` lacks, as many times as it lacks them.
QString Lacking(const QStringList& extract, const QStringList& other)
{
    QHash<QString, int> left;
    for (const QString& line : other)
        ++left[line];
    QStringList lacking;
    for (const QString& line : extract)
        if (left[line]-- <= 0)
            lacking << line;
    return lacking.join('\n');
}

class EarlierDatabaseTest : public DatabaseTest {
protected:
    EarlierDatabaseTest() : DatabaseTest("earlier") {}
};

/// A hospital whose database was made before its structure was recorded, and a module program about to start on it.
class StructureTest : public WithWindows<EarlierDatabaseTest> {
protected:
    StructureTest()
    {
        window->TimerConexao->stop();
        window->Show();
        Settle();
    }

    /// The program's start, at whose login window BEATRIZ logs in. Answers whether she did.
    bool logIn()
    {
        conecta.SQLCnPrincipal->Close();
        const auto user = WhenModal<TfrmPassword>([](TfrmPassword& login) {
            login.KQComboBxUsuarios->setItemIndex(1);
            Fill(login.KQEdtSenha, "fatura\n");
        });
        window->TimerConexaoTimer();
        return conecta.kqInfoSystemConnected() && window->GetUserConnected() == 2;
    }

    /// The program's start where no login window may open.
    void startWithoutLogin()
    {
        const int connections = window->connections;
        conecta.SQLCnPrincipal->Close();
        window->TimerConexaoTimer();
        EXPECT_FALSE(conecta.kqInfoSystemConnected());
        EXPECT_FALSE(conecta.SQLCnPrincipal->Connected());
        EXPECT_EQ(window->connections, connections);
    }

    /// Every row of every table, by the columns that the earlier structure gave it; not the workstations' logons,
    /// which a login replaces, nor the row of CONFIG_SISTEMA that the steps take their turn at.
    QStringList contents()
    {
        if (columns_.isEmpty())
            for (const QString& row :
                 rows("SELECT TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F"
                      " JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME"
                      " WHERE R.RDB$SYSTEM_FLAG = 0 AND R.RDB$VIEW_BLR IS NULL AND R.RDB$RELATION_NAME <> 'LOGON'"
                      " ORDER BY F.RDB$RELATION_NAME, F.RDB$FIELD_POSITION"))
                columns_[row.section('|', 0, 0)] << row.section('|', 1, 1);
        QStringList all;
        for (const auto& [table, names] : columns_.asKeyValueRange()) {
            QStringList these = rows(Format("SELECT '%s', %s FROM %s WHERE %s", table, names.join(", "), table,
                                            table == "CONFIG_SISTEMA" ? "TABELA <> 'GLO_ESTRUTURA'" : "1 = 1"));
            these.sort();
            all << these;
        }
        return all;
    }

    /// The first lot of another insurer, handed over as the cooperative's first was.
    void handOverTheFirstLotOf(int insurer)
    {
        const int lot = 900 + insurer;
        insert("FAT_FECHAMENTO_LOTE",
               {{"ID", lot}, {"CD_CONVENIO", insurer}, {"NR_LOTE", "000000001"}, {"STATUS", "F"}});
        insert("FIN_CONTROL", {{"CD_FIN_CONTROL", lot}, {"TP_OPERACAO", "INR"}});
        insert("FAT_REL_REC_FIN", {{"CD_FIN_CONTROL", lot}, {"CD_LOTE", lot}, {"CD_FATURA", 5}});
        insert("FIN_RECEBIMENTO", {{"ID", lot}, {"CD_FIN_CONTROL", lot}, {"NR_DOCUMENTO", "Lote [ 000000001 ]"}});
    }

    /// A database made from today's scripts has the same structure, and records the same steps.
    void expectTodaysStructure()
    {
        window->Free();
        conecta.SQLCnPrincipal->Close();
        const TDatabaseParams today = copyDatabase("sample");
        const QStringList upgraded = Extract(database);
        const QStringList made = Extract(today);
        // Every change of the scripts needs its step: this is where a missing one shows.
        EXPECT_TRUE(upgraded == made) << "Only in a database made from today's scripts:\n"
                                      << Lacking(made, upgraded).toStdString()
                                      << "\n\nOnly in one brought up by the steps:\n"
                                      << Lacking(upgraded, made).toStdString()
                                      << "\n\n(when both are empty, the lines are in another order)";
        TKQCprInfo::write("Principal", today);
        EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
        conecta.SQLCnPrincipal->Close();
    }

    TfrmPrincipal* window = CreateForm<TfrmPrincipal>(nullptr);

private:
    QMap<QString, QStringList> columns_;
};

TEST_F(StructureTest, TheFirstLoginBringsItToTodaysStructureAndKeepsItsData)
{
    // Two payables without a number of one supplier, which the new key must tell apart, and one with.
    for (int id = 901; id <= 903; ++id)
        insert("FIN_PAGAMENTO", {{"ID", id},
                                 {"CD_FORNECEDOR", 7},
                                 {"NR_DOCUMENTO", id == 903 ? QVariant("NF-1") : QVariant()},
                                 {"VL_DOCUMENTO", id}});
    handOverTheFirstLotOf(3);
    const QStringList before = contents();
    ASSERT_GT(before.size(), 500);

    ASSERT_TRUE(logIn());
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
    EXPECT_EQ(contents(), before);
    EXPECT_THAT(rows("SELECT ID, ID_SEM_NUMERO FROM FIN_PAGAMENTO WHERE ID > 900 ORDER BY 1"),
                ElementsAre("901|901", "902|902", "903|0"));
    EXPECT_THROW(insert("FIN_PAGAMENTO", {{"CD_FORNECEDOR", 7}, {"NR_DOCUMENTO", "NF-1"}}), EDatabaseError);

    // Later logins find nothing to do.
    const QStringList recorded = rows("SELECT NR_PASSO, DS_PASSO, FL_COMPATIVEL, DT_PASSO FROM GLO_ESTRUTURA");
    ASSERT_TRUE(logIn());
    EXPECT_EQ(rows("SELECT NR_PASSO, DS_PASSO, FL_COMPATIVEL, DT_PASSO FROM GLO_ESTRUTURA"), recorded);

    expectTodaysStructure();
}

TEST_F(StructureTest, ADatabaseOfThePreviousStructureGetsTheReceivablesKeyPerLot)
{
    // As the previous version left it: every step up to the eleventh, the eighth with its key on the number alone.
    for (StructureStep step :
         Structure::Steps() | std::views::take_while([](auto& step) { return step.number <= 11; })) {
        if (step.number == 8)
            step.statements = {"DROP INDEX IX_FIN_RECEBIMENTO_DOCUMENTO",
                               "ALTER TABLE FIN_RECEBIMENTO ADD CONSTRAINT UQ_FIN_RECEBIMENTO_DOCUMENTO"
                               " UNIQUE (NR_DOCUMENTO)"};
        Transaction transaction(*conecta.SQLCnPrincipal);
        for (const QString& statement : step.statements)
            transaction.executeOnce(statement);
        transaction.commit();
        sql("INSERT INTO GLO_ESTRUTURA (NR_PASSO, DS_PASSO, FL_COMPATIVEL) VALUES (?, ?, 'T')",
            {step.number, step.title});
    }
    EXPECT_THROW(insert("FIN_RECEBIMENTO", {{"ID", 989}, {"NR_DOCUMENTO", "Lote [ 000000001 ]"}}), EDatabaseError);
    insert("FIN_RECEBIMENTO", {{"ID", 990}, {"NR_DOCUMENTO", "REC-1"}});

    ASSERT_TRUE(logIn());
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
    handOverTheFirstLotOf(3);
    handOverTheFirstLotOf(9);
    EXPECT_THAT(rows("SELECT CD_LOTE FROM FIN_RECEBIMENTO WHERE NR_DOCUMENTO = 'Lote [ 000000001 ]' ORDER BY 1"),
                ElementsAre("NULL", "903", "909"));
    // A document stored before has no lot and is left out of the key: the check before saving finds it.
    EXPECT_NO_THROW(insert("FIN_RECEBIMENTO", {{"ID", 991}, {"NR_DOCUMENTO", "REC-1"}}));
    insert("FIN_RECEBIMENTO", {{"ID", 992}, {"NR_DOCUMENTO", "REC-2"}});
    EXPECT_THROW(insert("FIN_RECEBIMENTO", {{"ID", 993}, {"NR_DOCUMENTO", "REC-2 "}}), EDatabaseError);
    expectTodaysStructure();
}

TEST_F(StructureTest, FourDesksLoggingInAtOnceBringItUpOnceAndAllGoIn)
{
    if (Workstations::joined()) {
        Workstations::lineUp(*conecta.SQLCnPrincipal, Desks, 0);
        EXPECT_TRUE(logIn());
        EXPECT_THAT(boxes.takeTexts(), IsEmpty());
        return;
    }
    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    Workstations::run({{"Principal", served}}, Desks);
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
    conecta.SQLCnPrincipal->Close();
}

TEST_F(StructureTest, RepeatedDocumentsKeepTheirKeyOutAreNamedAndThenTheRestGoesOn)
{
    for (int number = 12; number >= 1; --number)
        for (int copy = 0; copy < 2; ++copy)
            insert("FIN_RECEBIMENTO", {{"NR_DOCUMENTO", Format("REC-%.2d", number)}});
    insert("FIN_RECEBIMENTO", {{"NR_DOCUMENTO", "REC-13"}});
    const QString indexes = "SELECT RDB$INDEX_NAME, RDB$UNIQUE_FLAG FROM RDB$INDICES"
                            " WHERE RDB$RELATION_NAME = 'FIN_RECEBIMENTO' ORDER BY 1";
    const QStringList unchanged = rows(indexes);

    startWithoutLogin();
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre("Erro na atualização do banco de dados: Não foi possível atualizar a estrutura do banco de "
                            "dados: o passo 8 (número de documento único em cada transação das contas a receber) não "
                            "pode ser feito enquanto houver documentos a receber com o mesmo número na mesma "
                            "transação: REC-01, REC-02, REC-03, REC-04, "
                            "REC-05, REC-06, REC-07, REC-08, REC-09, REC-10 e mais 2.\r\nNada foi alterado por ele. "
                            "Corrija esses registros e entre no sistema novamente."));
    EXPECT_THAT(rows(Done), ElementsAreArray(Numbers(1, 7)));
    EXPECT_EQ(rows(indexes), unchanged);
    EXPECT_FALSE(window->ordinary->isEnabled());
    EXPECT_TRUE(window->settings->isEnabled());

    sql("UPDATE FIN_RECEBIMENTO SET NR_DOCUMENTO = NR_DOCUMENTO || '/' || ID");
    ASSERT_TRUE(logIn());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
}

TEST_F(StructureTest, AStepThatFailsStopsTheRestSaysWhichAndLogsTheServersWords)
{
    sql("CREATE TABLE EST_SALDO_PRODUTO (CD_PRODUTO INTEGER)"); // made by hand, as the sixth step would

    startWithoutLogin();
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(AllOf(Has("Erro na atualização do banco de dados: Não foi possível atualizar a "
                                      "estrutura do banco de dados: o passo 6 (saldos de estoque guardados por "
                                      "mês) falhou, porque o servidor do banco de dados recusou a alteração.\r\n"
                                      "Os passos anteriores a ele estão feitos"),
                                  Has("está no log de erros"))));
    EXPECT_THAT(log(), AllOf(Has("Atualização do banco de dados, passo 6 (saldos de estoque guardados por mês)"),
                             Has("EST_SALDO_PRODUTO"), Has("exists")));
    EXPECT_THAT(rows(Done), ElementsAreArray(Numbers(1, 5)));
    // Nothing of the step stayed.
    EXPECT_EQ(count("RDB$RELATIONS", "RDB$RELATION_NAME = 'EST_SALDO_MENSAL'"), 0);
    EXPECT_EQ(count("RDB$TRIGGERS", "RDB$TRIGGER_NAME = 'ESTMOVIMENTOS_SALDO'"), 0);
}

TEST_F(StructureTest, AWorkstationThatNeverGetsItsTurnChangesNothingAndSaysSo)
{
    conecta.SQLCnPrincipal->DefaultParams.set("LockTimeout", "1");
    sql("INSERT INTO CONFIG_SISTEMA (TABELA, CAMPO) VALUES ('GLO_ESTRUTURA', 'ATUALIZACAO')");
    const auto other = otherWorkstation();
    std::optional<UnitOfWork> held(std::in_place, *other);
    other->execute("EXECUTE BLOCK AS DECLARE T INTEGER; BEGIN"
                   " SELECT 1 FROM CONFIG_SISTEMA WHERE TABELA = 'GLO_ESTRUTURA' WITH LOCK INTO T; END");

    EXPECT_FALSE(Structure::BringUp());
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("outra estação de trabalho a está atualizando"),
                                                     Has("Entre novamente em instantes"))));
    EXPECT_EQ(count("RDB$RELATIONS", "RDB$RELATION_NAME = 'GLO_ESTRUTURA'"), 0);

    held.reset();
    EXPECT_TRUE(Structure::BringUp());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
}

TEST_F(StructureTest, AProgramThatDoesNotKnowAStepWorksOnlyWhereTheStepOnlyAdded)
{
    ASSERT_TRUE(logIn());
    sql("INSERT INTO GLO_ESTRUTURA (NR_PASSO, DS_PASSO, FL_COMPATIVEL) VALUES (900, 'uma tabela nova', 'T')");
    EXPECT_TRUE(logIn());

    sql("INSERT INTO GLO_ESTRUTURA (NR_PASSO, DS_PASSO, FL_COMPATIVEL) VALUES (901, 'colunas trocadas', 'F')");
    startWithoutLogin();
    EXPECT_THAT(
        boxes.takeTexts(),
        ElementsAre("Erro na atualização do banco de dados: O banco de dados tem uma estrutura mais nova do que "
                    "a que este programa conhece (passo 901: colunas trocadas).\r\nEste programa não pode ser "
                    "usado com ela: atualize-o nesta estação."));
}

TEST(StructureStepTest, TheStepsAreNumberedInOrderAndSayWhatTheyAdd)
{
    const QList<StructureStep>& steps = Structure::Steps();
    ASSERT_FALSE(steps.isEmpty());
    for (qsizetype at = 0; at < steps.size(); ++at) {
        EXPECT_EQ(steps[at].number, at + 1);
        EXPECT_FALSE(steps[at].title.isEmpty()) << steps[at].number;
        EXPECT_FALSE(steps[at].statements.isEmpty()) << steps[at].number;
        EXPECT_EQ(steps[at].check.isEmpty(), steps[at].preventedBy.isEmpty()) << steps[at].number;
    }
}

TEST(StructureStepTest, AStepIsReadAsTheScriptsAreWritten)
{
    const StructureStep step =
        StructureStep::Parse(7, "-- Title: coisas; e loisas\n"
                                "-- Earlier programs: stop\n"
                                "-- Prevented by: coisas repetidas\n"
                                "SELECT 'a;b' FROM T;\n"
                                "CREATE TABLE U (A VARCHAR(3) DEFAULT ';'); -- a remark; with a semicolon\n"
                                "SET TERM ^ ;\n"
                                "CREATE PROCEDURE P AS BEGIN /* ^ */ EXIT; END^\n"
                                "SET TERM ; ^\n"
                                "DROP TABLE V;\n");
    EXPECT_EQ(step.number, 7);
    EXPECT_EQ(step.title, "coisas; e loisas");
    EXPECT_FALSE(step.earlierProgramsKeepWorking);
    EXPECT_EQ(step.preventedBy, "coisas repetidas");
    EXPECT_EQ(step.check, "SELECT 'a;b' FROM T");
    EXPECT_THAT(step.statements, ElementsAre("CREATE TABLE U (A VARCHAR(3) DEFAULT ';')",
                                             "CREATE PROCEDURE P AS BEGIN /* ^ */ EXIT; END", "DROP TABLE V"));
    EXPECT_TRUE(StructureStep::Parse(1, "-- Earlier programs: keep working\nDROP TABLE V;").earlierProgramsKeepWorking);
}

} // namespace
} // namespace kq::test
