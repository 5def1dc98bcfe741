#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The landscape attendance sheet with a prescription to tear off.
class TfrmRelProntoAtendimentoTordesa : public TSheet {
public:
    explicit TfrmRelProntoAtendimentoTordesa(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelProntoAtendimentoTordesa")
    {
    }
};

inline TfrmRelProntoAtendimentoTordesa* frmRelProntoAtendimentoTordesa = nullptr;

} // namespace kq
