#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance sheet with a nursing checklist.
class TfrmRelPa301 : public TSheet {
public:
    explicit TfrmRelPa301(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa301")
    {
    }
};

inline TfrmRelPa301* frmRelPa301 = nullptr;

} // namespace kq
