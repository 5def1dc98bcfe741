#include "platform/db/Transaction.h"
#include "session/Statements.h"
#include "stock/AcertoEstoque.h"
#include "stock/SalePrices.h"
#include "stock/SubStocks.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Workstations.h"

#include <optional>
#include <random>

namespace kq::test {
namespace {

// The month balances stored for positions and prices are a cache of the walk over the lines. Desks post, correct,
// delete and confirm lines of the same products at once, under their own movements and each other's, confirm and
// unconfirm each other's movements, and read (which stores), while the months turn; after every round the cache must
// be what a walk from the first line gives, and no desk may have seen a box.

constexpr int Products[] = {1, 2, 3};
constexpr int SubStockCount = 3;
constexpr int FirstMonth = 202504; // of round 1; each round is the month after
constexpr int Headers = 4; // movements of each desk, which confirm the lines under them not confirmed themselves

class StoredBalancesTest;

/// What the desks do in a round, all at once.
struct Interleaving {
    const char* name;
    int desks;
    int rounds;
    std::function<void(StoredBalancesTest&, int round, int desk)> act;
};

void PrintTo(const Interleaving& row, std::ostream* out)
{
    *out << row.name;
}

TDateTime dayOf(int month, int day = 10, int hour = 14, int minute = 5, int second = 9)
{
    return EncodeDateTime(month / 100, month % 100, day, hour, minute, second);
}

int monthOf(int round)
{
    const TDateTime first = dayOf(FirstMonth).addMonths(round - 1);
    return first.year() * 100 + first.month();
}

int addMonths(int month, int count)
{
    const TDateTime moved = dayOf(month).addMonths(count);
    return moved.year() * 100 + moved.month();
}

int controlOf(int desk, int header)
{
    return 1000 + 10 * desk + header;
}

/// Every value as text, doubles to the last digit.
QStringList texts(const ResultSet& result)
{
    QStringList lines;
    for (const Row& row : result.rows) {
        QStringList values;
        for (const QVariant& value : row.values())
            values << (value.isNull()                        ? QString("NULL")
                       : value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 17)
                                                             : AsString(value));
        lines << values.join('|');
    }
    return lines;
}

class StoredBalancesTest : public SampleTest, public testing::WithParamInterface<Interleaving> {
public:
    /// A line of the product in the month, at a moment of its own. Entries reach sub-stock 1, transfers go from it,
    /// exits leave any; a line that is not confirmed counts once its desk's movement is.
    static QString lineInsert()
    {
        return "INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_ORIGEN,"
               " SUB_ESTOQUE_DESTINO, QUANTIDADE, VALOR_TOTAL, REG_CONFIRMADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    }
    static Args line(int control, int product, const QString& kind, TDateTime moment, double quantity,
                     bool confirmed = true, int subStock = 2)
    {
        const QVariant none;
        const bool entry = kind == "ENF";
        return {control,
                product,
                kind,
                moment,
                entry ? none : QVariant(kind == "TRF" ? 1 : subStock),
                entry           ? QVariant(1)
                : kind == "TRF" ? QVariant(subStock)
                                : none,
                quantity,
                entry ? quantity * (2 + product + control % 7 / 10.0) : 0.0,
                confirmed ? "T" : "F"};
    }
    static void post(const Args& values) { EXPECT_TRUE(Statements::ExecQuery(lineInsert(), values)); }

    void randomWork(int round, int desk)
    {
        std::mt19937 random(seed + 7919 * round + desk);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        const int month = monthOf(round);
        // Each desk confirms and unconfirms the movements of one desk in a round, another one in most rounds.
        const int headersOf = (desk + round) % GetParam().desks;
        const auto someLine = [&](int daysBack) {
            const int product = Products[pick(3)];
            static const char* const kinds[] = {"ENF", "TRF", "SPA", "SPA"};
            const QString kind = kinds[pick(4)];
            const TDateTime moment =
                dayOf(month, 1).addDays(-daysBack).addSeconds(pick(28) * 86'400 + pick(86'400)); // within a month
            // Often under the first movement of a desk, which may be the one that another desk holds changed.
            const int control = controlOf(pick(GetParam().desks), pick(2) == 0 ? 0 : pick(Headers));
            return line(control, product, kind, moment, 1 + pick(kind == "ENF" ? 40 : 9), pick(2) == 0,
                        1 + pick(SubStockCount));
        };
        const auto ownLine = [&] {
            return Statements::FirstRow("SELECT FIRST 1 SKIP ? CODIGO FROM ESTMOVIQUANTIDADE"
                                        " WHERE CONTROL BETWEEN ? AND ? ORDER BY CODIGO",
                                        {pick(12), controlOf(desk, 0), controlOf(desk, Headers - 1)})
                .integer("CODIGO");
        };
        const auto read = [&] {
            const int product = Products[pick(3)];
            if (pick(3) == 0)
                SalePrices::EstCalcValorVendaProduto(product, 2, TTipoCalculoVendaProduto::CustoMedio, 10,
                                                     quint16(month / 100), quint16(month % 100));
            else if (pick(2) == 0)
                SubStocks::EstGetPosicaoProdutoSubEstoque(product, Today());
            else
                SubStocks::EstGetPosicaoProdutoSubEstoque(product, 1 + pick(SubStockCount), month / 100, month % 100);
        };
        const auto act = [&] {
            switch (pick(8)) {
            case 0: post(someLine(0)); break;                  // this month
            case 1: post(someLine(31)); break;                 // last month
            case 2: post(someLine(31 * (1 + pick(6)))); break; // a month to half a year back
            case 3:
                if (const int code = ownLine()) {
                    EXPECT_TRUE(Statements::ExecQuery("UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE = ? WHERE CODIGO = ?",
                                                      {1 + pick(30), code}));
                }
                break;
            case 4:
                if (const int code = ownLine()) {
                    EXPECT_TRUE(Statements::ExecQuery("DELETE FROM ESTMOVIQUANTIDADE WHERE CODIGO = ?", {code}));
                }
                break;
            case 5: // a movement of another desk, which the others post under, held while this unit reads
                EXPECT_TRUE(Statements::Atomically([&] {
                    EXPECT_TRUE(Statements::ExecQuery("UPDATE ESTMOVIMENTOS SET REG_CONFIRMADO ="
                                                      " IIF(REG_CONFIRMADO = 'T', 'F', 'T') WHERE CONTROL = ?",
                                                      {controlOf(headersOf, 1 + pick(Headers - 1))}));
                    read();
                    return true;
                }));
                break;
            case 6: // a unit that stays open while it reads, and so stores, what it is changing
                EXPECT_TRUE(Statements::Atomically([&] {
                    post(someLine(31 * pick(3)));
                    read();
                    post(someLine(31 * pick(3)));
                    return true;
                }));
                break;
            default: read();
            }
        };
        // Most desks hold a change of a movement open across the round, while the others post under it and store what
        // it decides on.
        std::optional<Transaction> held;
        if (pick(4) != 0) {
            held.emplace(TSQLConnection::main());
            held->execute(
                "UPDATE ESTMOVIMENTOS SET REG_CONFIRMADO = IIF(REG_CONFIRMADO = 'T', 'F', 'T') WHERE CONTROL = ?",
                {controlOf(headersOf, 0)});
        }
        for (int action = 2 + pick(2); action > 0; --action)
            act();
        Workstations::lineUp(TSQLConnection::main(), GetParam().desks, 500 + round);
        for (int action = 2 + pick(2); action > 0; --action)
            act();
        if (held)
            held->commit();
    }

    /// The stored months that the readers trust, and what they answer, against a walk from the first line.
    void expectTheWalk(int round)
    {
        const int month = monthOf(round);
        for (const int product : Products) {
            SCOPED_TRACE(
                Format("product %d after round %d (seed %s)", product, round, QString::number(seed)).toStdString());
            const QString trusted = "SELECT COALESCE(ATE_ANO_MES, 0) FROM PP_EST_SALDO_GUARDADO(?, NULL, 999912)";
            const int upTo = value(trusted, {product}).toInt();
            const QString stored =
                "SELECT CD_SUBESTOQUE, ANO_MES, QUANTIDADE_TOTAL, MEDIA, ULTIMO_CUSTO, ULTIMA_COMPRA,"
                " MAIOR_COMPRA, MOVIMENTOU FROM EST_SALDO_MENSAL"
                " WHERE CD_PRODUTO = ? AND ANO_MES <= ? ORDER BY 1, 2";
            TSQLConnection& main = *conecta.SQLCnPrincipal;
            const QStringList cached = texts(main.query(stored, {product, upTo}));
            const QStringList answered = answers(
                product, month, [&](const QString& query, const Args& args) { return main.query(query, args); });

            Transaction walking(main);
            walking.execute("DELETE FROM EST_SALDO_MENSAL WHERE CD_PRODUTO = ?", {product});
            walking.execute("UPDATE OR INSERT INTO EST_SALDO_PRODUTO (CD_PRODUTO, ATE_ANO_MES) VALUES (?, 0)",
                            {product});
            const auto inWalk = [&](const QString& query, const Args& args) { return walking.query(query, args); };
            EXPECT_EQ(answered, answers(product, month, inWalk));
            walking.execute("EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(?, ?)", {product, month});
            EXPECT_EQ(cached, texts(walking.query(stored, {product, upTo})));
            walking.rollback();
        }
    }

    /// The balance carried into every month of the test, in the whole hospital and in each sub-stock, and the prices
    /// that walk the history.
    static QStringList answers(int product, int month,
                               const std::function<ResultSet(const QString&, const Args&)>& query)
    {
        QStringList all;
        for (int carried = 202412; carried <= month; carried = addMonths(carried, 1))
            for (int subStock = 0; subStock <= SubStockCount; ++subStock)
                all << texts(query("SELECT QUANTIDADE_TOTAL, VALOR_TOTAL, CUSTO_MEDIO, ULTIMO_CUSTO"
                                   " FROM PP_EST_EXTRATO_PRODUTO(?, ?, ?, ?) WHERE CODIGO IS NULL",
                                   {product, subStock == 0 ? QVariant() : subStock, addMonths(carried, -1), carried}))
                           .join(';');
        for (const char* method : {"CUSTO_MEDIO", "ULTIMA_COMPRA", "VALOR_DA_MAIOR_COMPRA"})
            all << texts(query("SELECT PRECO_VENDA_ATUALIZADO FROM PP_EST_CALC_VALOR_VENDA_PRODUTO(?, 2, ?, 10, ?, ?)",
                               {product, method, month / 100, month % 100}));
        return all;
    }

    unsigned seed = 0;
};

/// A step of a fixed interleaving of two desks or more, which line up before it.
void step(int round, int at, int desks = 2)
{
    Workstations::lineUp(TSQLConnection::main(), desks, 1000 * round + at);
}

/// Three desks: the first changes a movement and holds its transaction open while the second commits a line of the
/// product that the change decides on and the third reads the product, and so stores its months; then the first
/// commits. Before its change the first may commit what the round starts from. Each round has a movement of its own.
Interleaving headerChangeBesideAPosting(const char* name, int product,
                                        std::function<void(Transaction& change, int control, int round)> change,
                                        std::function<void(int control, int round)> posting)
{
    return {.name = name, .desks = 3, .rounds = 2, .act = [=](StoredBalancesTest&, int round, int desk) {
                const int control = controlOf(0, round - 1);
                if (desk == 0) {
                    Transaction changing(TSQLConnection::main());
                    change(changing, control, round);
                    step(round, 1, 3);
                    step(round, 2, 3);
                    step(round, 3, 3);
                    changing.commit();
                } else {
                    step(round, 1, 3);
                    if (desk == 1)
                        posting(control, round);
                    step(round, 2, 3);
                    if (desk == 2)
                        SubStocks::EstGetPosicaoProdutoSubEstoque(product, Today());
                    step(round, 3, 3);
                }
            }};
}

void setConfirmed(Transaction& changing, int control, bool confirmed)
{
    changing.execute("UPDATE ESTMOVIMENTOS SET REG_CONFIRMADO = ? WHERE CONTROL = ?", {confirmed ? "T" : "F", control});
}

const Interleaving Rows[] = {
    {.name = "FourDesksAtRandom",
     .desks = 4,
     .rounds = 20,
     .act = [](StoredBalancesTest& test, int round, int desk) { test.randomWork(round, desk); }},
    {.name = "EightDesksAtRandom",
     .desks = 8,
     .rounds = 20,
     .act = [](StoredBalancesTest& test, int round, int desk) { test.randomWork(round, desk); }},
    // A forgotten exit of last month is posted while another desk stores last month at the start of this one.
    {.name = "LateExitWhileLastMonthIsStored",
     .desks = 2,
     .rounds = 2,
     .act =
         [](StoredBalancesTest& test, int round, int desk) {
             const int lastMonth = addMonths(monthOf(round), -1);
             if (desk == 0) {
                 step(round, 1);
                 test.post(test.line(controlOf(0, 0), 1, "SPA", Now(), 3));
                 SubStocks::EstGetPosicaoProdutoSubEstoque(1, Today()); // stores last month
                 step(round, 2);
             } else {
                 Transaction late(TSQLConnection::main());
                 late.execute(test.lineInsert(), test.line(controlOf(1, 0), 1, "SPA", dayOf(lastMonth, 20), 40));
                 step(round, 1);
                 step(round, 2);
                 late.commit();
             }
         }},
    // Two late postings into a stored month at once: neither waits for the other, and both count.
    {.name = "TwoLatePostingsIntoAStoredMonth",
     .desks = 2,
     .rounds = 2,
     .act =
         [](StoredBalancesTest& test, int round, int desk) {
             SubStocks::EstGetPosicaoProdutoSubEstoque(2, Today());
             step(round, 1);
             Transaction late(TSQLConnection::main());
             late.execute(test.lineInsert(),
                          test.line(controlOf(desk, 0), 2, "SPA", dayOf(addMonths(monthOf(round), -1), 12 + desk), 40));
             step(round, 2);
             late.commit();
         }},
    // An exit inserted a moment before midnight at the month's turn and committed after it, while another desk,
    // already in the new month, stores the month that has just closed.
    {.name = "ExitAcrossTheMonthsTurn",
     .desks = 2,
     .rounds = 2,
     .act =
         [](StoredBalancesTest& test, int round, int desk) {
             const int closing = addMonths(monthOf(round), -1);
             const TDateTime lastSecond = dayOf(addMonths(closing, 1), 1, 0, 0, 0).addSeconds(-12);
             if (desk == 0) {
                 test.clock.moment = lastSecond;
                 Transaction exit(TSQLConnection::main());
                 exit.execute(test.lineInsert(), test.line(controlOf(0, 0), 3, "SPA", lastSecond, 7));
                 step(round, 1);
                 step(round, 2);
                 exit.commit();
             } else {
                 step(round, 1);
                 SubStocks::EstGetPosicaoProdutoSubEstoque(3, 1, monthOf(round) / 100, monthOf(round) % 100);
                 step(round, 2);
             }
         }},
    // An old line's quantity is corrected, another deleted and a third back-dated while another desk stores the same
    // product, and again while its storing is held open: the postings neither fail nor wait.
    {.name = "CorrectionsWhileTheProductIsStored",
     .desks = 2,
     .rounds = 2,
     .act =
         [](StoredBalancesTest& test, int round, int desk) {
             const int month = monthOf(round);
             if (desk == 0) {
                 const auto correct = [&] {
                     const int old = Statements::FirstRow("SELECT MIN(CODIGO) AS C FROM ESTMOVIQUANTIDADE"
                                                          " WHERE PRODUTO = 1 AND CONTROL = ?",
                                                          {controlOf(0, 1)})
                                         .integer("C");
                     EXPECT_TRUE(Statements::ExecQuery(
                         "UPDATE ESTMOVIQUANTIDADE SET QUANTIDADE = QUANTIDADE + 1 WHERE CODIGO = ?", {old}));
                     EXPECT_TRUE(
                         Statements::ExecQuery("DELETE FROM ESTMOVIQUANTIDADE WHERE CODIGO = (SELECT MAX(CODIGO)"
                                               " FROM ESTMOVIQUANTIDADE WHERE PRODUTO = 1 AND CONTROL = ?)",
                                               {controlOf(0, 1)}));
                     test.post(test.line(controlOf(0, 1), 1, "ENF", dayOf(addMonths(month, -3)), 12));
                 };
                 test.post(test.line(controlOf(0, 1), 1, "ENF", dayOf(addMonths(month, -5)), 20));
                 test.post(test.line(controlOf(0, 1), 1, "SPA", dayOf(addMonths(month, -4)), 2));
                 step(round, 1);
                 correct(); // while the other desk stores
                 step(round, 2);
                 step(round, 3);
                 correct(); // while its storing is still open
                 step(round, 4);
             } else {
                 step(round, 1);
                 SubStocks::EstGetPosicaoProdutoSubEstoque(1, Today());
                 step(round, 2);
                 Transaction storing(TSQLConnection::main());
                 storing.execute("EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(1, ?)", {addMonths(month, -1)});
                 step(round, 3);
                 step(round, 4);
                 storing.commit();
             }
         }},
    // A line that counts only through its movement is posted and committed while another desk is confirming that
    // movement: the storing in between cannot see the confirmation, which then comes without the line's month.
    headerChangeBesideAPosting(
        "LineUnderAMovementBeingConfirmed", 1,
        [](Transaction& changing, int control, int) { setConfirmed(changing, control, true); },
        [](int control, int round) {
            StoredBalancesTest::post(
                StoredBalancesTest::line(control, 1, "SPA", dayOf(addMonths(monthOf(round), -2)), 777, false));
        }),
    // The same while the movement's confirmation is taken back: the line's units stop counting.
    headerChangeBesideAPosting(
        "LineUnderAMovementBeingUnconfirmed", 2,
        [](Transaction& changing, int control, int round) {
            EXPECT_TRUE(
                Statements::ExecQuery("UPDATE ESTMOVIMENTOS SET REG_CONFIRMADO = 'T' WHERE CONTROL = ?", {control}));
            StoredBalancesTest::post(
                StoredBalancesTest::line(control, 2, "ENF", dayOf(addMonths(monthOf(round), -1)), 300, false));
            setConfirmed(changing, control, false);
        },
        [](int control, int round) {
            StoredBalancesTest::post(
                StoredBalancesTest::line(control, 2, "SPA", dayOf(addMonths(monthOf(round), -2)), 90, false));
        }),
    // A line of a movement being confirmed is moved eighteen months back by another desk.
    headerChangeBesideAPosting(
        "LineMovedBackUnderAMovementBeingConfirmed", 3,
        [](Transaction& changing, int control, int round) {
            StoredBalancesTest::post(
                StoredBalancesTest::line(control, 3, "ENF", dayOf(addMonths(monthOf(round), -1)), 50, false));
            setConfirmed(changing, control, true);
        },
        [](int control, int round) {
            EXPECT_TRUE(Statements::ExecQuery(
                "UPDATE ESTMOVIQUANTIDADE SET DATA_MOVIMENTO = ? WHERE CODIGO = (SELECT MAX(CODIGO)"
                " FROM ESTMOVIQUANTIDADE WHERE CONTROL = ?)",
                {dayOf(addMonths(monthOf(round), -18)), control}));
        }),
    // An adjustment's closing writes its exit's movement, confirmed, while a desk posts a unit's exit by that
    // adjustment, which counts through the movement.
    headerChangeBesideAPosting(
        "UnitExitBesideTheAdjustmentClosing", 1,
        [](Transaction& changing, int, int round) {
            TAcertoEstoque adjustment;
            adjustment.setCdControl(2000 + round);
            adjustment.setDtEncerramento(dayOf(addMonths(monthOf(round), -3)));
            changing.executeOnce(adjustment.insertSaidaAcertoStatement());
        },
        [](int, int round) {
            TAcertoEstoqueItens unit;
            unit.setCdBarcode(round);
            unit.setCdProduto(1);
            unit.setCdSubestoque(2);
            unit.setCdControl(2000 + round);
            unit.setDtEncerramento(dayOf(addMonths(monthOf(round), -3)));
            EXPECT_TRUE(Statements::ExecQuery(unit.insertSaidaAcertoStatement()));
        }),
};

/// Every desk acts in each round at once; then one of them, while the others wait, compares the cache with the walk.
/// The rounds are a month apart.
TEST_P(StoredBalancesTest, StoredMonthsAreTheWalk)
{
    const Interleaving& row = GetParam();
    seed = qEnvironmentVariableIsSet("KQ_STOCK_SEED") ? qgetenv("KQ_STOCK_SEED").toUInt() : std::random_device()();
    if (Workstations::joined()) {
        logOn(4);
        const int desk = Workstations::desk();
        for (int round = 1; round <= row.rounds; ++round) {
            clock.moment = dayOf(monthOf(round), 1 + (round * 7 + desk) % 27, 9 + desk % 10);
            Workstations::lineUp(*conecta.SQLCnPrincipal, row.desks, 3 * round);
            row.act(*this, round, desk);
            Workstations::lineUp(*conecta.SQLCnPrincipal, row.desks, 3 * round + 1);
            if (desk == 0)
                expectTheWalk(round);
            Workstations::lineUp(*conecta.SQLCnPrincipal, row.desks, 3 * round + 2);
        }
        return;
    }

    std::cout << "seed " << seed << " (KQ_STOCK_SEED replays it)\n";
    qputenv("KQ_STOCK_SEED", QByteArray::number(seed));
    const Server server;
    const TDatabaseParams served = server.serve(database);
    TKQCprInfo::write("Principal", served);
    for (int desk = 0; desk < row.desks; ++desk)
        for (int header = 0; header < Headers; ++header)
            insert("ESTMOVIMENTOS", {{"CONTROL", controlOf(desk, header)}, {"REG_CONFIRMADO", "F"}});
    Workstations::run({{"Principal", served}}, row.desks);
    EXPECT_GT(count("EST_SALDO_MENSAL"), 0);
    conecta.SQLCnPrincipal->Close();
}

INSTANTIATE_TEST_SUITE_P(Desks, StoredBalancesTest, testing::ValuesIn(Rows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kq::test
