#pragma once

#include <QString>

namespace kq {

/// The TIPO_OPERACAO of a movement line. SAC is the exit by adjustment; the modules give the others their meaning.
enum class TOperacao {
    SPA = 0,
    SPP = 1,
    SCO = 2,
    STR = 3,
    SAC = 4,
    PDV = 5,
    SPV = 6,
    SDE = 7,
    SPE = 8,
    SPD = 9,
    SAD = 10,
    ETR = 11,
    END = 12,
    EDE = 13,
    EAC = 14,
    ENF = 15,
    EEI = 16,
    EPD = 17,
    EMP = 18,
    TRF = 19,
    FTI = 20,
    FTE = 21,
    RPA = 22,
    RSE = 23,
    RCO = 24,
    PDI = 25,
    Desconhecida = 26,
};

class MovementCodes {
public:
    /// In either case, blanks around it ignored.
    static TOperacao estGetTpOperacao(const QString& TPOperacao);
};

} // namespace kq
