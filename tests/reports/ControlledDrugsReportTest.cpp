/*
 * Tests the form that prints the controlled drugs report for a year, half-year, quarter, month or
 * single day. DrugsReport stands in for a real descendant and supplies the permission and the
 * query. Most tests first insert two movements, because the form fills its period lists from them.
 * They then choose a period through the controls and check the dates the form works out, or click
 * its buttons and look at the jobs that reach the recorded printer.
 */
#include "reports/uModeloRelatorioControlados.h"
#include "support/MainWindow.h"
#include "support/RecordedPrinter.h"

namespace kq::test {
namespace {

class DrugsReport : public TfrmModeloRelatorioControlados {
public:
    using TfrmModeloRelatorioControlados::TfrmModeloRelatorioControlados;

    bool PossoImprimir() override { return allowed; }
    // RDB$DATABASE has exactly one row, so the result is a single record holding the letter of the
    // chosen type.
    QString GetSQL() override { return Format("SELECT '%s' SIGLA FROM RDB$DATABASE", GetSiglaTipoRelatorio()); }

    bool allowed = true;
};

// Under a module's own main window, which only logs what reaches it.
class ControlledDrugsReportTest : public MainWindowTest {
protected:
    DrugsReport* openWithMovements()
    {
        // One movement in 2015 and one in 2025 give both a finished year and the one under way.
        insert("ESTMOVICONTROL", {{"NUMERO", 1}, {"DATAOPERACAO", EncodeDate(2015, 6, 1)}});
        insert("ESTMOVICONTROL", {{"NUMERO", 2}, {"DATAOPERACAO", EncodeDate(2025, 1, 1)}});
        return open<DrugsReport>();
    }

    RecordedPrinter printer;
};

TEST_F(ControlledDrugsReportTest, EachKindOfPeriodUsesItsOwnControl)
{
    DrugsReport* form = openWithMovements();
    EXPECT_EQ(Focused(), "rgTipo");
    EXPECT_EQ(form->GetDia(), "20/03/2025");
    // The clock stands at 20 March 2025, so the first quarter is the only one begun.
    EXPECT_THAT(form->KQComboBoxTrimestre->Items(), ElementsAre("Primeiro Trimestre (Andamento)"));
    EXPECT_THAT(ClippedIn(form), IsEmpty());
    Screenshot(form->parentWidget(), "controlled-drugs-report");

    form->KQComboBxAno->setText("2015");
    // Called by hand to reload the lists for 2015. A past year has all its periods, so index 1
    // below exists in each list: second half, second quarter and February.
    form->KQComboBxAnoChange();
    for (TKQComboBox* combo : {form->KQComboBoxSemestre, form->KQComboBoxTrimestre, form->KQComboBoxMes})
        combo->setItemIndex(1);
    form->KQMaskEdtData->setText("05/03/2016");

    // First day, last day, description and the labels of the enabled controls, in the order of the
    // items in rgPeriodo. All controls keep their values throughout, so a period read from the
    // wrong one gives other dates.
    const std::tuple<QString, QString, QString, QStringList> kinds[] = {
        {"01/01/2015", "31/12/2015", "2015", {"Ano:"}},
        {"01/07/2015", "31/12/2015", "2015 - Segundo Semestre", {"Ano:", "Semestre:"}},
        {"01/04/2015", "30/06/2015", "2015 - Segundo Trimestre", {"Ano:", "Trimestre:"}},
        {"01/02/2015", "28/02/2015", "2015 - Fevereiro", {"Ano:", "Mês:"}},
        {"05/03/2016", "05/03/2016", "05/03/2016", {"Data:"}},
    };
    int kind = 0;
    for (const auto& [first, last, detail, controls] : kinds) {
        form->rgPeriodo->setItemIndex(kind++);
        EXPECT_EQ(form->GetDataInicial(), StrToDate(first));
        // The range includes the whole last day, up to its last second.
        EXPECT_EQ(form->GetDataFinal(), StrToDateTime(last + " 23:59:59"));
        EXPECT_EQ(form->GetTipoPeriodoDetalhe(), detail);
        QStringList enabled;
        for (const TKQControl* control : form->Components<TKQControl>())
            if (control->isEnabled())
                enabled += control->LabelCaption();
        EXPECT_EQ(enabled, controls);
    }

    form->StatusControles(false);
    EXPECT_FALSE(form->KQMaskEdtData->isEnabled() || form->btnImprimir->isEnabled());
    // Enabling again restores only what the chosen period needs: the day is still selected from
    // the loop's last round, so the year stays disabled.
    form->StatusControles(true);
    EXPECT_TRUE(form->KQMaskEdtData->isEnabled() && !form->KQComboBxAno->isEnabled());
}

TEST_F(ControlledDrugsReportTest, PrintsOnlyWhenTheDescendantAgrees)
{
    DrugsReport* form = openWithMovements();
    // PossoImprimir() now refuses, and the click must end without a job.
    form->allowed = false;
    Click(form->btnImprimir);
    EXPECT_THAT(printer.jobs, IsEmpty());

    form->allowed = true;
    Click(form->btnVisualizar);
    form->rgTipo->setItemIndex(1);
    Click(form->btnImprimir);
    // One job from the preview and one from the print button; the refused click added none.
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_TRUE(printer.jobs[0].previewed && !printer.last().previewed && printer.last().isLandscape());
    // Index 1 of rgTipo has reached the query through GetSiglaTipoRelatorio().
    EXPECT_EQ(form->KQDsRelatorio->FieldByName("SIGLA").AsString(), "P");
    EXPECT_THAT(printer.last().text(), Has("Tipo do Relatório: Psicotrópicos Tipo do Período do Relatório: Anual "
                                           "Data do Período: 01/01/2025 à 31/12/2025"));
}

TEST_F(ControlledDrugsReportTest, WithoutMovementsThereIsNoPeriodToPrint)
{
    auto* form = open<DrugsReport>();
    for (const TKQComboBox* combo : form->Components<TKQComboBox>())
        EXPECT_THAT(combo->Items(), IsEmpty());
    Click(form->btnImprimir);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Informe o ano")));
    EXPECT_THAT(printer.jobs, IsEmpty());
    // The refused attempt must leave the button usable for the next one.
    EXPECT_TRUE(form->btnImprimir->isEnabled());
}

TEST_F(ControlledDrugsReportTest, ADayThatIsNoDateIsToldBeforeAnythingIsPrepared)
{
    DrugsReport* form = openWithMovements();
    // Item 4 is the single day, which makes the date field the control to be checked.
    form->rgPeriodo->setItemIndex(4);
    form->StatusControles();
    // A day the calendar lacks, and the mask with nothing typed in it.
    for (const char* day : {"31/02/2025", "  /  /    "}) {
        form->KQMaskEdtData->setText(day);
        Click(form->btnVisualizar);
        EXPECT_THAT(boxes.takeTexts(), ElementsAre("Informe uma data válida para o relatório, verifique!")) << day;
        EXPECT_EQ(Focused(), "KQMaskEdtData");
    }
    EXPECT_THAT(printer.jobs, IsEmpty());
    // A leap day is a real date and passes the same check.
    form->KQMaskEdtData->setText("29/02/2024");
    Click(form->btnVisualizar);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

} // namespace
} // namespace kq::test
