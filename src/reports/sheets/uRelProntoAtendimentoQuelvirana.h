#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The attendance sheet with the patient's last three visits and their place in the doctor's day.
class TfrmRelProntoAtendimentoQuelvirana : public TSheet {
public:
    explicit TfrmRelProntoAtendimentoQuelvirana(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmRelProntoAtendimentoQuelvirana")
    {
    }
};

inline TfrmRelProntoAtendimentoQuelvirana* frmRelProntoAtendimentoQuelvirana = nullptr;

} // namespace kq
