#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance sheet of installations that have none of their own.
class TfrmRelProntoAtendimento : public TSheet {
public:
    explicit TfrmRelProntoAtendimento(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelProntoAtendimento")
    {
    }
};

inline TfrmRelProntoAtendimento* frmRelProntoAtendimento = nullptr;

} // namespace kq
