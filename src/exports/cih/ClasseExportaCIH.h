#pragma once

#include "exports/ExportRow.h"

namespace kq {

/// A row of the CIH capture program's database. Values are cut to their column and never padded.
class TClasseExportaCIH {
public:
    /// Only a to z go to upper case, before the accents go: "José" gives "JOSe". Does not cut when `n` is 0.
    static QString FormataTamanho(const QString& S, int n);
    static QString SomenteNumeros(const QString& S);
    /// Unlike the others of its name, it keeps the case, the blanks, ª and º.
    static QString TiraAcentos(const QString& S);

    const ColumnValues& values() const { return row_.values(); }

protected:
    static TextRule Text(int width);
    static TextRule Digits(int width);
    /// Without leading zeros; "0" for what is no number.
    static QString RecordNumber(const QString& value);

    ExportRow row_;
};

/// The patient: a row of DCIH200.
class TClasseExportaCIHCliente : public TClasseExportaCIH {
public:
    ExportField<> PRONT{row_, "PRONT", RecordNumber};
    ExportField<> CNS{row_, "CNS", Digits(15)};
    ExportField<> NOME{row_, "NOME", Text(60)};
    ExportField<TDateTime> DT_NASC{row_, "DT_NASC"};
    ExportField<> SEXO{row_, "SEXO", Sex};
    ExportField<> LOGR{row_, "LOGR", Text(25)};
    ExportField<> NUMERO{row_, "NUMERO", HouseNumber};
    ExportField<> COMPL{row_, "COMPL", Text(15)};
    ExportField<> COD_MUNIC{row_, "COD_MUNIC", Digits(6)};
    ExportField<> UF{row_, "UF", Text(2)};
    ExportField<> CEP{row_, "CEP", PostalCode};
    ExportField<> CODIGO{row_, "CODIGO", Text(20)};

private:
    /// "M" for MASCULINO and for a sex already given as M; "F" for anything else.
    static QString Sex(const QString& value);
    static QString HouseNumber(const QString& value);
    static QString PostalCode(const QString& value);
};

/// An admission or a visit: a row of DCIH300.
class TClasseExportaCIHInternacao : public TClasseExportaCIH {
public:
    ExportField<> PRONT{row_, "PRONT", RecordNumber};
    ExportField<TDateTime> DT_INT{row_, "DT_INT", &TDateTime::datePart};
    ExportField<TDateTime> DT_SAI{row_, "DT_SAI", &TDateTime::datePart};
    ExportField<> TIPO_ALTA{row_, "TIPO_ALTA", Digits(2)};
    ExportField<> DIAG_PRI{row_, "DIAG_PRI", Text(4)};
    ExportField<> DIAG_SEC{row_, "DIAG_SEC", Text(4)};
    ExportField<> FONTE_REMU{row_, "FONTE_REMU", Digits(1)};
    ExportField<> PROC_REA{row_, "PROC_REA", Digits(10)};
    ExportField<> DESC_PROCE{row_, "DESC_PROCE", Text(40)};
    ExportField<> REG_OPS{row_, "REG_OPS", Digits(6)};
    ExportField<> CNPJ_OPS{row_, "CNPJ_OPS", Digits(14)};
    ExportField<> COD_BEN{row_, "COD_BEN", Digits(30)};
    ExportField<> DOC_OBITO{row_, "DOC_OBITO", Digits(8)};
    ExportField<> DIAS_UTI{row_, "DIAS_UTI", Digits(3)};
    ExportField<> COMPT{row_, "COMPT", Digits(6)};
    ExportField<> NUM_NASC{row_, "NUM_NASC", Digits(1)};
    ExportField<> DOC_DN1{row_, "DOC_DN1", Digits(8)};
    ExportField<> DOC_DN2{row_, "DOC_DN2", Digits(8)};
    ExportField<> DOC_DN3{row_, "DOC_DN3", Digits(8)};
    ExportField<> DOC_DN4{row_, "DOC_DN4", Digits(8)};
    ExportField<> DOC_DN5{row_, "DOC_DN5", Digits(8)};
    ExportField<> CODIGO{row_, "CODIGO", Text(20)};
    ExportField<int> ID_INTERNACAO{row_, "ID_INTERNACAO"};
    ExportField<> CO_MODALIDADE{row_, "CO_MODALIDADE", WithDigitOr("02")};
    ExportField<> NU_QUANTIDADE{row_, "NU_QUANTIDADE", WithDigitOr("01")};
    ExportField<> NU_TISS{row_, "NU_TISS", Digits(20)};

private:
    /// The value as it comes when it has a digit anywhere.
    static TextRule WithDigitOr(const QString& fallback);
};

} // namespace kq
