#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The X-ray exams of a visit, with room for the report and the pick-up stubs.
class TfrmImpressoRaiosX : public TSheet {
public:
    explicit TfrmImpressoRaiosX(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmImpressoRaiosX")
    {
    }
};

inline TfrmImpressoRaiosX* frmImpressoRaiosX = nullptr;

} // namespace kq
