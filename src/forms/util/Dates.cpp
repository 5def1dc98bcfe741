/*
 * Works out ages and date differences from calendar fields, and joins or formats dates and times
 * without keeping state. The age functions rest on one count of whole months, later divided into
 * years and months. Overloads with fewer arguments add today's date and those with texts convert
 * them first, so both end in the version that takes two dates.
 */
#include "forms/util/Dates.h"

#include "platform/core/Format.h"
#include "platform/system/Clock.h"

namespace kq {
namespace {

/// Negative when `to` is the earlier one.
int wholeMonths(TDateTime from, TDateTime to)
{
    if (to < from)
        return -wholeMonths(to, from);
    // A month counts only once its day is reached: 31/01 to 28/02 gives 1 - 1 = 0, and 31/01 to
    // 01/03 gives 2 - 1 = 1.
    return (to.year() - from.year()) * 12 + to.month() - from.month() - (to.day() < from.day());
}

QString counted(int count, const char* one, const char* many)
{
    // Zero takes the singular too: "0 Ano".
    return Format("%d %s", count, count < 2 ? one : many);
}

} // namespace

QString Dates::FormataDataExtenso(TDateTime Valor)
{
    // The quotes keep the d of "de" from being read as a day.
    return FormatDateTime("dd 'de' mmmm 'de' yyyy", Valor);
}

int Dates::GetIdade(TDateTime DataNascimento, TDateTime DataCalculo)
{
    return wholeMonths(DataNascimento, DataCalculo) / 12;
}

int Dates::GetIdade(TDateTime Data)
{
    return GetIdade(Data, Today());
}

TIdade Dates::getDiferencaDatas(TDateTime dataInicial, TDateTime dataFinal)
{
    const int months = std::abs(wholeMonths(dataInicial, dataFinal));
    const int days = dataFinal.day() - dataInicial.day();
    return {quint16(months / 12), quint16(months % 12), quint16(days < 0 ? days + 30 : days)};
}

TIdade Dates::GetIdadeObjeto(TDateTime DataNascimento, TDateTime DataCalculo)
{
    return getDiferencaDatas(DataNascimento, DataCalculo);
}

TIdade Dates::GetIdadeObjeto(TDateTime Data)
{
    return getDiferencaDatas(Data, Today());
}

QString Dates::GetIdadeDesc(TDateTime DataNascimento, TDateTime DataCalculo)
{
    const TIdade age = getDiferencaDatas(DataNascimento, DataCalculo);
    return Format("%s, %s e %s.", counted(age.Anos, "Ano", "Anos"), counted(age.Meses, "Mês", "Meses"),
                  counted(age.Dias, "Dia", "Dias"));
}

QString Dates::GetIdadeDesc(TDateTime Data)
{
    return GetIdadeDesc(Data, Today());
}

QString Dates::GetIdadeDesc(const QString& DataNascimento, const QString& DataCalculo)
{
    return GetIdadeDesc(StrToDate(DataNascimento), StrToDate(DataCalculo));
}

QString Dates::GetIdadeDesc(const QString& Data)
{
    return GetIdadeDesc(StrToDate(Data));
}

int Dates::GetDiferencaDatasDias(TDateTime DT_INICIAL, TDateTime DT_FINAL)
{
    // Counts elapsed time, not midnights crossed: 23:00 to 01:00 of the next day gives 0.
    return int((DT_FINAL.ticks() - DT_INICIAL.ticks()) / TDateTime::TicksPerDay);
}

TDateTime Dates::UnionDateTime(TDate ValueDate, TTime ValueTime)
{
    // TDate and TTime are the same type, so swapped arguments compile; the unused half of each
    // value is ignored.
    return TDateTime(ValueDate.date(), ValueTime.time());
}

TDateTime Dates::UnionDateTime(const QString& ValueDate, const QString& ValueTime)
{
    return UnionDateTime(StrToDate(ValueDate), StrToTime(ValueTime));
}

int Dates::FormatHoraMilisegundos(TDateTime Hora)
{
    return Hora.time().msecsSinceStartOfDay();
}

QString Dates::FormatMiliSegundosHora(int MiliSegundo)
{
    // Hours are not wrapped at 24: 90000000 gives 25:00:00:000.
    return Format("%.2d:%.2d:%.2d:%.3d", MiliSegundo / 3'600'000, MiliSegundo / 60'000 % 60, MiliSegundo / 1000 % 60,
                  MiliSegundo % 1000);
}

} // namespace kq
