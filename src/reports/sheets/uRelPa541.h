#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The urgency sheet. Its code is a key of PA_ATENDIMENTOS.
class TfrmRelPa541 : public TSheet {
public:
    explicit TfrmRelPa541(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa541")
    {
    }
};

inline TfrmRelPa541* frmRelPa541 = nullptr;

} // namespace kq
