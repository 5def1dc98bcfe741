#pragma once

#include "reports/sheets/Sheet.h"

namespace kq {

/// The exams requested for an inpatient. Its code is an admission's.
class TfrmImpressoExamesInternados : public TSheet {
public:
    explicit TfrmImpressoExamesInternados(QWidget* owner = nullptr, int CD_RESTRICAO = -1)
        : TSheet(owner, CD_RESTRICAO, "frmImpressoExamesInternados")
    {
    }
};

inline TfrmImpressoExamesInternados* frmImpressoExamesInternados = nullptr;

} // namespace kq
