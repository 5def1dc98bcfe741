#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance sheet with the patient's last three dates. Its code is a key of PA_ATENDIMENTOS.
class TfrmRelPa571 : public TSheet {
public:
    explicit TfrmRelPa571(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa571")
    {
    }
};

inline TfrmRelPa571* frmRelPa571 = nullptr;

} // namespace kq
