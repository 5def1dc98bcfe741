#pragma once

#include <QString>

namespace kq {

/// Gathers an admission or a visit in the main database, from where ExportaCIH sends it. Both answer an empty text
/// for a code that does not exist or was already exported. One whose record number or date changed since it was last
/// staged is staged anew, also when it went back to what it was before: the export sends the newest staged row.
/// A visit's record number is staged as eight digits, or whole when it has more, for the export to refuse.
class CihStaging {
public:
    /// Runs the statement and answers its text, also when it failed.
    static QString GeraDadosCIHInternado(int CD_INTERNACAO);
    /// Only answers the statement: the caller runs it. A visit without a procedure has none. For a visit that is only
    /// counted, *every* execution adds one to its counter.
    static QString GeraDadosCIHAtendimentos(int CD_ATENDIMENTO);
};

/// Where admissions, or visits, are staged and where they come from.
struct CihSource {
    const char* table;
    const char* link; ///< The staging table's column with the admission's or the visit's code.
    const char* origin;
    const char* originKey;
    const char* originPatient;
};

inline constexpr CihSource CihAdmissions{"INT_CIH_INTERNACAO", "CD_INTERNACAO", "INT_INTERNAMENTOS", "CD_INTERNAMENTO",
                                         "CD_PACIENTE"};
inline constexpr CihSource CihVisits{"PA_CIH_ATENDIMENTOS", "CD_ATENDIMENTO", "LUSINDE_ENTIQUETAS", "COD_ID",
                                     "COD_PACIENTE"};

} // namespace kq
