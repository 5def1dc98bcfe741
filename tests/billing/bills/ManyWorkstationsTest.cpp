#include "care/ClientSuppliers.h"
#include "care/Wards.h"
#include "exports/bpa/BpaStaging.h"
#include "exports/cih/CihStaging.h"
#include "exports/sus/SusExport.h"
#include "session/Configuration.h"
#include "session/Statements.h"
#include "session/Users.h"
#include "stock/SalePrices.h"
#include "stock/StockLots.h"
#include "support/Fixtures.h"
#include "support/Server.h"
#include "support/Workstations.h"

namespace kq::test {
namespace {

constexpr int Desks = 4;
constexpr int Rounds = 3;
constexpr int Entry = 100;  // the entry of round r is Entry + r
constexpr int Exit = 200;   // the same for the transactions that a kit is scanned into
constexpr int Client = 500; // and for the clients and suppliers sent to the other side
constexpr int Supplier = 600;

class ManyWorkstationsTest;

/// Work that workstations may do at the same moment, and what one of them would have left.
struct SharedWork {
    const char* name;
    std::function<void(ManyWorkstationsTest&, int round, int desk)> act;
    std::function<void(ManyWorkstationsTest&)> expect;
    std::function<void(ManyWorkstationsTest&)> prepare = {};
    bool exportsToSus = false;
};

void PrintTo(const SharedWork& work, std::ostream* out)
{
    *out << work.name;
}

class ManyWorkstationsTest : public SampleTest, public ClientSuppliers, public testing::WithParamInterface<SharedWork> {
public:
    using DatabaseTest::count;
    using DatabaseTest::insert;
    using DatabaseTest::rows;
    using DatabaseTest::setting;
    using DatabaseTest::sql;

    QStringList captured(const QString& query) { return rows(query, {}, conecta.createSQLConnection(sus).get()); }

    TDatabaseParams sus;
};

const SharedWork Work[] = {
    {.name = "BpaMonth",
     .act = [](auto&, int, int) { EXPECT_TRUE(BpaStaging::fatBpaSumarizaMovimento("9990011", "202503")); },
     .expect =
         [](ManyWorkstationsTest& test) {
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
             EXPECT_THAT(
                 test.rows("SELECT CONTROL, COUNT(*) FROM EST_LOTE_ESTOQUE WHERE CONTROL > ? GROUP BY 1", {Entry}),
                 ElementsAre("101|1", "102|1", "103|1"));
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
             EXPECT_THAT(test.rows("SELECT CONTROL, COUNT(*), COUNT(DISTINCT CD_BARCODE) FROM ESTMOVIQUANTIDADE"
                                   " WHERE CONTROL > ? GROUP BY 1",
                                   {Exit}),
                         ElementsAre("201|3|3", "202|3|3", "203|3|3"));
         }},
    {.name = "SusExport",
     .act = [](auto&, int, int) { EXPECT_TRUE(SusExport::ExportaSus(1)); },
     .expect =
         [](ManyWorkstationsTest& test) {
             EXPECT_THAT(test.captured("SELECT COUNT(*) FROM MEDICOS UNION ALL SELECT COUNT(*) FROM PACIENTES"
                                       " UNION ALL SELECT COUNT(DISTINCT NR_INTERNACAO) || '/' || COUNT(*)"
                                       " FROM INTERNACOES"),
                         ElementsAre("1", "1", Format("%d/%d", Desks * Rounds, Desks * Rounds)));
         },
     .exportsToSus = true},
    {.name = "ClientAndSupplier",
     .act =
         [](ManyWorkstationsTest& test, int round, int desk) {
             if (desk % 2 == 0)
                 test.SendClienteToFornecedor(Client + round);
             else
                 test.SendFornecedorToCliente(Supplier + round);
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             EXPECT_THAT(test.rows("SELECT F.CGC, L.CD_CLIENTE FROM FORNECED F JOIN GLO_CLIFOR L"
                                   " ON L.CD_FORNECEDOR = F.REGISTRO WHERE F.CGC LIKE '111%' ORDER BY 1"),
                         ElementsAre("11100011101|501", "11100011102|502", "11100011103|503"));
             EXPECT_THAT(test.rows("SELECT C.NOME, L.CD_FORNECEDOR FROM CLIENTES C JOIN GLO_CLIFOR L"
                                   " ON L.CD_CLIENTE = C.REGISTRO WHERE C.NOME LIKE 'FORNECEDOR%' ORDER BY 1"),
                         ElementsAre("FORNECEDOR 601|601", "FORNECEDOR 602|602", "FORNECEDOR 603|603"));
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
             EXPECT_THAT(Statements::ExecQuery(CihStaging::GeraDadosCIHAtendimentos(5)), true);
             CihStaging::GeraDadosCIHInternado(round);
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             EXPECT_THAT(test.rows("SELECT NU_QUANTIDADE FROM PA_CIH_CONSOLIDADO"),
                         ElementsAre(QString::number(Desks * Rounds)));
             EXPECT_THAT(test.rows("SELECT CD_INTERNACAO, COUNT(*) FROM INT_CIH_INTERNACAO GROUP BY 1"),
                         ElementsAre("1|1", "2|1", "3|1"));
         }},
    {.name = "Setting",
     .act =
         [](auto&, int round, int desk) {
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
             if (round % 2 == 1)
                 Wards::AtivaLeito(101, 4, Now());
             else
                 Wards::DesativaLeito(101, 4);
         },
     .expect =
         [](ManyWorkstationsTest& test) {
             EXPECT_THAT(test.rows("SELECT STATUS FROM INT_STATUS_LEITOS WHERE CD_QUARTO = 101 AND CD_LEITO = 4"
                                   " AND ID_STATUS > 11 ORDER BY ID_STATUS"),
                         ElementsAre("A", "I", "A"));
         }},
    {.name = "SalePrice",
     .act = [](auto&, int, int) { EXPECT_TRUE(SalePrices::EstAjustaValorVendaProdutoDefault(2)); },
     .expect =
         [](ManyWorkstationsTest& test) {
             EXPECT_THAT(
                 test.rows(
                     "SELECT CD_CONVENIO, VALOR FROM FAT_CONF_PRODUTO_PRECO WHERE CD_PRODUTO = 2 AND CD_CONVENIO = 6"),
                 ElementsAre("6|15,538462"));
         },
     .prepare = [](ManyWorkstationsTest& test) { test.setting("FL_CD_CONV_TERCEIROS", "6"); }},
};

/// Each workstation does the work once a round, all at the same moment; what they leave is what one would, and
/// none of them is shown a box (the fixture of each fails when one was).
TEST_P(ManyWorkstationsTest, LeaveWhatOneWorkstationWould)
{
    const SharedWork& work = GetParam();
    if (Workstations::joined()) {
        logOn(4);
        for (int round = 1; round <= Rounds; ++round) {
            Workstations::lineUp(*conecta.SQLCnPrincipal, Desks, round);
            work.act(*this, round, Workstations::desk());
        }
        return;
    }

    const Server server;
    Workstations::Locations locations{{"Principal", server.serve(database)}};
    if (work.exportsToSus) {
        sus = server.serve(copyDatabase("sus"));
        locations.append({"SUS", sus});
    }
    for (const auto& [name, location] : locations)
        TKQCprInfo::write(name, location);
    if (work.prepare)
        work.prepare(*this);
    Workstations::run(locations, Desks);
    work.expect(*this);
    conecta.SQLCnPrincipal->Close();
}

INSTANTIATE_TEST_SUITE_P(Work, ManyWorkstationsTest, testing::ValuesIn(Work),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kq::test
