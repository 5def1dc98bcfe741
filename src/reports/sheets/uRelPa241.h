#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance sheet with the patient's last five visits and a consent to sign.
class TfrmRelPa241 : public TSheet {
public:
    explicit TfrmRelPa241(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa241")
    {
    }
};

inline TfrmRelPa241* frmRelPa241 = nullptr;

} // namespace kq
