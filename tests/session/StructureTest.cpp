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

/// The version whose database most tests start from: the first whose structure was recorded.
constexpr auto First = "f05cb91";

/// A hospital whose database an earlier version made, from that version's scripts (earlier/VERSION).
class EarlierDatabaseTest : public DatabaseTest {
protected:
    explicit EarlierDatabaseTest(const QString& version = First) : DatabaseTest("earlier-" + version) {}
};

/// That hospital, and a module program about to start on it.
class StructureTest : public WithWindows<EarlierDatabaseTest> {
protected:
    explicit StructureTest(const QString& version = First) : WithWindows(version)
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

    bool has(const QString& table, const QString& column = {})
    {
        return count("RDB$RELATION_FIELDS",
                     Format("RDB$RELATION_NAME = '%s'%s", table,
                            column.isEmpty() ? QString() : Format(" AND RDB$FIELD_NAME = '%s'", column))) > 0;
    }

    bool hasIndex(const QString& name) { return count("RDB$INDICES", Format("RDB$INDEX_NAME = '%s'", name)) > 0; }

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

    /// The steps recorded, with when each was done.
    QStringList recorded()
    {
        return has("GLO_ESTRUTURA") ? rows("SELECT NR_PASSO, DS_PASSO, FL_COMPATIVEL, DT_PASSO FROM GLO_ESTRUTURA"
                                           " ORDER BY NR_PASSO")
                                    : QStringList();
    }

    /// Every row of every table, by the columns that the earlier structure gave it; not the workstations' logons and
    /// the lock that a login writes them under, the row of CONFIG_SISTEMA that the steps take their turn at, nor the
    /// tables in `apart`.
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
            if (apart.contains(table))
                continue;
            static const QHash<QString, QString> besides{{"CONFIG_SISTEMA", "TABELA <> 'GLO_ESTRUTURA'"},
                                                         {"GLO_BLOQUEIO", "NM_DONO <> 'LOGON'"}};
            QStringList these = rows(Format("SELECT '%s', %s FROM %s WHERE %s", table, names.join(", "), table,
                                            besides.value(table, "1 = 1")));
            these.sort();
            all << these;
        }
        return all;
    }

    /// A database made from today's scripts has the same structure. The program must have let go of the database.
    void expectTodaysStructure()
    {
        const TDatabaseParams today = copyDatabase("sample");
        const QStringList upgraded = Extract(database);
        const QStringList made = Extract(today);
        // Every change of the scripts needs its step: this is where a missing one shows.
        EXPECT_TRUE(upgraded == made) << "Only in a database made from today's scripts:\n"
                                      << Lacking(made, upgraded).toStdString()
                                      << "\n\nOnly in one brought up by the steps:\n"
                                      << Lacking(upgraded, made).toStdString()
                                      << "\n\n(when both are empty, the lines are in another order)";
    }

    /// No scratch object of the comparisons outlived them.
    void expectNoScratch()
    {
        for (const char* catalogue : {"RDB$RELATIONS WHERE RDB$RELATION_NAME", "RDB$INDICES WHERE RDB$INDEX_NAME",
                                      "RDB$FIELDS WHERE RDB$FIELD_NAME",
                                      "RDB$RELATION_CONSTRAINTS WHERE"
                                      " RDB$CONSTRAINT_NAME"})
            EXPECT_THAT(rows(Format("SELECT 1 FROM %s STARTING WITH 'KQ$'", catalogue)), IsEmpty()) << catalogue;
    }

    QSet<QString> apart{"GLO_ESTRUTURA"};
    TfrmPrincipal* window = CreateForm<TfrmPrincipal>(nullptr);

private:
    QMap<QString, QStringList> columns_;
};

/// A little of what a hospital keeps, added where its version has the table and the column, and not the key.
struct Kept {
    const char* table;
    const char* column;
    const char* statement;
    const char* unlessKey = nullptr;
};
/// The key on the receivables' number alone, which refused a second insurer's first lot.
constexpr auto NumberAlone = "UQ_FIN_RECEBIMENTO_DOCUMENTO";
constexpr Kept Little[] = {
    // The first lot of another insurer, handed over as the cooperative's first was, where no key refused it.
    {"FAT_FECHAMENTO_LOTE", "",
     "INSERT INTO FAT_FECHAMENTO_LOTE (ID, CD_CONVENIO, NR_LOTE, STATUS) VALUES (903, 3, '000000001', 'F')",
     NumberAlone},
    {"FIN_CONTROL", "", "INSERT INTO FIN_CONTROL (CD_FIN_CONTROL, TP_OPERACAO) VALUES (903, 'INR')", NumberAlone},
    {"FAT_REL_REC_FIN", "", "INSERT INTO FAT_REL_REC_FIN (CD_FIN_CONTROL, CD_LOTE, CD_FATURA) VALUES (903, 903, 5)",
     NumberAlone},
    {"FIN_RECEBIMENTO", "",
     "INSERT INTO FIN_RECEBIMENTO (ID, CD_FIN_CONTROL, NR_DOCUMENTO) VALUES (903, 903, 'Lote [ 000000001 ]')",
     NumberAlone},
    // Payables without a number and one with, of suppliers that a version between takes one without a number from.
    {"FIN_PAGAMENTO", "", "INSERT INTO FIN_PAGAMENTO (ID, CD_FORNECEDOR, VL_DOCUMENTO) VALUES (901, 7, 901)"},
    {"FIN_PAGAMENTO", "", "INSERT INTO FIN_PAGAMENTO (ID, CD_FORNECEDOR, VL_DOCUMENTO) VALUES (902, 8, 902)"},
    {"FIN_PAGAMENTO", "",
     "INSERT INTO FIN_PAGAMENTO (ID, CD_FORNECEDOR, NR_DOCUMENTO, VL_DOCUMENTO) VALUES (903, 7, 'NF-1', 903)"},
    {"VERSAO_SISTEMA", "PROGRAMA",
     "INSERT INTO VERSAO_SISTEMA (CD_SISTEMA, NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, PROGRAMA, ASSINATURA)"
     " VALUES (9, 2, 1, 0, 17, x'4B51', x'0102')"},
    {"GLO_BLOQUEIO", "", "INSERT INTO GLO_BLOQUEIO (NM_DONO, DS_CHAVE) VALUES ('PA_FATURAMENTO_BPA', '202503')"},
    {"PA_FATURAMENTO_BPA_ATENDIMENTO", "", "INSERT INTO PA_FATURAMENTO_BPA_ATENDIMENTO VALUES ('202503', 1)"},
    {"EST_SALDO_PRODUTO", "", "INSERT INTO EST_SALDO_PRODUTO (CD_PRODUTO, ATE_ANO_MES) VALUES (900, 202502)"},
    {"EST_SALDO_MENSAL", "",
     "INSERT INTO EST_SALDO_MENSAL (CD_PRODUTO, CD_SUBESTOQUE, ANO_MES, QUANTIDADE_TOTAL, MEDIA, MOVIMENTOU)"
     " VALUES (900, 0, 202502, 12, 3.5, 'T')"},
    {"EST_SALDO_MUDANCA", "",
     "INSERT INTO EST_SALDO_MUDANCA (CD_PRODUTO, ANO_MES, CD_TRANSACAO) VALUES (900, 202503, 7)"},
};

/// The stock months that a version stored, which the steps below drop where they had not been done.
const QStringList StoredMonths{"EST_SALDO_MENSAL", "EST_SALDO_PRODUTO"};
constexpr int ManyDesksStep = 11;
/// The steps that drop the stock months stored before them.
constexpr int DropMonths[] = {ManyDesksStep, 13};

/// A version that made its databases with another structure: its commit, and the step at which the version before
/// this one, which stopped at the first step that found its work done, left it.
struct Version {
    const char* commit;
    int leftAt = 0;
};

std::string NameOf(const testing::TestParamInfo<Version>& info)
{
    return info.param.commit + (info.param.leftAt ? "_left_at_step_" + std::to_string(info.param.leftAt) : "");
}

void PrintTo(const Version& version, std::ostream* out)
{
    *out << version.commit;
}

class EveryEarlierVersionTest : public StructureTest, public testing::WithParamInterface<Version> {
protected:
    EveryEarlierVersionTest() : StructureTest(GetParam().commit)
    {
        for (const Kept& row : Little)
            if (has(row.table, row.column) && !(row.unlessKey && hasIndex(row.unlessKey)))
                sql(row.statement);
        // The first step commits apart from its record, and so did the version before.
        for (int done = 1; done < GetParam().leftAt; ++done) {
            const StructureStep& step = Structure::Steps().at(done - 1);
            for (const QString& statement : step.statements)
                sql(statement);
            sql("INSERT INTO GLO_ESTRUTURA (NR_PASSO, DS_PASSO, FL_COMPATIVEL) VALUES (?, ?, ?)",
                {step.number, step.title, step.earlierProgramsKeepWorking ? "T" : "F"});
        }
    }
};

TEST_P(EveryEarlierVersionTest, TheFirstLoginBringsItToTodaysStructureAndKeepsItsRows)
{
    const QStringList steps = recorded();
    const bool dropsMonths = std::ranges::any_of(DropMonths, [&](int number) {
        return std::ranges::none_of(steps,
                                    [&](const QString& step) { return step.section('|', 0, 0).toInt() == number; });
    });
    if (dropsMonths)
        apart.unite(QSet<QString>(StoredMonths.begin(), StoredMonths.end()));
    const QStringList before = contents();
    ASSERT_GT(before.size(), 500);

    ASSERT_TRUE(logIn());
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
    EXPECT_THAT(recorded(), testing::IsSupersetOf(steps));
    const QStringList after = contents();
    EXPECT_TRUE(after == before) << "Lost:\n"
                                 << Lacking(before, after).toStdString() << "\nGained:\n"
                                 << Lacking(after, before).toStdString();
    for (const QString& table : StoredMonths)
        if (dropsMonths) {
            EXPECT_EQ(count(table), 0) << table.toStdString();
        }
    EXPECT_THAT(rows("SELECT ID, ID_SEM_NUMERO FROM FIN_PAGAMENTO WHERE ID > 900 ORDER BY 1"),
                ElementsAre("901|901", "902|902", "903|0"));
    EXPECT_THROW(insert("FIN_PAGAMENTO", {{"CD_FORNECEDOR", 7}, {"NR_DOCUMENTO", "NF-1"}}), EDatabaseError);
    // The key tells a supplier's payables without a number apart.
    EXPECT_NO_THROW(insert("FIN_PAGAMENTO", {{"CD_FORNECEDOR", 7}, {"VL_DOCUMENTO", 904}}));

    // Later logins find nothing to do.
    const QStringList now = recorded();
    ASSERT_TRUE(logIn());
    EXPECT_EQ(recorded(), now);

    window->Free();
    conecta.SQLCnPrincipal->Close();
    expectTodaysStructure();
    expectNoScratch();
    conecta.SQLCnPrincipal->Close();
}

INSTANTIATE_TEST_SUITE_P(, EveryEarlierVersionTest,
                         testing::Values(Version{"f05cb91"}, Version{"0005cd9"}, Version{"fb42a9c"}, Version{"0812761"},
                                         Version{"0812761", 2}, Version{"da45636"}, Version{"7182148"},
                                         Version{"e3d5578"}),
                         NameOf);

/// The version before kept receivables unique by their number alone.
class PreviousVersionTest : public StructureTest {
protected:
    PreviousVersionTest() : StructureTest("e3d5578") {}
};

TEST_F(PreviousVersionTest, ItsReceivablesGetTheKeyPerLot)
{
    ASSERT_TRUE(hasIndex(NumberAlone));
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
    conecta.SQLCnPrincipal->Close();
}

/// The first structure, whose steps all make something, and the last before the steps, whose steps find most done.
class FourDesksTest : public StructureTest, public testing::WithParamInterface<const char*> {
protected:
    FourDesksTest() : StructureTest(GetParam()) {}
};

TEST_P(FourDesksTest, LoggingInAtOnceBringItUpOnceAndAllGoIn)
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

INSTANTIATE_TEST_SUITE_P(, FourDesksTest, testing::Values(First, "0812761"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(StructureTest, RepeatedDocumentsStoredBeforeTheKeyStayAndNewOnesAreUnique)
{
    for (int number = 12; number >= 1; --number)
        for (int copy = 0; copy < 2; ++copy)
            insert("FIN_RECEBIMENTO", {{"NR_DOCUMENTO", Format("REC-%.2d", number)}});
    const QString repeated = "SELECT NR_DOCUMENTO, COUNT(*) FROM FIN_RECEBIMENTO GROUP BY 1 HAVING COUNT(*) > 1";
    const QStringList before = rows(repeated);
    ASSERT_EQ(before.size(), 12);

    ASSERT_TRUE(logIn());
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
    EXPECT_EQ(rows(repeated), before);
    insert("FIN_RECEBIMENTO", {{"NR_DOCUMENTO", "REC-13"}});
    EXPECT_THROW(insert("FIN_RECEBIMENTO", {{"NR_DOCUMENTO", "REC-13"}}), EDatabaseError);
}

/// Something made by hand under a name that a step makes, and not as the step makes it.
struct MadeByHand {
    const char* what;
    QStringList made;
    int step;
    const char* object;
    /// In the error log, what the database has and what the step makes.
    QStringList found, madeByStep;
    /// Something else that the step makes, which must not stay: a query that then answers nothing.
    const char* undone;
    QStringList undo;
};

void PrintTo(const MadeByHand& hand, std::ostream* out)
{
    *out << hand.what;
}

class MadeByHandTest : public StructureTest, public testing::WithParamInterface<MadeByHand> {};

TEST_P(MadeByHandTest, TheStepThatMakesItIsRefusedNamingItAndChangesNothing)
{
    const MadeByHand& hand = GetParam();
    for (const QString& statement : hand.made)
        sql(statement);

    startWithoutLogin();
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(Format("Erro na atualização do banco de dados: Não foi possível atualizar a estrutura do "
                                   "banco de dados: o passo %d (%s) não pode ser feito, porque o banco de dados já "
                                   "tem %s, diferente do que ele faz.\r\nNada foi alterado por ele, e a diferença "
                                   "está no log de erros. Resolva-a e entre no sistema novamente.",
                                   hand.step, Structure::Steps().at(hand.step - 1).title, hand.object)));
    const QString logged = log();
    EXPECT_THAT(logged, Has(Format("Atualização do banco de dados, passo %d", hand.step)));
    for (const QString& line : hand.found + hand.madeByStep)
        EXPECT_THAT(logged, Has("\n  " + line + "\n"));
    EXPECT_THAT(rows(Done), ElementsAreArray(Numbers(1, hand.step - 1)));
    EXPECT_THAT(rows(hand.undone), IsEmpty());
    expectNoScratch();

    for (const QString& statement : hand.undo)
        sql(statement);
    ASSERT_TRUE(logIn());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
}

INSTANTIATE_TEST_SUITE_P(
    , MadeByHandTest,
    testing::Values(
        MadeByHand{"table",
                   {"CREATE TABLE EST_SALDO_PRODUTO (CD_PRODUTO INTEGER)"},
                   6,
                   "a tabela EST_SALDO_PRODUTO",
                   {"TABLE", "CD_PRODUTO INTEGER"},
                   {"CD_PRODUTO INTEGER NOT NULL", "ATE_ANO_MES INTEGER NOT NULL", "PRIMARY KEY (CD_PRODUTO)"},
                   "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'EST_SALDO_MENSAL'",
                   {"DROP TABLE EST_SALDO_PRODUTO"}},
        MadeByHand{"column",
                   {"ALTER TABLE VERSAO_SISTEMA ADD PROGRAMA VARCHAR(100)"},
                   3,
                   "a coluna PROGRAMA da tabela VERSAO_SISTEMA",
                   {"PROGRAMA VARCHAR(100) (conjunto de caracteres 53)"},
                   {"PROGRAMA BLOB SUB_TYPE 0 (segmento 80)"},
                   "SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'ASSINATURA'",
                   {"ALTER TABLE VERSAO_SISTEMA DROP PROGRAMA"}},
        MadeByHand{"key",
                   {"ALTER TABLE FIN_CHEQUES ADD CONSTRAINT UQ_FIN_CHEQUES_NUMERO UNIQUE (NR_CHEQUE, CD_BANCO)"},
                   10,
                   "a chave única UQ_FIN_CHEQUES_NUMERO da tabela FIN_CHEQUES",
                   {"UQ_FIN_CHEQUES_NUMERO: UNIQUE (NR_CHEQUE, CD_BANCO)"},
                   {"UQ_FIN_CHEQUES_NUMERO: UNIQUE (NR_CHEQUE, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, DV_CONTA)"},
                   // The index that the step drops before it meets the key is there again.
                   "SELECT 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM RDB$INDICES"
                   " WHERE RDB$INDEX_NAME = 'IX_FIN_CHEQUES_NUMERO')",
                   {"ALTER TABLE FIN_CHEQUES DROP CONSTRAINT UQ_FIN_CHEQUES_NUMERO"}},
        MadeByHand{"index",
                   {"CREATE TABLE EST_SALDO_MUDANCA (CD_PRODUTO INTEGER NOT NULL, ANO_MES INTEGER NOT NULL,"
                    " CD_TRANSACAO BIGINT NOT NULL)",
                    "CREATE INDEX IX_EST_SALDO_MUDANCA_PRODUTO ON EST_SALDO_MUDANCA (CD_PRODUTO)"},
                   11,
                   "o índice IX_EST_SALDO_MUDANCA_PRODUTO",
                   {"CD_PRODUTO"},
                   {"CD_PRODUTO, ANO_MES"},
                   "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'EST_SALDO_CALCULO'",
                   {"DROP INDEX IX_EST_SALDO_MUDANCA_PRODUTO"}}),
    [](const testing::TestParamInfo<MadeByHand>& info) { return std::string(info.param.what); });

/// The hospital of the version just before the steps.
class BeforeTheStepsTest : public StructureTest {
protected:
    BeforeTheStepsTest() : StructureTest("0812761") {}
};

TEST_F(BeforeTheStepsTest, AStepThatTheEngineRefusesStopsTheRestSaysWhichAndLogsTheEnginesWords)
{
    // Another workstation holds a month that the many desks' step drops. The client tells a wait that ends so in
    // Portuguese, and keeps the engine's words for the log.
    sql("INSERT INTO EST_SALDO_MENSAL (CD_PRODUTO, CD_SUBESTOQUE, ANO_MES) VALUES (900, 0, 202502)");
    conecta.SQLCnPrincipal->DefaultParams.set("LockTimeout", "1");
    const auto other = otherWorkstation();
    std::optional<UnitOfWork> held(std::in_place, *other);
    other->execute("UPDATE EST_SALDO_MENSAL SET MEDIA = 1");
    const QString title = Structure::Steps().at(ManyDesksStep - 1).title;

    startWithoutLogin();
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(AllOf(Has(Format("o passo %d (%s) falhou, porque outra estação de trabalho está alterando "
                                             "os registros que ele altera.\r\nOs passos anteriores a ele estão feitos",
                                             ManyDesksStep, title)),
                                  Has("está no log de erros"))));
    EXPECT_THAT(log(), AllOf(Has(Format("Atualização do banco de dados, passo %d (%s): %s (", ManyDesksStep, title,
                                        LockTimeoutText)),
                             Has("concurrent")));
    EXPECT_THAT(rows(Done), ElementsAreArray(Numbers(1, ManyDesksStep - 1)));

    held.reset();
    ASSERT_TRUE(logIn());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
    EXPECT_EQ(count("EST_SALDO_MENSAL"), 0);
}

/// Rows that a step's new key refuses, though some of their columns are NULL.
struct Repeats {
    const char* what;
    QList<QList<std::pair<QString, QVariant>>> rows;
    const char* table;
    int step;
    const char* named;
};

void PrintTo(const Repeats& repeats, std::ostream* out)
{
    *out << repeats.what;
}

class RepeatsTest : public StructureTest, public testing::WithParamInterface<Repeats> {};

TEST_P(RepeatsTest, AreNamedAndKeepTheStepOutUntilTheyAreMended)
{
    const Repeats& repeats = GetParam();
    for (const auto& row : repeats.rows)
        insert(repeats.table, row);
    const StructureStep& step = Structure::Steps().at(repeats.step - 1);

    startWithoutLogin();
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(Format("Erro na atualização do banco de dados: Não foi possível atualizar a estrutura do "
                                   "banco de dados: o passo %d (%s) não pode ser feito enquanto houver %s: %s.\r\n"
                                   "Nada foi alterado por ele. Corrija esses registros e entre no sistema novamente.",
                                   step.number, step.title, step.preventedBy, repeats.named)));
    EXPECT_THAT(rows(Done), ElementsAreArray(Numbers(1, step.number - 1)));

    sql(Format("DELETE FROM %s WHERE ID = (SELECT MAX(ID) FROM %s)", repeats.table, repeats.table));
    ASSERT_TRUE(logIn());
    EXPECT_THAT(rows(Done), ElementsAreArray(AllSteps()));
}

INSTANTIATE_TEST_SUITE_P(
    , RepeatsTest,
    testing::Values(
        Repeats{"payables_without_supplier",
                {{{"NR_DOCUMENTO", "NF-77"}, {"VL_DOCUMENTO", 10}}, {{"NR_DOCUMENTO", "NF-77"}, {"VL_DOCUMENTO", 20}}},
                "FIN_PAGAMENTO",
                9,
                "NF-77 (sem fornecedor)"},
        Repeats{"cheques_without_branch_digit",
                {{{"NR_CHEQUE", "000123"}, {"CD_BANCO", 1}, {"AGENCIA", "1234"}, {"CONTA", "5678"}, {"DV_CONTA", "9"}},
                 {{"NR_CHEQUE", "000123"}, {"CD_BANCO", 1}, {"AGENCIA", "1234"}, {"CONTA", "5678"}, {"DV_CONTA", "9"}}},
                "FIN_CHEQUES",
                10,
                "000123 (banco 1, agência 1234, conta 5678-9)"}),
    [](const testing::TestParamInfo<Repeats>& info) { return std::string(info.param.what); });

TEST_F(StructureTest, TheChequesThatTheStepNamesAreThoseThatItsKeyRefuses)
{
    const QStringList key{"NR_CHEQUE", "CD_BANCO", "AGENCIA", "DV_AGENCIA", "CONTA", "DV_CONTA"};
    const QVariantList full{"000123", 1, "1234", "5", "5678", "9"};
    const StructureStep& step = Structure::Steps().at(9);
    ASSERT_THAT(step.check, Has("FROM FIN_CHEQUES"));
    // Two cheques each: the second is the first with these columns NULL, or with these values.
    const QList<std::pair<QVariantList, QVariantList>> pairs{
        {full, full},
        {{"000123", 1, "1234", {}, "5678", "9"}, {"000123", 1, "1234", {}, "5678", "9"}},
        {{"000123", {}, {}, {}, {}, {}}, {"000123", {}, {}, {}, {}, {}}},
        {{{}, {}, {}, {}, {}, {}}, {{}, {}, {}, {}, {}, {}}},
        {{"000123", 1, "1234", {}, "5678", "9"}, {"000123", 1, "1234", "", "5678", "9"}},
        {full, {"000123", 1, "1234", "5", "5679", "9"}},
    };
    for (qsizetype at = 0; at < pairs.size(); ++at) {
        const auto& [first, second] = pairs[at];
        sql("DELETE FROM FIN_CHEQUES");
        for (const QVariantList& cheque : {first, second}) {
            QList<std::pair<QString, QVariant>> columns;
            for (qsizetype column = 0; column < key.size(); ++column)
                columns.append({key[column], cheque[column]});
            insert("FIN_CHEQUES", columns);
        }
        const bool named = !rows(step.check).isEmpty();
        bool refused = false;
        try {
            Transaction keyed(*conecta.SQLCnPrincipal);
            keyed.executeOnce(Format("ALTER TABLE FIN_CHEQUES ADD CONSTRAINT UQ_TESTE UNIQUE (%s)", key.join(", ")));
            keyed.commit();
            sql("ALTER TABLE FIN_CHEQUES DROP CONSTRAINT UQ_TESTE");
        } catch (const EDatabaseError&) {
            refused = true;
        }
        EXPECT_EQ(named, refused) << "pair " << at;
    }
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
        // The eighth step's key gave way to the twelfth's, and it makes nothing now.
        EXPECT_EQ(steps[at].statements.isEmpty(), steps[at].number == 8) << steps[at].number;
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
