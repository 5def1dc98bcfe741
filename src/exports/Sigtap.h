#pragma once

#include <QStringList>

namespace kq {

/// The public health system's procedure table, which the module programs import month by month into the SUN_ tables.
/// Months are written yyyymm.
class Sigtap {
public:
    /// The latest month imported; empty when there is none.
    static QString GloGetCompetenciaSIGTAP();
    /// The same, remembered once found: this window does not see a later import.
    QString GetFatCompetenciaSigtap();
    static bool gloCompetenciaImportadaSigtap(const QString& competencia);
    /// The statements that empty the SUN_ tables before an import. They are not run here.
    static QStringList getDeleteContentTableSIGTAP();

    /// Does the procedure list any occupation, or any diagnosis, in that month?
    static bool FatBpaExisteCBOProcedimento(const QString& CD_PROCEDIMENTO, const QString& competencia);
    static bool FatBpaExisteCidProcedimento(const QString& CD_PROCEDIMENTO, const QString& competencia);
    /// "01" for the consolidated BPA, "02" for the individualised one, otherwise empty.
    static QString fatBpaGetCodigoRegistroProc(const QString& codigoProcedimento, const QString& competencia);

    /// The hospital's number in the national registry of health establishments.
    static QString GetCNESHospital();

private:
    QString FFatCompetenciaSigtap;
};

} // namespace kq
