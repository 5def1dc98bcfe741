#pragma once

#include "platform/core/DateTime.h"

#include <QStringList>

namespace kq {

class TClientDataSet;
class TDataSet;

/// Values in the forms that statement texts want, without the quotes around them.
class SqlLiterals {
public:
    /// mm/dd/yyyy. The text forms read dd/mm/yyyy and throw EConvertError.
    static QString FormatDateDB(TDate aDate) { return FormatDateTime("mm/dd/yyyy", aDate); }
    static QString FormatDateDB(const QString& aDate) { return FormatDateDB(StrToDate(aDate)); }
    static QString FormatDateTimeDB(TDateTime aDate) { return FormatDateTime("mm/dd/yyyy hh:mm:ss", aDate); }
    static QString FormatDateTimeDB(const QString& aDate) { return FormatDateTimeDB(StrToDateTime(aDate)); }

    /// A point and six decimals.
    static QString FormataValorSQL(double Valor);
    static QString FormataPontoSQL(QString Texto) { return Texto.replace(',', '.'); }

    /// The INSERT of the current row's NOT NULL columns, as the list's one line.
    static QStringList GeraComandoDeInsert(const TClientDataSet& DataSet);
    /// Puts each listed field's current value, as a literal, in place of its first ":NAME" marker.
    static void ReplaceSQLCode(const TDataSet& DataSet, const QStringList& Fields, QStringList& SQL);
};

} // namespace kq
