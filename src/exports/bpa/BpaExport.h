#pragma once

#include "components/Installation.h"

class QProgressBar;

namespace kq {

class BpaExport {
public:
    /// Replaces *all* production in the BPA capture program's database with the month's staged lines, in one
    /// transaction, so that it holds either its former lines or the whole month, never part of it; then marks the
    /// visits that those lines were made of as exported. False after a reported failure, and, with a box, when the
    /// month has no lines. The bar may be null. A visit that the month's latest staging left out, or that became ready
    /// since, stays ready: rebuild the month with fatBpaSumarizaMovimento just before, and export only if that
    /// succeeded. Another workstation's staging of the month, or export into that database, waits until it is done.
    static bool FatBpaExportaBpa(const QString& competencia, const TDatabaseParams& databaseParams,
                                 QProgressBar* ProgressBar = nullptr);
};

} // namespace kq
