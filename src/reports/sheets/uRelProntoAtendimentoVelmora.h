#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The insurers' attendance sheet, followed by a control and evolution page.
class TfrmRelProntoAtendimentoVelmora : public TSheet {
public:
    explicit TfrmRelProntoAtendimentoVelmora(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelProntoAtendimentoVelmora")
    {
    }
};

inline TfrmRelProntoAtendimentoVelmora* frmRelProntoAtendimentoVelmora = nullptr;

} // namespace kq
