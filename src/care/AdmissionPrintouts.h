#pragma once

#include "components/KQIntList.h"

namespace kq {

/// Printout numbers and, at the same positions, the copies of each.
struct TRelImpressosInternacao {
    TKQIntList Numeros;
    TKQIntList Copias;
};

/// What is printed after an admission. Reading a list with a piece that has no digit throws EConvertError.
class AdmissionPrintouts {
public:
    /// The hospital's own list.
    static TKQIntList GetRelsPosInternacao();

    static TRelImpressosInternacao GetRelsPosInternacaoByEspecialidade(int CodEspecialidade);
    static TRelImpressosInternacao GetRelsPosInternacaoByTPInternamento(int CD_TP_INTERNAMENTO);
    static void SetRelsPosInternacaoByEspecialidade(int CodEspecialidade,
                                                    const TRelImpressosInternacao& RelImpressosInternacao);
    static void SetRelsPosInternacaoByTPInternamento(int CD_TP_INTERNAMENTO,
                                                     const TRelImpressosInternacao& RelImpressosInternacao);
};

} // namespace kq
