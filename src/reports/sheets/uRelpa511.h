#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance sheet with a checklist of medicines and materials.
class TfrmRelpa511 : public TSheet {
public:
    explicit TfrmRelpa511(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelpa511")
    {
    }
};

inline TfrmRelpa511* frmRelpa511 = nullptr;

} // namespace kq
