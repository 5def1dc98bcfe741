#pragma once

#include "exports/sus/BaseExportacaoSus.h"

namespace kq {

/// The admission's doctor, as a row of the SUS table MEDICOS.
class TExportaMedico : public TBaseExportacaoSus {
    ExportRow row_;

public:
    TExportaMedico(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao);

    int CD_MEDICO() const { return code_; }
    /// Loads that doctor.
    void SetCD_MEDICO(int cd);

    /// Is there a row with this CRM and an empty STATUS?
    bool isMedicoExportado() const;
    /// Every doctor without a CRM would be the one row 0000000, and one of more than seven digits, cut, could be
    /// another doctor: such a doctor is refused, with a box.
    bool refused() const;
    /// Updates that row or inserts one. A doctor without a card number keeps the stored CNS.
    bool SaveData();
    bool Gravar()
    {
        return pumping([this] { return SaveData(); });
    }

    ExportField<> CRM{row_, "CRM", WholeNumber(7)};
    ExportField<> CPF{row_, "CPF", Digits(11)};
    ExportField<> NOME{row_, "NOME", Text(30)};
    ExportField<> SUCINTO{row_, "SUCINTO", Text(20)};
    ExportField<> VINCULO{row_, "VINCULO", Employment, ""};
    ExportField<> AUDITOR{row_, "AUDITOR", YesWhenTrue};
    FixedField STATUS{row_, "STATUS"};
    ExportField<> USERINCLUDE{row_, "USERINCLUDE", Stamp};
    ExportField<> ANESTESISTA{row_, "ANESTESISTA", YesWhenTrue, "F"};
    ExportField<> CNS{row_, "CNS", Digits(15)};
    ExportField<> CBO_01{row_, "CBO_01", Digits(6), ""};
    ExportField<> CBO_02{row_, "CBO_02", Digits(6), ""};
    ExportField<> CBO_03{row_, "CBO_03", Digits(6), ""};
    ExportField<> CBO_04{row_, "CBO_04", Digits(6), ""};
    ExportField<> CBO_05{row_, "CBO_05", Digits(6), ""};
    ExportField<> CBO_06{row_, "CBO_06", Digits(6), ""};
    ExportField<> CBO_07{row_, "CBO_07", Digits(6), ""};
    ExportField<> CBO_08{row_, "CBO_08", Digits(6), ""};
    ExportField<> CBO_09{row_, "CBO_09", Digits(6), ""};
    ExportField<> CBO_10{row_, "CBO_10", Digits(6), ""};
    ExportField<> USOCBO{row_, "USOCBO", Text(0), "N"};
    ExportField<> ATIVOCORPOCLINICO{row_, "ATIVOCORPOCLINICO", YesUnlessFalse, "T"};

private:
    bool saveDoctor();
    static QString Employment(const QString& value);
    // From our T and F to the capture program's S and N.
    static QString YesWhenTrue(const QString& flag);
    static QString YesUnlessFalse(const QString& flag);

    int code_ = 0;
    QString typedCrm_; ///< as the hospital holds it, for the box
};

} // namespace kq
