#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance report that names the user at the desk.
class TfrmRelProntoAtendimentoMorvado : public TSheet {
public:
    explicit TfrmRelProntoAtendimentoMorvado(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelProntoAtendimentoMorvado")
    {
    }
};

inline TfrmRelProntoAtendimentoMorvado* frmRelProntoAtendimentoMorvado = nullptr;

} // namespace kq
