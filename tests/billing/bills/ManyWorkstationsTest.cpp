/*
 * Runs the same work on several workstations against one served database and checks that they
 * leave what the work should leave once. The single test body plays two roles: the coordinating
 * run serves the database, prepares it, starts the workstations and checks the result, while a
 * joined workstation only lines up with the others and acts, round after round. Because act runs
 * in one role and prepare and expect in the other, what a row of the table checks has to be read
 * back from the database. Rounds count from 1, and the keys of the prepared rows are derived from
 * them.
 */
#include "billing/bills/Closing.h"
#include "billing/windows/uConfiguraConvenio.h"
#include "care/ClientSuppliers.h"
#include "care/Wards.h"
#include "exports/bpa/BpaStaging.h"
#include "exports/cih/CihStaging.h"
#include "exports/sus/SusExport.h"
#include "platform/db/Transaction.h"
#include "session/ConfigUser.h"
#include "session/Configuration.h"
#include "session/Statements.h"
#include "session/Users.h"
#include "stock/SalePrices.h"
#include "stock/StockLots.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Windows.h"
#include "support/Workstations.h"

namespace kq::test {
namespace {

constexpr int Desks = 4;
// Several expectations are written out for three rounds, such as 101 to 103 or the statuses A, I,
// A, and have to change with this number.
constexpr int Rounds = 3;
// Rounds start at 1, so 100 itself stays unused and "CONTROL > 100" selects just the entries 101
// to 103.
constexpr int Entry = 100;  // the entry of round r is Entry + r
constexpr int Exit = 200;   // the same for the transactions that a kit is scanned into
constexpr int Client = 500; // and for the clients and suppliers sent to the other side
constexpr int Supplier = 600;
// Round 1 starts at 710 and round 3 ends at 733. The numbers stay distinct only while there are at
// most ten desks.
constexpr int Bill = 700; // bill Bill + 10 * round + desk, in the sample's lot 1

// Declared ahead because the two types need each other: the work takes the fixture by reference,
// and the fixture is parameterized by the work.
class ManyWorkstationsTest;

/// Work that workstations may do at the same moment, and what one of them would have left.
struct SharedWork {
    const char* name;
    // Called by each desk in each round, twelve times in all, so it has to bear being repeated as
    // well as being run side by side.
    std::function<void(ManyWorkstationsTest&, int round, int desk)> act;
    std::function<void(ManyWorkstationsTest&)> expect;
    // May stay empty; the test body looks before it calls, as calling an empty std::function
    // throws.
    std::function<void(ManyWorkstationsTest&)> prepare = {};
    // Asks for a second served database, a copy of "sus", which the workstations then find under
    // the name SUS.
    bool exportsToSus = false;
};

// GoogleTest finds this overload by the argument's namespace and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const SharedWork& work, std::ostream* out)
{
    *out << work.name;
}

// The using declarations make inherited members public, because the functions in the Work table
// stand outside the class and could not call them otherwise.
class ManyWorkstationsTest : public WithWindows<SampleTest>,
                             public ClientSuppliers,
                             public Closing,
                             public testing::WithParamInterface<SharedWork> {
public:
    using DatabaseTest::count;
    using DatabaseTest::insert;
    using DatabaseTest::rows;
    using DatabaseTest::setting;
    using DatabaseTest::sql;
    using WithWindows::open;

    // Reads from the exported side over a connection of its own. The temporary that owns it lives
    // until the end of this statement, long enough for rows to collect its strings. Needs sus to
    // be set, so it is for work with exportsToSus.
    QStringList captured(const QString& query) { return rows(query, {}, conecta.createSQLConnection(sus).get()); }

    /// Two settings in one unit of work, in the order given; a unit that is refused says why and writes neither.
    void setBoth(const QStringList& keys, const QString& value)
    {
        try {
            UnitOfWork unit(*conecta.SQLCnPrincipal);
            for (const QString& key : keys)
                Configuration::GloSetConfigSystemValue("EMPRESA", key, "1", value);
            // Reached only when both settings were written; an exception from either one leaves
            // the block before the commit.
            unit.commit();
        } catch (const EDatabaseError& error) {
            // A lock timeout is the one refusal that crossing units may meet. Any other database
            // error fails the test here.
            EXPECT_EQ(error.Message(), LockTimeoutText);
        }
    }

    // Filled in by the coordinating run before the workstations start, and only for work that
    // exports.
    TDatabaseParams sus;
};

// Designated initializers must follow the order of the struct's fields, so prepare stands after
// expect although it runs first.
const SharedWork Work[] = {
    {.name = "BpaMonth",
     .act = [](auto&, int, int) { EXPECT_TRUE(BpaStaging::fatBpaSumarizaMovimento("9990011", "202503")); },
     .expect =
         [](ManyWorkstationsTest& test) {
             // Equal counts show that no organisation, sheet and sequence combination occurs
             // twice; twelve summaries of the same month still leave four rows.
             EXPECT_THAT(test.rows("SELECT COUNT(*), COUNT(DISTINCT PRD_ORG || PRD_FLH || PRD_SEQ)"
                                   " FROM PA_FATURAMENTO_BPA WHERE PRD_CMP = '202503'"),
                         ElementsAre("4|4"));
         }},
    {.name = "EntryUnits",
     .act =
         [](ManyWorkstationsTest&, int round, int desk) {
             // Confirming the entry and creating its units, both at once.
             EXPECT_TRUE(desk % 2 == 0 ? StockLots::EstGeraDadosLote(Entry + round, 4)
                                       : StockLots::EstGeraBarCodeSis(Entry + round));
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             // One lot per entry, although two desks confirm each entry while two others create
             // its units.
             EXPECT_THAT(
                 test.rows("SELECT CONTROL, COUNT(*) FROM EST_LOTE_ESTOQUE WHERE CONTROL > ? GROUP BY 1", {Entry}),
                 ElementsAre("101|1", "102|1", "103|1"));
             // Ten units match the quantity of 10 that prepare stores for each entry; a second set
             // made by another desk would show as 20.
             EXPECT_THAT(test.rows("SELECT CONTROL, COUNT(*) FROM EST_LOTE_ESTOQUE_ITENS WHERE CONTROL > ?"
                                   " GROUP BY 1",
                                   {Entry}),
                         ElementsAre("101|10", "102|10", "103|10"));
         },
     .prepare =
         [](ManyWorkstationsTest& test) {
             for (int round = 1; round <= Rounds; ++round)
                 test.sql("INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, LOTE, VALIDADE, QUANTIDADE, VALOR_TOTAL,"
                          " REG_CONFIRMADO) VALUES (?, 1, 'L1', '2030-06-10', 10, 11, 'T')",
                          {Entry + round});
         }},
    {.name = "KitScan",
     .act = [](auto&, int round,
               int) { EXPECT_TRUE(StockLots::EstLoadKitBarCode("K1001", Exit + round, 3, Now(), "SCO")); },
     .expect =
         [](ManyWorkstationsTest& test) {
             // Four desks scan the same kit into the same transaction. Three lines with three bar
             // codes are one scan's worth; if each desk added its own, there would be twelve.
             EXPECT_THAT(test.rows("SELECT CONTROL, COUNT(*), COUNT(DISTINCT CD_BARCODE) FROM ESTMOVIQUANTIDADE"
                                   " WHERE CONTROL > ? GROUP BY 1",
                                   {Exit}),
                         ElementsAre("201|3|3", "202|3|3", "203|3|3"));
         }},
    {.name = "SusExport",
     .act = [](auto&, int, int) { EXPECT_TRUE(SusExport::ExportaSus(1)); },
     .expect =
         [](ManyWorkstationsTest& test) {
             // The doctor and the patient are shared and appear once, while each of the twelve
             // exports leaves an admission; 12/12 means that no two share a number. UNION ALL is
             // needed because a plain UNION would fold the two equal counts into one row.
             EXPECT_THAT(test.captured("SELECT COUNT(*) FROM MEDICOS UNION ALL SELECT COUNT(*) FROM PACIENTES"
                                       " UNION ALL SELECT COUNT(DISTINCT NR_INTERNACAO) || '/' || COUNT(*)"
                                       " FROM INTERNACOES"),
                         ElementsAre("1", "1", Format("%d/%d", Desks * Rounds, Desks * Rounds)));
         },
     .exportsToSus = true},
    {.name = "ClientAndSupplier",
     .act =
         [](ManyWorkstationsTest& test, int round, int desk) {
             // Two desks send the same client while the other two send the same supplier, so both
             // directions meet in the link table GLO_CLIFOR.
             if (desk % 2 == 0)
                 test.SendClienteToFornecedor(Client + round);
             else
                 test.SendFornecedorToCliente(Supplier + round);
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             // The new supplier carries the client's CPF as its CGC: client 501 has 11100011101.
             // The prepared suppliers start with 999 and so stay out of the result.
             EXPECT_THAT(test.rows("SELECT F.CGC, L.CD_CLIENTE FROM FORNECED F JOIN GLO_CLIFOR L"
                                   " ON L.CD_FORNECEDOR = F.REGISTRO WHERE F.CGC LIKE '111%' ORDER BY 1"),
                         ElementsAre("11100011101|501", "11100011102|502", "11100011103|503"));
             EXPECT_THAT(test.rows("SELECT C.NOME, L.CD_FORNECEDOR FROM CLIENTES C JOIN GLO_CLIFOR L"
                                   " ON L.CD_CLIENTE = C.REGISTRO WHERE C.NOME LIKE 'FORNECEDOR%' ORDER BY 1"),
                         ElementsAre("FORNECEDOR 601|601", "FORNECEDOR 602|602", "FORNECEDOR 603|603"));
             // Three clients and three suppliers make six links. A pair linked twice would raise
             // the count even if the joins above looked right.
             EXPECT_EQ(test.count("GLO_CLIFOR"), 2 * Rounds);
         },
     .prepare =
         [](ManyWorkstationsTest& test) {
             for (int round = 1; round <= Rounds; ++round) {
                 test.insert("CLIENTES", {{"REGISTRO", Client + round},
                                          {"NOME", Format("CLIENTE %d", Client + round)},
                                          {"CPF_CLI", Format("1110001110%d", round)}});
                 test.insert("FORNECED", {{"REGISTRO", Supplier + round},
                                          {"FORNECEDOR", Format("FORNECEDOR %d", Supplier + round)},
                                          {"CGC", Format("9990001000010%d", round)}});
             }
         }},
    {.name = "CihStaging",
     .act =
         [](ManyWorkstationsTest&, int round, int) {
             // The call hands back a statement, which still has to be executed for the staging to
             // happen.
             EXPECT_THAT(Statements::ExecQuery(CihStaging::GeraDadosCIHAtendimentos(5)), true);
             CihStaging::GeraDadosCIHInternado(round);
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             // This quantity adds up instead of staying at one: twelve runs must give 12, and an
             // update lost between two desks would show as less.
             EXPECT_THAT(test.rows("SELECT NU_QUANTIDADE FROM PA_CIH_CONSOLIDADO"),
                         ElementsAre(QString::number(Desks * Rounds)));
             // The round serves as the admission number, so the four desks of a round stage the
             // same admission and must leave one row.
             EXPECT_THAT(test.rows("SELECT CD_INTERNACAO, COUNT(*) FROM INT_CIH_INTERNACAO GROUP BY 1"),
                         ElementsAre("1|1", "2|1", "3|1"));
         }},
    {.name = "Setting",
     .act =
         [](auto&, int round, int desk) {
             // Each desk writes another value, such as 2.3 for round 2 and desk 3. Which one stays
             // is open, so only the number of rows is checked.
             EXPECT_NO_THROW(
                 Configuration::GloSetConfigSystemValue("EMPRESA", "FL_TESTE", "1", Format("%d.%d", round, desk)));
         },
     .expect = [](ManyWorkstationsTest& test) { EXPECT_EQ(test.count("CONFIG_SISTEMA", "CAMPO = 'FL_TESTE'"), 1); }},
    {.name = "Logon",
     .act = [](auto&, int, int) { Users::SaveLogon(4); },
     .expect = [](ManyWorkstationsTest& test) { EXPECT_EQ(test.count("LOGON"), 1); }},
    {.name = "BedSwitch",
     .act =
         [](auto&, int round, int) {
             // Odd rounds switch the bed on and even ones off, which over three rounds gives A, I,
             // A.
             if (round % 2 == 1)
                 Wards::AtivaLeito(101, 4, Now());
             else
                 Wards::DesativaLeito(101, 4);
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             // Four desks ask for the same change in each round, but only one of them may add a
             // status row.
             EXPECT_THAT(test.rows("SELECT STATUS FROM INT_STATUS_LEITOS WHERE CD_QUARTO = 101 AND CD_LEITO = 4"
                                   " AND ID_STATUS > 11 ORDER BY ID_STATUS"),
                         ElementsAre("A", "I", "A"));
         }},
    {.name = "SalePrice",
     .act = [](auto&, int, int) { EXPECT_TRUE(SalePrices::EstAjustaValorVendaProdutoDefault(2)); },
     .expect =
         [](ManyWorkstationsTest& test) {
             // Twelve adjustments leave a single price row for insurer 6, the one that prepare
             // puts into the setting.
             EXPECT_THAT(
                 test.rows(
                     "SELECT CD_CONVENIO, VALOR FROM FAT_CONF_PRODUTO_PRECO WHERE CD_PRODUTO = 2 AND CD_CONVENIO = 6"),
                 ElementsAre("6|15,538462"));
         },
     .prepare = [](ManyWorkstationsTest& test) { test.setting("FL_CD_CONV_TERCEIROS", "6"); }},
    {.name = "Generator",
     .act = [](auto&, int round, int) { Keys::CreateGenerator(Format("GEN_TESTE_%d", round)); },
     .expect =
         [](ManyWorkstationsTest& test) {
             // The four desks of a round ask for the same name, so one generator per round is
             // left, and none of the calls may fail for finding it there.
             EXPECT_EQ(test.count("RDB$GENERATORS", "RDB$GENERATOR_NAME STARTING WITH 'GEN_TESTE_'"), Rounds);
         }},
    {.name = "Permission",
     .act = [](auto&, int round, int desk) { TConfigUser(4, 900 + round).SetStatus(desk % 2 ? 'T' : 'F'); },
     .expect =
         [](ManyWorkstationsTest& test) {
             // Even desks set F and odd ones T, so the final status is open; what counts is one
             // row per restriction.
             EXPECT_THAT(test.rows("SELECT CD_RESTRICAO, COUNT(*) FROM USUARIO_PERMISSAO WHERE CD_RESTRICAO > 900"
                                   " GROUP BY 1"),
                         ElementsAre("901|1", "902|1", "903|1"));
         }},
    {.name = "CrossingSettings",
     .act =
         [](ManyWorkstationsTest& test, int round, int desk) {
             // Opposite orders make the units cross: one can hold A and wait for B while another
             // holds B and waits for A. With the same order everywhere, they would merely queue.
             const QStringList order =
                 desk % 2 ? QStringList{"FL_TESTE_B", "FL_TESTE_A"} : QStringList{"FL_TESTE_A", "FL_TESTE_B"};
             test.setBoth(order, Format("%d.%d", round, desk));
         },
     // Of the units that cross in each round, one at least is done, and the two settings come from one unit.
     .expect =
         [](ManyWorkstationsTest& test) {
             const QStringList values = test.rows("SELECT VALOR FROM CONFIG_SISTEMA WHERE CAMPO STARTING WITH"
                                                  " 'FL_TESTE_' ORDER BY CAMPO");
             // ASSERT rather than EXPECT, because the lines below index both values.
             ASSERT_EQ(values.size(), 2);
             EXPECT_EQ(values[0], values[1]);
             // The desk that wrote last is not known, but the round is: a value starting with "3."
             // shows that the last round got through.
             EXPECT_THAT(values[0], Has(Format("%d.", Rounds)));
         }},
    {.name = "HandOverBesideUndoing",
     .act =
         [](ManyWorkstationsTest& test, int round, int desk) {
             // Each desk has a bill of its own; what the desks share is insurer 8 and lot 1.
             const int bill = Bill + 10 * round + desk;
             if (desk % 2 == 0)
                 EXPECT_TRUE(test.FatFechamentoContaFinanceiro(8, bill, 9, 1, Now()));
             else
                 EXPECT_TRUE(Closing::FatFechamentoContaExcluir(8, bill, 1, nullptr));
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             // Rounds outside and desks inside give ascending bill numbers, matching the ORDER BY
             // of the query. Bill 710 ends as 710|C|1|1, handed over in lot 1 with one
             // transaction, and bill 711 as 711|A|0|0.
             QStringList expected;
             for (int round = 1; round <= Rounds; ++round)
                 for (int desk = 0; desk < Desks; ++desk)
                     expected << (desk % 2 == 0 ? Format("%d|C|1|1", Bill + 10 * round + desk)
                                                : Format("%d|A|0|0", Bill + 10 * round + desk));
             // COALESCE shows a bill without a lot as 0. The join to FIN_CONTROL counts only links
             // whose transaction still exists.
             EXPECT_EQ(test.rows("SELECT F.ID, F.TP_FECHAMENTO, COALESCE(F.CD_FECHAMENTO_LOTE, 0),"
                                 " (SELECT COUNT(*) FROM FAT_REL_REC_FIN R JOIN FIN_CONTROL C"
                                 " ON C.CD_FIN_CONTROL = R.CD_FIN_CONTROL WHERE R.CD_FATURA = F.ID)"
                                 " FROM FAT_FATURAMENTO F WHERE F.ID > ? ORDER BY 1",
                                 {Bill}),
                       expected);
         },
     .prepare =
         [](ManyWorkstationsTest& test) {
             // The bills to undo were handed over one by one, each with a transaction of its own.
             for (int round = 1; round <= Rounds; ++round) {
                 for (int desk = 0; desk < Desks; ++desk) {
                     const int bill = Bill + 10 * round + desk;
                     // Has to match the split in act: odd desks undo, so their bills must start
                     // out closed.
                     const bool closed = desk % 2 == 1;
                     test.insert("FAT_FATURAMENTO", {{"ID", bill},
                                                     {"TP_ATENDIMENTO", "I"},
                                                     {"CD_ATENDIMENTO", 2},
                                                     {"CD_CONVENIO", 8},
                                                     {"REG_CONFIRMADO", closed ? "T" : "F"},
                                                     {"TP_FECHAMENTO", closed ? QVariant("C") : QVariant()},
                                                     {"CD_FECHAMENTO_LOTE", closed ? QVariant(1) : QVariant()}});
                     if (!closed)
                         continue;
                     // The bill's number doubles as the transaction's key, which keeps the keys
                     // distinct and lets the link row below name both.
                     test.insert("FIN_CONTROL", {{"CD_FIN_CONTROL", bill}, {"TP_OPERACAO", "INR"}});
                     test.insert("FAT_REL_REC_FIN", {{"CD_FIN_CONTROL", bill}, {"CD_LOTE", 1}, {"CD_FATURA", bill}});
                 }
             }
         }},
    {.name = "LotBesideInsurerSave",
     .act =
         [](ManyWorkstationsTest& test, int round, int desk) {
             // Desk 0 saves the insurer's window while desks 1 to 3 create lots, and both write to
             // the same CONVENIOS row.
             if (desk > 0) {
                 EXPECT_GT(test.FatNovoLote(8, false, false), 0);
                 return;
             }
             auto* window = test.open<TfrmConfiguraConvenio>();
             Fill(window->KQLkpCD_CONVENIO, "8\n");
             Fill(window->findChild<QWidget*>("KQDBEdtPERC_TAXA"), Format("%d\n", 70 + round));
             Click(window->btnGravar);
             EXPECT_NE(window->insurer(), 8) << "the window is on a blank row once it has saved";
             window->close();
         },
     // Each lot has its number and the sequence names the last; the window's change is saved beside them.
     .expect =
         [](ManyWorkstationsTest& test) {
             // One lot is there beforehand, and three desks add one in each of three rounds: 1 + 3
             // * 3 = 10. MAX compares text, which works because the numbers are padded to nine
             // digits.
             const int lots = 1 + (Desks - 1) * Rounds;
             EXPECT_THAT(test.rows("SELECT COUNT(*), COUNT(DISTINCT NR_LOTE), MAX(NR_LOTE) FROM FAT_FECHAMENTO_LOTE"
                                   " WHERE CD_CONVENIO = 8"),
                         ElementsAre(Format("%d|%d|%s", lots, lots, Format("%.9d", lots))));
             // Expects 000000010|73. A window that wrote back the sequence it had loaded would set
             // it behind the lots created meanwhile.
             EXPECT_THAT(test.rows("SELECT NR_SEQUENCIA_LOTE, PERC_TAXA FROM CONVENIOS WHERE COD = 8"),
                         ElementsAre(Format("%.9d|%d", lots, 70 + Rounds)));
         }},
};

/// Each workstation does the work once a round, all at the same moment; what they leave is what one would, and
/// none of them is shown a box (the fixture of each fails when one was).
TEST_P(ManyWorkstationsTest, LeaveWhatOneWorkstationWould)
{
    const SharedWork& work = GetParam();
    if (Workstations::joined()) {
        logOn(4);
        for (int round = 1; round <= Rounds; ++round) {
            // Holds the desk until all of them have reached this round; otherwise a quick desk
            // could finish its work before another begins.
            Workstations::lineUp(*conecta.SQLCnPrincipal, Desks, round);
            work.act(*this, round, Workstations::desk());
        }
        // The state left behind is judged only by the coordinating run, once all desks are done.
        return;
    }

    const Server server;
    Workstations::Locations locations{{"Principal", server.serve(database)}};
    if (work.exportsToSus) {
        sus = server.serve(copyDatabase("sus"));
        locations.append({"SUS", sus});
    }
    // Written before prepare, so that the coordinating run finds the databases in the same places
    // as the workstations.
    for (const auto& [name, location] : locations)
        TKQCprInfo::write(name, location);
    if (work.prepare)
        work.prepare(*this);
    Workstations::run(locations, Desks);
    work.expect(*this);
    // The server goes when this body ends, before the fixture is torn down, so the connection is
    // closed while the server still answers.
    conecta.SQLCnPrincipal->Close();
}

// The row's name becomes the last part of the test's name, so it has to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Work, ManyWorkstationsTest, testing::ValuesIn(Work),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kq::test
