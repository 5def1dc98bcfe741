#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The green sheet, followed by a control and evolution page.
class TfrmRelFichaVerdeVelmora : public TSheet {
public:
    explicit TfrmRelFichaVerdeVelmora(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelFichaVerdeVelmora")
    {
    }
};

inline TfrmRelFichaVerdeVelmora* frmRelFichaVerdeVelmora = nullptr;

} // namespace kq
