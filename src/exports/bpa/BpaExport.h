#pragma once

#include "components/Installation.h"

class QProgressBar;

namespace kq {

class BpaExport {
public:
    /// Replaces *all* production in the BPA capture program's database with the month's staged lines, in one
    /// transaction, so that it holds either its former lines or the whole month, never part of it; then marks the
    /// month's visits as exported. False after a reported failure, and when nothing is staged. The bar may be null.
    /// Only the visits that the staging takes are marked; those it leaves out stay ready. Warning: they are those that
    /// it takes *now*, so rebuild the month with fatBpaSumarizaMovimento just before, and export only if that
    /// succeeded.
    static bool FatBpaExportaBpa(const QString& competencia, const TDatabaseParams& databaseParams,
                                 QProgressBar* ProgressBar = nullptr);
};

} // namespace kq
