/*
 * Fills the combo boxes that offer a report's periods and turns a year with a month or period
 * number into the range's first and last moment. Years, months and days are listed by ListLoaders,
 * the longer periods by loadPeriods. Each range is reduced to a first and a last month and ends in
 * GetDataInicialMes or GetDataFinalMes, so the time of day is settled there alone. Nothing is kept
 * between calls.
 */
#include "reports/ReportPeriods.h"

#include "forms/child/ListLoaders.h"
#include "platform/system/Clock.h"

#include <QComboBox>

namespace kq {
namespace {

enum Months { Bimester = 2, Quarter = 3, Semester = 6 };

void loadPeriods(QComboBox* combo, int year, Months length, const QString& noun)
{
    // Six names suffice because the shortest period, the bimester, fits 12 / 2 = 6 times in a
    // year.
    static const QString ordinals[] = {"Primeiro", "Segundo", "Terceiro", "Quarto", "Quinto", "Sexto"};
    const bool current = year == Today().year();
    QStringList names;
    // A period is listed once its first month has begun: in May, bimesters start after 0, 2 and 4
    // months, so three are listed. January still lists one, which names.last() below relies on.
    for (int period = 0; period * length < (current ? Today().month() : 12); ++period)
        names += ordinals[period] + ' ' + noun;
    if (current)
        names.last() += " (Andamento)";
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(0);
}

bool exists(int period, Months length)
{
    return period >= 1 && period <= 12 / length;
}

// With lastMonth, quarter 3 gives months 7 to 9; quarter 5 fails exists() and gives 1 to 12.
int firstMonth(int period, Months length)
{
    return exists(period, length) ? (period - 1) * length + 1 : 1;
}

int lastMonth(int period, Months length)
{
    return exists(period, length) ? period * length : 12;
}

} // namespace

void ReportPeriods::CarregaAno(QComboBox* Combo, const QString& Tabela, const QString& Campo)
{
    ListLoaders::CarregaAnoCombobox(Combo, Tabela, Campo);
}

void ReportPeriods::CarregaMes(int Ano, QComboBox* Combo)
{
    ListLoaders::CarregaMesCombobox(Ano, Combo);
}

void ReportPeriods::CarregaDia(int Ano, int Mes, QComboBox* Combo)
{
    // ListLoaders takes the month before the year, the reverse of this method.
    ListLoaders::CarregaDiaCombobox(Mes, Ano, Combo);
}

void ReportPeriods::CarregaSemestre(int Ano, QComboBox* Combo)
{
    loadPeriods(Combo, Ano, Semester, "Semestre");
}

void ReportPeriods::CarregaTrimestre(int Ano, QComboBox* Combo)
{
    loadPeriods(Combo, Ano, Quarter, "Trimestre");
}

void ReportPeriods::CarregaBimestre(int Ano, QComboBox* Combo)
{
    loadPeriods(Combo, Ano, Bimester, "Bimestre");
}

TDateTime ReportPeriods::GetDataInicialAno(int Ano)
{
    return GetDataInicialMes(Ano, 1);
}

TDateTime ReportPeriods::GetDataFinalAno(int Ano)
{
    return GetDataFinalMes(Ano, 12);
}

TDateTime ReportPeriods::GetDataInicialMes(int Ano, int Mes)
{
    return EncodeDate(Ano, Mes, 1);
}

TDateTime ReportPeriods::GetDataFinalMes(int Ano, int Mes)
{
    // Going back one second from the next month's start spares a table of month lengths: February
    // 2024 ends on the 29th at 23:59:59.
    return GetDataInicialMes(Ano, Mes).addMonths(1).addSeconds(-1);
}

TDateTime ReportPeriods::GetDataInicialSemestre(int Ano, int N)
{
    return GetDataInicialMes(Ano, N == 1 ? 1 : 7);
}

TDateTime ReportPeriods::GetDataFinalSemestre(int Ano, int N)
{
    return GetDataFinalMes(Ano, N == 1 ? 6 : 12);
}

TDateTime ReportPeriods::GetDataInicialTrimestre(int Ano, int N)
{
    return GetDataInicialMes(Ano, firstMonth(N, Quarter));
}

TDateTime ReportPeriods::GetDataFinalTrimestre(int Ano, int N)
{
    return GetDataFinalMes(Ano, lastMonth(N, Quarter));
}

TDateTime ReportPeriods::GetDataInicialBimestre(int Ano, int N)
{
    return GetDataInicialMes(Ano, firstMonth(N, Bimester));
}

TDateTime ReportPeriods::GetDataFinalBimestre(int Ano, int N)
{
    return GetDataFinalMes(Ano, lastMonth(N, Bimester));
}

} // namespace kq
