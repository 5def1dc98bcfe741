#pragma once

#include <QStringList>

class QProgressBar;

namespace kq {

/// A month's outpatient production as the lines of the BPA, in the table PA_FATURAMENTO_BPA. Months are written
/// yyyymm, and every progress bar may be null.
class BpaStaging {
public:
    /// Replaces the month's lines with those of the visits now ready, and numbers them: all of it or, after a reported
    /// failure, none of it and false. Warning: when no visit is ready the former lines stay. The visits that no line
    /// can hold (see LeftOut) are left out, and listed in one box once the month is staged; when all of them are, the
    /// month has no lines.
    static bool fatBpaSumarizaMovimento(const QString& nrCnes, const QString& competenciaBPA,
                                        QProgressBar* pbPrincipal = nullptr);

    // These append their INSERT statements to `fSql`. Note the order of the first two arguments.

    /// SUS visits, counted by procedure and occupation.
    static void fatBpaLoadConsolidado(const QString& competenciaBPA, const QString& nrCnes, QStringList& fSql,
                                      QProgressBar* pbPrincipal = nullptr);
    /// The same by age too, for ages of 0 to 999; a visit without an age counts as aged 0.
    static void fatBpaLoadConsolidadoIdade(const QString& competenciaBPA, const QString& nrCnes, QStringList& fSql,
                                           QProgressBar* pbPrincipal = nullptr);
    /// A line for each visit, of any insurer, that has a professional, a patient with a town and an age of 0 to 999.
    static void fatBpaLoadIndividualizado(const QString& competenciaBPA, const QString& nrCnes, QStringList& fSql,
                                          QProgressBar* pbPrincipal = nullptr);

    /// Sheets of twenty lines: one run for the consolidated lines, and one for each professional and occupation.
    static bool fatBpaAjustaFolhaSequencia(const QString& competenciaBPA, QProgressBar* pbPrincipal = nullptr);

    /// Adds the columns that the table lacks in older databases.
    static void fatBpaUpdateEstruturaTabela();

    /// Sets the column STATUS of one row. A table or column name that is no identifier is reported as a failed write.
    static bool FatBpaAlteraStatusRegistroBPA(const QString& Tabela, const QString& FIELDKEY, const QString& Status,
                                              int PARAMVALUE);
};

} // namespace kq
