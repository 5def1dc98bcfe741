/*
 * Describes, through pointers to members, where an insurer's record holds each of seven billing
 * tables, so that one loop can fill them all.
 */
#include "billing/insurers/ConvenioInfo.h"

namespace kq {

std::span<const InsurerTable> InsurerTables()
{
    using C = TConvenioInfo;
    using enum TTipoTabelaFaturamento;
    // Built once, at the first call. Each suffix must match the column names in CONVENIOS, since
    // readers append it to prefixes such as CD_TB_. The two last pointers are either both set or
    // both null.
    static const InsurerTable tables[] = {
        {Diarias, "DIARIA", &C::CD_TB_DIARIA, &C::PERC_DIARIA, &C::CodTissDiaria, &C::TipoTissDiaria, &C::VL_CH_DIARIA,
         &C::VL_UCO_DIARIA},
        {Taxas, "TAXA", &C::CD_TB_TAXA, &C::PERC_TAXA, &C::CodTissTaxa, &C::TipoTissTaxa, &C::VL_CH_TAXA,
         &C::VL_UCO_TAXA},
        {Materiais, "MATERIAIS", &C::CD_TB_MATERIAIS, &C::PERC_MATERIAIS, &C::CodTissMateriais, &C::TipoTissMateriais,
         nullptr, nullptr},
        {Medicamentos, "MEDICAMENTOS", &C::CD_TB_MEDICAMENTOS, &C::PERC_MEDICAMENTOS, &C::CodTissMedicamentos,
         &C::TipoTissMedicamentos, nullptr, nullptr},
        {Sadt, "SADT", &C::CD_TB_SADT, &C::PERC_SADT, &C::CodTissSADT, &C::TipoTissSADT, &C::VL_CH_SADT,
         &C::VL_UCO_SADT},
        {Honorarios, "HONORARIOS", &C::CD_TB_HONORARIOS, &C::PERC_HONORARIOS, &C::CodTissHonorarios,
         &C::TipoTissHonorarios, &C::VL_CH_HONORARIOS, &C::VL_UCO_HONORARIOS},
        {Outros, "OUTROS", &C::CD_TB_OUTROS, &C::PERC_OUTROS, &C::CodTissOutros, &C::TipoTissOutros, &C::VL_CH_OUTROS,
         &C::VL_UCO_OUTROS},
    };
    // The span stays valid after the return because the array is static.
    return tables;
}

} // namespace kq
