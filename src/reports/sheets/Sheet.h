#pragma once

#include "reports/uModeloRelatorioImpressos.h"

namespace kq {

/// What the printed forms of emergency care and exams share. The form's name picks its caption, query and variables in
/// internal/SheetTable.cpp; its template is the file named after its class.
class TSheet : public TfrmModeloRelatorioImpressos {
public:
    void FormCreate() override;

    TKQDataSet* const KQDsReport = new TKQDataSet(this, "KQDsReport");
    TfrxDBDataset* const frxDBDsReport = new TfrxDBDataset(this, "frxDBDsReport", KQDsReport);
    TfrxReport* const frxRptReport = new TfrxReport(this, "frxRptReport");

protected:
    TSheet(QWidget* owner, int CD_RESTRICAO, const QString& name);
};

} // namespace kq
