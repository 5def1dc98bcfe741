#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The operation report of a suture.
class TfrmRelFichaSutura : public TSheet {
public:
    explicit TfrmRelFichaSutura(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelFichaSutura")
    {
    }
};

inline TfrmRelFichaSutura* frmRelFichaSutura = nullptr;

} // namespace kq
