#pragma once

#include <QString>

namespace kq {

/// The CIH capture program's database, where the stays that the SUS does not pay for are reported.
class CihExport {
public:
    /// Sends a staged admission ("I") or visit (anything else), updating what is already there, and marks it as
    /// exported once both its patient and its stay were written. False otherwise, and for a code never staged. A stay
    /// is the one of its own admission or visit, also after its date was corrected. A patient without a town or a
    /// usable record number is refused with a box, and nothing is sent.
    static bool ExportaCIH(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO);

    /// Is it one of the childbirth procedures, for which the birth fields matter?
    static bool isProcedimentoPartoCIH(const QString& CD_PROCEDIMENTO);

    /// True when the database has *no* table DCIH110.
    static bool isCHIVersao40110();
    /// True when it has *no* table CONTROLE.
    static bool isCHIVersao40212();
};

} // namespace kq
