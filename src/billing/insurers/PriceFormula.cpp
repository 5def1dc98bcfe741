/*
 * Works a unit price out of the facts already gathered in PriceFacts. baseValue picks a formula by
 * reference table; degree and accommodation count only in the procedure formulas, and the route
 * only in the CBHPM, TUSS and AMB ones. UnitPrice then applies the insurer's percentage for the
 * kind of table, then the surgical, video and additional raises, and adds the film last.
 */
#include "billing/insurers/PriceFormula.h"

#include <optional>

namespace kq {
namespace {

// Every step runs in extended precision; the price is rounded to a double once, on return.
using Extended = long double;

Extended degreeFactor(const TConvenioInfo& insurer, int degree)
{
    switch (degree) {
    case FirstAssistant: return 0.3L;
    case SecondAssistant:
    case ThirdAssistant:
    case FourthAssistant: return 0.2L;
    case ScrubNurse: return Extended(insurer.VL_INSTRUMENTADOR) / 100;
    default: return 1;
    }
}

Extended routeFactor(const QString& route)
{
    if (route == u"M")
        return 0.5L;
    return route == u"D" ? 0.7L : 1;
}

// Nothing comes back for an empty or unknown TP_VL_PORTE, and the callers differ on it: cbhpmValue
// counts 0, ambValue falls back to the value in CH.
std::optional<Extended> porteInMoney(const PriceFacts& facts)
{
    const TInfoValorPorteFatura& porte = facts.porte;
    if (porte.TP_VL_PORTE == u"C")
        return Extended(porte.VL_PORTE) * facts.group.VL_CH;
    if (porte.TP_VL_PORTE == u"U")
        return Extended(porte.VL_PORTE) * facts.group.VL_UCO;
    if (porte.TP_VL_PORTE == u"V")
        return porte.VL_PORTE;
    return std::nullopt;
}

// A size class worth 100 with the fraction 0.5, 2 UCO at 10, the band 1.2 and the accommodation
// factor 2 gives (100 * 0.5 + 20) * 1.2 * 2 = 168. The anaesthetist gets neither fraction nor UCO:
// 100 * 1.2 * 2 = 240.
Extended cbhpmValue(const PriceFacts& facts)
{
    Extended value = porteInMoney(facts).value_or(0);
    if (facts.degree != Anaesthetist) {
        // A fraction of 0 or less counts as the whole size class.
        const double fraction = facts.item.NR_FRACAOPORTE > 0 ? facts.item.NR_FRACAOPORTE : 1;
        value = value * fraction + Extended(facts.item.QT_UCO) * facts.group.VL_UCO;
    }
    return value * facts.group.FatorBanda * facts.accommodation;
}

Extended ambValue(const PriceFacts& facts)
{
    const Extended value = (Extended(facts.item.CH) + facts.item.CH_OPER) * facts.group.VL_CH * facts.accommodation;
    if (facts.degree != Anaesthetist)
        return value;
    if (facts.referenceTable == TFatTipoTabelaDominioTiss::Amb96)
        return Extended(facts.item.CH_ANESTESISTA) * facts.group.VL_CH * facts.accommodation;
    // An anaesthetist without a size class gets the accommodation factor twice.
    return porteInMoney(facts).value_or(value) * facts.accommodation;
}

Extended baseValue(const TConvenioInfo& insurer, const PriceFacts& facts)
{
    using enum TFatTipoTabelaDominioTiss;
    switch (facts.referenceTable) {
    case OutrasTabelas:
    case Brasindice:
    case PropriaMateriais:
    case PropriaMedicamentos:
    case PropriaTaxas:
    case PropriaPacotes:
    case PropriaGases:
    case TussTaxas:
    case TussMateriais:
    case TussMedicamentos: return facts.item.VL_UNIT;
    case PropriaProcedimentos:
        return Extended(facts.item.VL_UNIT) * facts.accommodation * degreeFactor(insurer, facts.degree);
    case Cbhpm:
    case TussProcedimentos: return cbhpmValue(facts) * degreeFactor(insurer, facts.degree) * routeFactor(facts.route);
    case Amb92:
    case Amb96: return ambValue(facts) * degreeFactor(insurer, facts.degree) * routeFactor(facts.route);
    // The other reference tables have no formula here, yet UnitPrice still adds the film to such
    // an item.
    default: return 0;
    }
}

Extended raised(Extended value, double percentage)
{
    return value * (1 + Extended(percentage) / 100);
}

} // namespace

double UnitPrice(const TConvenioInfo& insurer, const PriceFacts& facts)
{
    Extended value = baseValue(insurer, facts);
    for (const InsurerTable& table : InsurerTables()) {
        if (table.kind == facts.tableKind)
            value = value * (insurer.*table.percentage) / 100; // multiplied first, then divided
    }
    // The raises compound: 100 with PERC_CIRURGICO 10 and PERC_VIDEO 20 becomes 110, then 132.
    // Video counts only on a surgical item.
    if (facts.item.IS_CIRURGICO == u"T") {
        value = raised(value, insurer.PERC_CIRURGICO);
        if (facts.item.IS_VIDEO == u"T")
            value = raised(value, insurer.PERC_VIDEO);
    }
    if (facts.additional)
        value = raised(value, insurer.VL_ADICIONAL);
    // Added after the percentages, so none of them scales the film.
    return double(value + Extended(facts.item.QT_FILME) * facts.group.VL_FILME);
}

} // namespace kq
