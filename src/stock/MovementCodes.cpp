#include "stock/MovementCodes.h"

#include "platform/core/Text.h"

#include <QStringList>

namespace kq {

TOperacao MovementCodes::estGetTpOperacao(const QString& TPOperacao)
{
    static const QStringList codes = {"SPA", "SPP", "SCO", "STR", "SAC", "PDV", "SPV", "SDE", "SPE",
                                      "SPD", "SAD", "ETR", "END", "EDE", "EAC", "ENF", "EEI", "EPD",
                                      "EMP", "TRF", "FTI", "FTE", "RPA", "RSE", "RCO", "PDI"};
    const qsizetype ordinal = codes.indexOf(TrimUpper(TPOperacao));
    return ordinal < 0 ? TOperacao::Desconhecida : TOperacao(ordinal);
}

} // namespace kq
