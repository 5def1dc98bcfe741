/*
 * Turns one line of a bill into a unit price by gathering the facts about it and handing them to
 * UnitPrice, which does the arithmetic. Rows are read through Remembered into maps that live as
 * long as the pricer, so like items on a bill share their reads. The keys of the maps leave the
 * insurer out, because a pricer serves only the one it was built with.
 */
#include "billing/insurers/ItemPricer.h"

#include "billing/insurers/Pricing.h"
#include "billing/insurers/Professionals.h"
#include "platform/core/Numbers.h"

namespace kq {

ItemPricer::ItemPricer(TConvenioInfo insurer)
    : insurer_(std::move(insurer)), hospital_(Professionals::FatGetMedicoHospital())
{
}

double ItemPricer::price(const TInfoTabelaFaturamento& table, const BilledItem& billed)
{
    if (!isCharged(billed))
        return 0;

    PriceFacts facts;
    facts.item = tableItem(table.CD_TABELA, billed.item);
    if (facts.item.CD_TABELA == 0) // the table lacks the item
        return 0;
    facts.tableKind = table.TipoTabela;
    // Two overloads of one name run in turn: the int one gives the code of the billing table, the
    // QString one the record for that code. A table without a code ends as OutrasTabelas, so
    // VL_UNIT is its base price.
    facts.referenceTable = Remembered(referenceTables_, table.CD_TABELA, [&] {
        const QString code = TissDomains::FatGetDominioTISSTabelaCobranca(table.CD_TABELA);
        return TissDomains::FatGetDominioTISSTabelaCobranca(code).Tipo;
    });
    facts.group =
        Remembered(groups_, billed.group, [&] { return Pricing::FatGetValoresConvGrupo(insurer_, billed.group); });
    facts.accommodation = Remembered(accommodations_, billed.accommodation, [&] {
        return Pricing::FatGetPercentualConvenioTipoAposento(insurer_.CD_CONVENIO, billed.accommodation);
    });
    // A degree without a numeric code becomes 0, to which degreeFactor gives the full price.
    facts.degree = StrToIntDef(tissCode(billed.degree), 0);
    facts.route = billed.route > 0 ? tissCode(billed.route) : QString();
    facts.additional = billed.additional;
    const int porte = facts.degree == Anaesthetist ? facts.item.CD_PORTE : facts.item.CD_PORTE_CIRURGICO;
    facts.porte = Remembered(portes_, porte, [&] { return Pricing::FatGetValorPorteFatura(porte); });
    return UnitPrice(insurer_, facts);
}

// The reference stays valid while the pricer lives, since map nodes do not move and nothing is
// erased.
const TInfoItemTabelaFaturamento& ItemPricer::tableItem(int table, int item)
{
    return Remembered(items_, {table, item},
                      [&] { return BillingTables::FatGetInfoItemTabelaFaturamento(table, item); });
}

bool ItemPricer::isCharged(const BilledItem& billed)
{
    const auto paidDirectly = [&] {
        return Professionals::FatisPrestadorConveniado(billed.professional, insurer_.CD_CONVENIO);
    };
    const auto degreeIsPaid = [&] {
        return Pricing::FatisGrauParticipacaoConvenio(insurer_.CD_CONVENIO, billed.degree);
    };
    // The tests stop at the first that holds, so the credentialing query runs only for a
    // professional other than the hospital whom neither flag covers.
    const bool billedByHospital =
        billed.professional == hospital_ || insurer_.FL_CONV_TISS_VALOR_PROFISSIONAL_CONVENIADO ||
        (billed.attendanceKind == u"P" && insurer_.FL_CONV_INFORMA_VALOR_CONVENIADO_EXTERNOS) ||
        !Remembered(credentialed_, billed.professional, paidDirectly);
    return billedByHospital && Remembered(paidDegrees_, billed.degree, degreeIsPaid);
}

const QString& ItemPricer::tissCode(int key)
{
    return Remembered(tissCodes_, key, [&] { return TissDomains::FatGetCodDominioTISS(key); });
}

} // namespace kq
