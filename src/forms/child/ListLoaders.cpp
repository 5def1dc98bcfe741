#include "forms/child/ListLoaders.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "session/Statements.h"

#include <QComboBox>
#include <QListWidget>

namespace kq {
namespace {

QStringList monthsOf(int year)
{
    const TDateTime today = Today();
    QStringList months;
    for (int month = 1; month <= (year == today.year() ? today.month() : 12); ++month)
        months << MonthName(month);
    return months;
}

int monthToSelect(const QStringList& months)
{
    return months.size() == 12 ? 0 : int(months.size()) - 1;
}

void fill(QComboBox* combo, const QStringList& items, int selected)
{
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(selected);
}

} // namespace

void ListLoaders::CarregaValorCampoCombobox(QComboBox* Combo, const QString& Tabela, const QString& Campo,
                                            bool Distinct, const QString& Condicao)
{
    const QString sql = Format("SELECT %s%s FROM %s%s ORDER BY 1 DESC", Distinct ? "DISTINCT " : "", Campo,
                               SqlIdentifier(Tabela), IsBlank(Condicao) ? QString() : " WHERE " + Condicao);
    QStringList values;
    for (const Row& row : Statements::Rows(sql))
        if (const QString value = AsString(row.value(0)); !IsBlank(value))
            values << value;
    fill(Combo, values, 0);
}

void ListLoaders::CarregaAnoCombobox(QComboBox* Combo, const QString& Tabela, const QString& Campo)
{
    CarregaValorCampoCombobox(Combo, Tabela, Format("EXTRACT(YEAR FROM %s)", Campo), true, {});
}

void ListLoaders::CarregaDiaCombobox(int Mes, int Ano, QComboBox* Combo)
{
    const TDateTime today = Today();
    // Only this month of this year has days still to come; the same month of another year is complete.
    const bool current = Mes == today.month() && Ano == today.year();
    const int last = current ? today.day() : EncodeDate(Ano, Mes, 1).date().daysInMonth();
    QStringList days;
    for (int day = 1; day <= last; ++day)
        days << Format("%.2d", day);
    fill(Combo, days, last - 1);
}

void ListLoaders::CarregaMesCombobox(int Ano, QComboBox* Combo)
{
    const QStringList months = monthsOf(Ano);
    fill(Combo, months, monthToSelect(months));
}

void ListLoaders::CarregaMesListbox(int Ano, QListWidget* List)
{
    const QStringList months = monthsOf(Ano);
    List->clear();
    List->addItems(months);
    List->setCurrentRow(monthToSelect(months));
}

} // namespace kq
