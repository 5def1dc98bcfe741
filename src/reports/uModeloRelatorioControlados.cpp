/*
 * Turns a chosen year, part of a year or single day into the first and last moment of a report,
 * and outputs the report for it. A change of year refills the month, quarter and semester lists,
 * while periodKind() decides which inputs are enabled and which of them period() reads. Both
 * buttons go through run, which checks the period, asks PossoImprimir and then loads the query.
 * During output, frxRptRelatorioGetValue answers the report's variables.
 */
#include "reports/uModeloRelatorioControlados.h"

#include "platform/core/Format.h"
#include "platform/system/Clock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"

namespace kq {

TfrmModeloRelatorioControlados::TfrmModeloRelatorioControlados(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TfrmModeloRelatorio(owner, CD_RESTRICAO, name)
{
    setClientSize(500, 300);
    rgTipo->setItems({"Antibióticos", "Psicotrópicos"}, 2);
    rgPeriodo->setItems({"Anual", "Semestral", "Trimestral", "Mensal", "Diário"});
    rgPeriodo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    rgPeriodo->OnClick = [this] { rgPeriodoClick(); };
    KQComboBxAno->OnChange = [this] { KQComboBxAnoChange(); };
    KQMaskEdtData->setWidthInChars(10);
    btnVisualizar->OnClick = [this] { btnVisualizarClick(); };
    btnImprimir->OnClick = [this] { btnImprimirClick(); };
    frxRptRelatorio->OnGetValue = std::bind_front(&TfrmModeloRelatorioControlados::frxRptRelatorioGetValue, this);
    pnlFiltros->setObjectName("pnlFiltros");

    TKQControl::AlignLabelsLeft({KQComboBxAno, KQComboBoxSemestre, KQComboBoxTrimestre, KQComboBoxMes, KQMaskEdtData});
    QGroupBox* period = GroupBox(
        " Período: ", VBox({KQComboBxAno, KQComboBoxSemestre, KQComboBoxTrimestre, KQComboBoxMes, KQMaskEdtData}));
    setLayout(VBox({rgTipo, GroupBox(" Seleção: ", HBox({rgPeriodo, period})), pnlFiltros, Stretch,
                    HBox({Stretch, btnVisualizar, btnImprimir})}));
}

void TfrmModeloRelatorioControlados::FormCreate()
{
    TfrmModeloRelatorio::FormCreate();
    InfoMateriais = GloGetConfKQMateriais();
    InfoEmpresa = GetEmpresaInfo();
    rgTipo->setItemIndex(0);
    rgPeriodo->setItemIndex(Year);
    CarregaAno(KQComboBxAno->editor(), "ESTMOVICONTROL", "DATAOPERACAO");
    // Called directly so that the lists for the parts of the year match the year selected at the
    // start. It needs the years that CarregaAno has just loaded.
    KQComboBxAnoChange();
    KQMaskEdtData->setText(DateToStr(Today()));
    StatusControles();
    SelectFirst();
}

void TfrmModeloRelatorioControlados::KQComboBxAnoChange()
{
    // Without a selected year there is nothing to convert, and the three lists stay as they are.
    if (KQComboBxAno->ItemIndex() < 0)
        return;
    const int year = GetAno().toInt();
    CarregaMes(year, KQComboBoxMes->editor());
    CarregaTrimestre(year, KQComboBoxTrimestre->editor());
    CarregaSemestre(year, KQComboBoxSemestre->editor());
}

TKQComboBox* TfrmModeloRelatorioControlados::partOfYear() const
{
    // Relies on Semester, Quarter and Month being consecutive: Quarter - Semester is 1 and picks
    // the quarter list. For a year or a day the index falls outside the list, and value() answers
    // null instead of failing.
    return QList{KQComboBoxSemestre, KQComboBoxTrimestre, KQComboBoxMes}.value(periodKind() - Semester);
}

void TfrmModeloRelatorioControlados::StatusControles()
{
    KQComboBxAno->setEnabled(periodKind() != Day);
    for (TKQComboBox* combo : {KQComboBoxSemestre, KQComboBoxTrimestre, KQComboBoxMes})
        combo->setEnabled(combo == partOfYear());
    KQMaskEdtData->setEnabled(periodKind() == Day);
}

namespace {
const char* const NoYear = "Informe o ano do relatório, verifique!";
} // namespace

std::pair<TDateTime, TDateTime> TfrmModeloRelatorioControlados::period() const
{
    if (periodKind() == Day) {
        const TDateTime day = StrToDate(GetDia());
        // One second before the next midnight: 10 March runs from 00:00:00 to 23:59:59 of the same
        // day.
        return {day, day.addDays(1).addSeconds(-1)};
    }
    // toInt() would turn an empty text into year 0 without an error.
    if (GetAno().isEmpty())
        throw EConvertError(NoYear);
    const int year = GetAno().toInt();
    // List positions start at 0 and the parts of a year at 1, so the third quarter, at position 2,
    // gives 3. A whole year gets 0, which the default case does not use.
    const int number = partOfYear() ? partOfYear()->ItemIndex() + 1 : 0;
    switch (periodKind()) {
    case Semester: return {GetDataInicialSemestre(year, number), GetDataFinalSemestre(year, number)};
    case Quarter: return {GetDataInicialTrimestre(year, number), GetDataFinalTrimestre(year, number)};
    case Month: return {GetDataInicialMes(year, number), GetDataFinalMes(year, number)};
    default: return {GetDataInicialAno(year), GetDataFinalAno(year)};
    }
}

QString TfrmModeloRelatorioControlados::GetTipoPeriodoDetalhe() const
{
    // A part of the year is shown as "2024 - " and the list's text; otherwise the day or the year
    // stands alone.
    if (const TKQComboBox* part = partOfYear())
        return Format("%s - %s", GetAno(), part->Text());
    return periodKind() == Day ? GetDia() : GetAno();
}

void TfrmModeloRelatorioControlados::ImprimeVisualiza(bool Imprimir)
{
    KQDsRelatorio->Close();
    // Set while the dataset is closed, so that its next opening runs the query for the current
    // choices.
    KQDsRelatorio->setCommandText(GetSQL());
    frxRptRelatorio->prepareAndOutput(Imprimir);
}

bool TfrmModeloRelatorioControlados::periodIsValid()
{
    // The report would meet the error only while it fills in its variables, where the user never sees it.
    const bool day = periodKind() == Day;
    // A day must be a real date, tested without an exception; a year need only be present.
    if (day ? TryStrToDate(GetDia()).has_value() : !GetAno().isEmpty())
        return true;
    Dialogs::Information(day ? "Informe uma data válida para o relatório, verifique!" : NoYear);
    // The two controls have different pointer types, and the cast gives the conditional expression
    // a common one.
    ControlSetFocus(day ? static_cast<QWidget*>(KQMaskEdtData) : KQComboBxAno);
    return false;
}

void TfrmModeloRelatorioControlados::run(TBitBtn* button, bool print)
{
    const Hourglass busy(button);
    // The period comes first, so PossoImprimir is not asked while the period is invalid.
    if (periodIsValid() && PossoImprimir())
        ImprimeVisualiza(print);
}

void TfrmModeloRelatorioControlados::frxRptRelatorioGetValue(const QString& VarName, QVariant& Value)
{
    // Names are compared exactly, including case. Those not handled here go on to the common
    // header, which leaves unknown ones unchanged.
    if (VarName == u"DT_INICIAL")
        Value = DateToStr(GetDataInicial());
    else if (VarName == u"DT_FINAL")
        Value = DateToStr(GetDataFinal());
    else if (VarName == u"TP_RELATORIO")
        Value = GetTipoRelatorio();
    else if (VarName == u"TP_PERIODO_RELATORIO")
        Value = GetTipoPeriodo();
    else
        getValueCabecalho(VarName, Value);
}

} // namespace kq
