#pragma once

#include "platform/core/DateTime.h"

namespace kq {

enum class TStatusPaciente {
    spLiberado = 0,
    spInternado = 1,
    spFalecido = 2,
    spRetorno = 3, ///< Free, but discharged within the readmission window.
};

enum class TStatusCliente { scInternado = 0, scNormal = 1, scFalecido = 2, scIndefinido = 3 };

/// Whether a patient is in the hospital, and how long ago the last stay ended.
class PatientStatus {
public:
    static bool ClienteEstaInternado(int CD_CLIENTE, TDateTime Data);
    static bool ClienteEstaInternado(int CD_CLIENTE);
    static TStatusPaciente GetStatusPaciente(int CD_CLIENTE);
    static TStatusCliente GetStatusCliente(int Cliente);

    /// The readmission window in days.
    static int GetQTDiasLimiteRetornoInternacao();
    /// The latest discharge; 30/12/1899 for a patient who has none.
    static TDateTime GetLastDateFromInternamentoCliente(int CD_CLIENTE);
    static int GetQtDiasUltimaInternacaoPaciente(int CD_CLIENTE, TDateTime DT_MOVIMENTO);
    static bool ClienteInternadoDentroPeriodoLimite(int CD_CLIENTE, TDateTime DT_MOVIMENTO);
};

} // namespace kq
