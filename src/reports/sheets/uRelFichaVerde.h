#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The green ambulatory sheet of the public health system.
class TfrmRelFichaVerde : public TSheet {
public:
    explicit TfrmRelFichaVerde(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelFichaVerde")
    {
    }
};

inline TfrmRelFichaVerde* frmRelFichaVerde = nullptr;

} // namespace kq
