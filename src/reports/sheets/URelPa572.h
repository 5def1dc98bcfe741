#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The identification sheet. Its code is a key of PA_ATENDIMENTOS.
class TfrmRelPa572 : public TSheet {
public:
    explicit TfrmRelPa572(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa572")
    {
    }
};

inline TfrmRelPa572* frmRelPa572 = nullptr;

} // namespace kq
