#pragma once

#include "care/uEstatCirurgia.h"

namespace kq {

enum class TTipoAtendimento { taProntoAtendimento = 0, taInternacao = 1 };

class SurgeryStatistics {
public:
    /// Without a row even CD_ATENDIMENTO and TP_ATENDIMENTO stay empty: fill them in before saving.
    static TEstatCirurgia getEstatCirurgia(int cdAtendimento, TTipoAtendimento tpAtendimento);
    /// The object does not learn its key, so saving a new one twice inserts twice.
    static bool saveEstatCirurgia(const TEstatCirurgia& estatCirurgia);
};

} // namespace kq
