#pragma once

#include "components/MovementKinds.h"
#include "platform/core/DateTime.h"

namespace kq {

struct TInterdicao {
    bool Interditado = false;
    TDateTime DT_INICIO;
    TDateTime DT_FINAL; ///< Empty while it has no end.
};

/// Temporary closures of beds, rooms and sectors. A VALOR2 or VALOR3 that is not positive matches any.
class Interdictions {
public:
    /// Has it ever been, even if that is over?
    static bool ItemJaInterditado(TTipoMovimento TIPO, int VALOR1, int VALOR2);
    /// The key of its interdiction without an end; 0 when there is none.
    static int GetCodigoItemInterditado(TTipoMovimento TIPO, int VALOR1, int VALOR2);
    /// A bed is also closed by its room's interdiction, and a room by its sector's.
    static TInterdicao ItemInterditadoNaData(TTipoMovimento TIPO, TDateTime Data, int VALOR1, int VALOR2);
    /// Does a movement of any admission name it?
    static bool ItemMovimentouInternacao(TTipoMovimento TIPO, int VALOR1, int VALOR2, int VALOR3);
};

} // namespace kq
