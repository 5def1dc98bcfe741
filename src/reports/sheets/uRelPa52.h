#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The nursing report. Module programs can also create it by its class name.
class TfrmRelPa52 : public TSheet {
public:
    explicit TfrmRelPa52(QWidget* owner = nullptr, int CD_RESTRICAO = -1) : TSheet(owner, CD_RESTRICAO, "frmRelPa52") {}
};

inline TfrmRelPa52* frmRelPa52 = nullptr;

} // namespace kq
