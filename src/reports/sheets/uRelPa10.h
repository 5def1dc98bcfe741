#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The expense sheet: what a visit used.
class TfrmRelPa10 : public TSheet {
public:
    explicit TfrmRelPa10(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa10") {}
};

inline TfrmRelPa10* frmRelPa10 = nullptr;

} // namespace kq
