#pragma once

#include "billing/insurers/ConvenioInfo.h"

namespace kq {

/// An insurer's values for one billing group.
struct TInfoValoresConvGrupo {
    double VL_CH = 0;
    double VL_FILME = 0;
    double VL_UCO = 0;
    double FatorBanda = 0; ///< The CBHPM band: 1.2 for 20%.
};

/// The size class of a procedure.
struct TInfoValorPorteFatura {
    QString TP_PORTE;
    QString CD_PORTE;
    QString TP_VL_PORTE; ///< VL_PORTE counts "C" in CH, "U" in UCO, "V" in money.
    double VL_PORTE = 0;
};

/// The TISS participation degrees that change a price.
enum ParticipationDegree : int {
    FirstAssistant = 1,
    SecondAssistant = 2,
    ThirdAssistant = 3,
    FourthAssistant = 4,
    ScrubNurse = 5,
    Anaesthetist = 6,
};

/// All that was read to price one item, besides its insurer.
struct PriceFacts {
    TFatTipoTabelaDominioTiss referenceTable = {};
    TTipoTabelaFaturamento tableKind = TTipoTabelaFaturamento::Nenhum;
    TInfoItemTabelaFaturamento item;
    TInfoValoresConvGrupo group;
    TInfoValorPorteFatura porte; ///< The item's CD_PORTE for the anaesthetist, otherwise its CD_PORTE_CIRURGICO.
    double accommodation = 1;
    int degree = 0; ///< As a TISS code.
    QString route;  ///< As a TISS code: "M" the same route, "D" different routes.
    bool additional = false;
};

/// The unit value, unrounded: worked out in extended precision and returned as a double. Bills already sent were
/// priced by these formulas in this order of factors, oddities included: change neither.
double UnitPrice(const TConvenioInfo& insurer, const PriceFacts& facts);

} // namespace kq
