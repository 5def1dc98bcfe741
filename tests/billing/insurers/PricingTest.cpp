/*
 * Checks the price of a billed item on two levels. UnitPrice is a calculation on facts passed in,
 * so the first two tests fill those facts by hand and need no database. PricingTest then goes
 * through FatCalculaValorItemFatura, which gathers the same kind of facts from the sample's rows,
 * and covers the cases in which nothing is charged. The last test looks up imported prices.
 */
#include "billing/insurers/Pricing.h"

#include "billing/insurers/Insurers.h"
#include "billing/insurers/Professionals.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

TEST(PriceFormula, HandComputedCases)
{
    // The seven table percentages all differ, so a formula that picks the wrong one gives a
    // different price.
    TConvenioInfo insurer;
    insurer.PERC_DIARIA = 110;
    insurer.PERC_TAXA = 120;
    insurer.PERC_HONORARIOS = 150;
    insurer.PERC_MATERIAIS = 80;
    insurer.PERC_SADT = 70;
    insurer.PERC_OUTROS = 60;
    insurer.PERC_MEDICAMENTOS = 90;
    insurer.VL_INSTRUMENTADOR = 10;
    insurer.PERC_CIRURGICO = 20;
    insurer.PERC_VIDEO = 50;
    insurer.VL_ADICIONAL = 30;

    // The item: VL_UNIT 100, CH 60 + 20, the anaesthetist's CH 50, 10 UCO, half of a size class of 40.
    // The group: CH 0.5, UCO 0.2, band 1.2, film 20. Marks: S surgical, V video, A additional, F 0.25 m² of film.
    // clang-format off
    const struct {
        QString reference, table; int degree; QString route; double room; QString porte, marks; double expected;
    } cases[] = {
        {"00", "PAC", 1, "M", 2,   "",  "",     100},   // plain tables know no degree, route or room
        {"97", "DIA", 0, "",  1,   "",  "",     110},
        {"18", "TAX", 0, "",  1,   "",  "",     120},
        {"95", "MAT", 0, "",  1,   "",  "",     80},
        {"05", "MED", 0, "",  1,   "",  "A",    117},   // 90 x 1.3
        {"94", "PAC", 1, "M", 1.5, "",  "",     45},    // 150 x 0.3, no route
        {"94", "OUT", 6, "",  1,   "",  "",     60},
        {"06", "PAC", 0, "M", 1,   "C", "",     7.2},   // (20 x 0.5 + 2) x 1.2 x 0.5
        {"06", "PAC", 2, "D", 2,   "V", "",     7.392}, // (40 x 0.5 + 2) x 1.2 x 2 x 0.2 x 0.7
        {"16", "PAC", 5, "U", 1,   "U", "",     0.72},  // (8 x 0.5 + 2) x 1.2 x 0.1
        {"06", "PAC", 4, "",  1,   "",  "",     0.48},  // (0 + 2) x 1.2 x 0.2
        {"06", "PAC", 6, "",  2,   "V", "",     96},    // 40 x 1.2 x 2: no fraction, no UCO
        {"02", "PAC", 3, "D", 2,   "V", "",     11.2},  // 80 x 0.5 x 2 x 0.2 x 0.7
        {"02", "PAC", 6, "M", 2,   "C", "",     20},    // 40 x 0.5 x 2 x 0.5
        {"02", "PAC", 6, "",  1,   "U", "",     8},
        {"02", "PAC", 6, "",  2,   "",  "",     160},   // 80 x 0.5 x 2 x 2
        {"03", "PAC", 12, "", 1,   "V", "",     40},
        {"03", "PAC", 6, "D", 2,   "V", "",     35},    // 50 x 0.5 x 2 x 0.7
        {"03", "HON", 0, "",  1,   "",  "S",    72},    // 40 x 1.5 x 1.2
        {"03", "HON", 0, "",  1,   "",  "V",    60},    // video counts only in surgery
        {"03", "HON", 1, "M", 2,   "",  "SVAF", 47.12}, // 80 x 0.3 x 0.5 x 1.5 x 1.2 x 1.5 x 1.3 + 5
        {"02", "SAD", 0, "",  1,   "",  "F",    33},    // 40 x 0.7 + 5
        {"01", "SAD", 0, "",  1,   "V", "AF",   5},     // no formula: the film alone
        {"12", "MAT", 0, "",  1,   "",  "",     0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Built afresh for each case, so nothing carries over from the row before.
        PriceFacts facts;
        facts.referenceTable = TissDomains::FatGetDominioTISSTabelaCobranca(c.reference).Tipo;
        facts.tableKind = BillingTables::FatGetTipoTabelaFaturamento(c.table);
        facts.item.VL_UNIT = 100;
        facts.item.CH = 60;
        facts.item.CH_OPER = 20;
        facts.item.CH_ANESTESISTA = 50;
        facts.item.QT_UCO = 10;
        facts.item.NR_FRACAOPORTE = 0.5;
        facts.item.IS_CIRURGICO = FlagText(c.marks.contains('S'));
        facts.item.IS_VIDEO = FlagText(c.marks.contains('V'));
        // A quarter of a square metre at 20 gives the 5 that the film cases add at the end, after
        // the other factors.
        facts.item.QT_FILME = c.marks.contains('F') ? 0.25 : 0;
        facts.group = {.VL_CH = 0.5, .VL_FILME = 20, .VL_UCO = 0.2, .FatorBanda = 1.2};
        facts.porte.TP_VL_PORTE = c.porte;
        facts.porte.VL_PORTE = 40;
        facts.accommodation = c.room;
        facts.degree = c.degree;
        facts.route = c.route;
        facts.additional = c.marks.contains('A');
        // The expected values are decimal products, so a tiny tolerance absorbs the rounding of
        // doubles. The loop variable must stay a reference: its address minus the array's start is
        // the index of the failing case, counted from 0.
        EXPECT_NEAR(UnitPrice(insurer, facts), c.expected, 1e-9) << "case " << &c - cases;
    }
}

TEST(PriceFormula, KeepsTheDigitsThatMoneyHas)
{
    TConvenioInfo insurer;
    insurer.PERC_DIARIA = 115;
    insurer.PERC_TAXA = 110;
    insurer.PERC_SADT = 70;
    // In doubles, 45 x (115 / 100) gives 51.749999999999993 and 130 x 0.3 x 0.7 gives 27.299999999999997.
    const struct {
        QString reference, table;
        double unit, ch;
        int degree;
        QString route;
        double expected;
    } cases[] = {
        {"97", "DIA", 45, 0, 0, "", 51.75},
        {"97", "TAX", 100, 0, 0, "", 110},
        {"97", "SAD", 45, 0, 0, "", 31.5},
        {"03", "PAC", 0, 130, 1, "D", 27.3},
    };
    for (const auto& c : cases) {
        PriceFacts facts;
        facts.referenceTable = TissDomains::FatGetDominioTISSTabelaCobranca(c.reference).Tipo;
        facts.tableKind = BillingTables::FatGetTipoTabelaFaturamento(c.table);
        facts.item.VL_UNIT = c.unit;
        facts.item.CH = c.ch;
        // Neutral values: a CH is worth 1, the band changes nothing, and film and UCO add nothing.
        // What remains is the unit price or CH with its percentages.
        facts.group = {.VL_CH = 1, .VL_FILME = 0, .VL_UCO = 0, .FatorBanda = 1};
        facts.degree = c.degree;
        facts.route = c.route;
        // Compared exactly on purpose; the tolerance of the previous test would hide the error
        // this one is after.
        EXPECT_EQ(UnitPrice(insurer, facts), c.expected) << "case " << &c - cases;
    }
}

class PricingTest : public SampleTest, public Pricing {
protected:
    /// The cooperative's fee for an item of its CBHPM table.
    static double fee(int item, int professional, int degree, int route = 0, int room = 0, const QString& kind = "I")
    {
        return FatCalculaValorItemFatura(BillingTables::FatGetInfoTabelaFaturamento(6), Insurers::GetConvenioInfo(8),
                                         "06.002", professional, item, degree, route, room, false, kind);
    }
};

TEST_F(PricingTest, GathersTheRowsOfTheInsurer)
{
    // 650 + 345 is 995, and times 1.2, 2, 0.7 and 1.5 that makes 2507.4. The next fee, for another
    // degree, route and room, is 380 x 1.8 = 684 and has no 11.5 part.
    EXPECT_NEAR(fee(4, 3, 400, 303, 712), (650 + 30 * 11.5) * 1.2 * 2 * 0.7 * 1.5, 1e-9);
    EXPECT_NEAR(fee(4, 4, 406, 301, 701), 380 * 1.2 * 1.5, 1e-9);
    // An item that the table does not hold costs 0 and raises no error.
    EXPECT_EQ(fee(99, 3, 400), 0);

    // A fraction of 0 must count as no fraction; multiplied in, it would wipe out the price.
    sql("UPDATE FAT_CONF_TABELAS_DET_VALOR SET NR_FRACAOPORTE = 0");
    // Below 100 the band is a surcharge, from 100 on it is the whole share: 50 and 150 both turn
    // 460 into 690, while 0 and 100 both leave it at 460.
    for (const auto& [band, factor] : {std::pair(0, 1.0), {50, 1.5}, {100, 1.0}, {150, 1.5}}) {
        sql("UPDATE FAT_CONF_VALOR_CONVENIO SET PERC_BANDA_CBHPM = ?", {band});
        EXPECT_NEAR(fee(3, 3, 400), 460 * factor, 1e-9) << band;
    }
}

// Starts with what is charged, the hospital's own professional and no professional at all, then
// shows two reasons for a fee of 0: degree 403, and professional 7. The two settings lift the
// second reason step by step.
TEST_F(PricingTest, CredentialedProfessionalsAndUnpaidDegreesAreNotCharged)
{
    const auto set = [](const QString& key) { Configuration::GloSetConfigSystemValue("CONVENIOS", key, "8", "T"); };
    sql("INSERT INTO CONV_PAGA_MEDICO (CODCONVENIO, CODMEDICO, PAGO_PELO_CONVENIO) VALUES (8, 1, '5')");
    EXPECT_GT(fee(3, Professionals::FatGetMedicoHospital(), 400), 0);
    EXPECT_GT(fee(3, 0, 0), 0);
    EXPECT_EQ(fee(3, 3, 403), 0);
    EXPECT_EQ(fee(3, 7, 400, 0, 0, "P"), 0);

    set("FL_CONV_INFORMA_VALOR_CONVENIADO_EXTERNOS");
    // The first setting frees professional 7 for kind "P" alone; for the default kind "I" the fee
    // stays 0.
    EXPECT_GT(fee(3, 7, 400, 0, 0, "P"), 0);
    EXPECT_EQ(fee(3, 7, 400), 0);
    set("FL_CONV_TISS_VALOR_PROFISSIONAL_CONVENIADO");
    EXPECT_GT(fee(3, 7, 400), 0);
    // Degree 403 stays unpaid even with both settings on, so the rule on degrees applies
    // independently of them.
    EXPECT_EQ(fee(3, 7, 403), 0);
}

TEST_F(PricingTest, AnImportedPriceIsFoundOnlyAboveZero)
{
    EXPECT_EQ(fatGetValorImportadoBrasindice("901", "00002", "AMP").Valor, 18.4);
    // An apostrophe and an overlong code must end as "not found", not as a database error.
    EXPECT_FALSE(fatGetValorImportadoBrasindice("901", "d'água: longo demais", "AMP").Encontrado);
    // The row that gave 18.4 is still there; a price of 0 alone makes it count as not found, so
    // callers need to look at Encontrado and not just at Valor.
    sql("UPDATE FAT_BR_LAB_ITEM_APR SET VL_ITEM = 0");
    EXPECT_FALSE(fatGetValorImportadoBrasindice("901", "00002", "AMP").Encontrado);
}

} // namespace
} // namespace kq::test
