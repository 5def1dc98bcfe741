#pragma once

#include "platform/core/DateTime.h"

namespace kq {

struct TIdade {
    quint16 Anos = 0;
    quint16 Meses = 0;
    quint16 Dias = 0;

    bool operator==(const TIdade&) const = default;
};

/// Ages, dates in words, and dates joined with or parted from their time. Overloads with one date count up to today;
/// those that take texts throw EConvertError for an unreadable one.
class Dates {
public:
    /// "05 de março de 2024".
    static QString FormataDataExtenso(TDateTime Valor);

    /// Birthdays passed, whatever the time of day. One born on 29 February ages on 1 March in common years.
    static int GetIdade(TDateTime DataNascimento, TDateTime DataCalculo);
    static int GetIdade(TDateTime Data);

    /// Years and months follow the calendar; the days are counted as if every month had thirty.
    static TIdade getDiferencaDatas(TDateTime dataInicial, TDateTime dataFinal);
    static TIdade GetIdadeObjeto(TDateTime DataNascimento, TDateTime DataCalculo);
    static TIdade GetIdadeObjeto(TDateTime Data);

    /// "4 Anos, 3 Meses e 5 Dias."
    static QString GetIdadeDesc(TDateTime DataNascimento, TDateTime DataCalculo);
    static QString GetIdadeDesc(TDateTime Data);
    static QString GetIdadeDesc(const QString& DataNascimento, const QString& DataCalculo);
    static QString GetIdadeDesc(const QString& Data);

    /// Whole periods of 24 hours; negative when the final date is the earlier one.
    static int GetDiferencaDatasDias(TDateTime DT_INICIAL, TDateTime DT_FINAL);

    static TDate GetDateFromDateTime(TDateTime Value) { return Value.datePart(); }
    static TTime GetTimeFromDateTime(TDateTime Value) { return Value.timePart(); }
    static TDateTime UnionDateTime(TDate ValueDate, TTime ValueTime);
    static TDateTime UnionDateTime(const QString& ValueDate, const QString& ValueTime);

    /// Milliseconds since midnight.
    static int FormatHoraMilisegundos(TDateTime Hora);
    /// "01:02:03:004" for 3723004.
    static QString FormatMiliSegundosHora(int MiliSegundo);
};

} // namespace kq
