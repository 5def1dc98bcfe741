#pragma once

namespace kq {

class SusExport {
public:
    /// Copies a discharged admission into the SUS capture program's database; true when all of it was written. Does
    /// nothing unless FL_EXPORTA_SUS is on. A missing admission, doctor, patient or discharge throws before any write;
    /// a doctor without a CRM or a patient without a usable record number is refused with a box, and nothing is
    /// written.
    /// Warning: exporting an admission twice inserts it twice.
    static bool ExportaSus(int CD_INTERNA);
};

} // namespace kq
