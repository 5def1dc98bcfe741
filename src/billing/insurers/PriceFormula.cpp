#include "billing/insurers/PriceFormula.h"

#include <optional>

namespace kq {
namespace {

double degreeFactor(const TConvenioInfo& insurer, int degree)
{
    switch (degree) {
    case FirstAssistant: return 0.3;
    case SecondAssistant:
    case ThirdAssistant:
    case FourthAssistant: return 0.2;
    case ScrubNurse: return insurer.VL_INSTRUMENTADOR / 100;
    default: return 1;
    }
}

double routeFactor(const QString& route)
{
    if (route == u"M")
        return 0.5;
    return route == u"D" ? 0.7 : 1;
}

std::optional<double> porteInMoney(const PriceFacts& facts)
{
    const TInfoValorPorteFatura& porte = facts.porte;
    if (porte.TP_VL_PORTE == u"C")
        return porte.VL_PORTE * facts.group.VL_CH;
    if (porte.TP_VL_PORTE == u"U")
        return porte.VL_PORTE * facts.group.VL_UCO;
    if (porte.TP_VL_PORTE == u"V")
        return porte.VL_PORTE;
    return std::nullopt;
}

double cbhpmValue(const PriceFacts& facts)
{
    double value = porteInMoney(facts).value_or(0);
    if (facts.degree != Anaesthetist) {
        const double fraction = facts.item.NR_FRACAOPORTE > 0 ? facts.item.NR_FRACAOPORTE : 1;
        value = value * fraction + facts.item.QT_UCO * facts.group.VL_UCO;
    }
    return value * facts.group.FatorBanda * facts.accommodation;
}

double ambValue(const PriceFacts& facts)
{
    const double value = (facts.item.CH + facts.item.CH_OPER) * facts.group.VL_CH * facts.accommodation;
    if (facts.degree != Anaesthetist)
        return value;
    if (facts.referenceTable == TFatTipoTabelaDominioTiss::Amb96)
        return facts.item.CH_ANESTESISTA * facts.group.VL_CH * facts.accommodation;
    // An anaesthetist without a size class gets the accommodation factor twice.
    return porteInMoney(facts).value_or(value) * facts.accommodation;
}

double baseValue(const TConvenioInfo& insurer, const PriceFacts& facts)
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
    case PropriaProcedimentos: return facts.item.VL_UNIT * facts.accommodation * degreeFactor(insurer, facts.degree);
    case Cbhpm:
    case TussProcedimentos: return cbhpmValue(facts) * degreeFactor(insurer, facts.degree) * routeFactor(facts.route);
    case Amb92:
    case Amb96: return ambValue(facts) * degreeFactor(insurer, facts.degree) * routeFactor(facts.route);
    default: return 0;
    }
}

double raised(double value, double percentage)
{
    return value * (1 + percentage / 100);
}

} // namespace

double UnitPrice(const TConvenioInfo& insurer, const PriceFacts& facts)
{
    double value = baseValue(insurer, facts);
    for (const InsurerTable& table : InsurerTables()) {
        if (table.kind == facts.tableKind)
            value *= insurer.*table.percentage / 100;
    }
    if (facts.item.IS_CIRURGICO == u"T") {
        value = raised(value, insurer.PERC_CIRURGICO);
        if (facts.item.IS_VIDEO == u"T")
            value = raised(value, insurer.PERC_VIDEO);
    }
    if (facts.additional)
        value = raised(value, insurer.VL_ADICIONAL);
    return value + facts.item.QT_FILME * facts.group.VL_FILME;
}

} // namespace kq
