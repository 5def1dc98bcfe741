/*
 * Exercises the checks made before billing: whether an insurer is fully configured, whether the
 * hospital's own settings are in place, and which TISS versions refuse certain reference tables.
 * Most tests call the checking class directly, while one goes through a bulletin window, so that
 * the question, the modal set-up form and the repeated check are seen working together. Message
 * texts are collected and taken in batches, so an expectation covers what has appeared since the
 * last take. Data changed by a test stays changed until its end, which makes the order of
 * statements matter.
 */
#include "InsurerWindow.h"

namespace kq::test {
namespace {

using PrerequisitesTest = InsurerWindowTest;
using Checks = BillingPrerequisites;

const QString SetUpQuestion = "Configuração de Convênios!: O convênio [9 - PLANO BEM-TE-VI SAÚDE] não está "
                              "corretamente configurado!\r\n\r\nDeseja configurar agora?";

TEST_F(PrerequisitesTest, TheFirstGapOfAnInsurerIsNamed)
{
    TConvenioInfo insurer = Insurers::GetConvenioInfo(8);
    EXPECT_TRUE(Checks::FatIsConvenioConfigurado(insurer));
    EXPECT_TRUE(Checks::FatIsConvenioConfigurado(Insurers::GetConvenioInfo(6)));

    // Each gap comes before those already made.
    const std::pair<std::function<void()>, QString> gaps[] = {
        {[&] { insurer.VL_INSTRUMENTADOR = 0; }, "Percentual do instrumentador"},
        {[&] { insurer.VL_FILME = 0; }, "Valor do m² do filme"},
        {[&] { insurer.CD_CONVENIO = 9; }, "Relacionamento de tipo de aposento do hospital com tipo TISS"},
        {[&] { insurer.CD_TB_OUTROS = 0; }, "Tabela de OUTROS PROCEDIMENTOS"},
        {[&] { insurer.PERC_HONORARIOS = -1; }, "Percentual da tabela de HONORARIOS"},
        {[&] { insurer.CD_TB_DIARIA = 0; }, "Tabela de DIÁRIAS"},
        {[&] { insurer.FL_IS_CONV_PACOTE = true; }, "Tabela de PACOTES"},
    };
    // The gaps pile up in one record and are not undone, so each pass shows that the newest gap is
    // the one named. In the third pass both amounts are still zero, yet the message is about the
    // accommodation mapping.
    for (const auto& [makeGap, item] : gaps) {
        makeGap();
        EXPECT_FALSE(Checks::FatIsConvenioConfigurado(insurer));
        EXPECT_THAT(boxes.takeTexts(),
                    ElementsAre(Format("Configuração inexistente!: %s não configurado(a) para o convênio %s!", item,
                                       insurer.CONVENIO)));
    }
}

TEST_F(PrerequisitesTest, AnIncompleteInsurerIsCompletedOnTheSpot)
{
    sql("UPDATE INT_INTERNAMENTOS SET CD_CONVENIO = 9 WHERE CD_INTERNAMENTO = 2");
    auto* bulletin = open<TfrmModeloMdiChild>();
    {
        // Cancelling leaves it incomplete, so the question comes again; No lets the billing go on.
        boxes.answers = {true, true, false};
        // The answers are used up in order: yes to setting up, yes to dropping the changes, no
        // when the question returns. The driver has to exist before the call below, which blocks
        // while the modal form is open.
        const auto driver = WhenModal<TfrmConfiguraConvenio>([](auto& modal) { Click(modal.btnCancelar); });
        EXPECT_TRUE(bulletin->FatCheckDependenciasLancaBoletim(2, "I"));
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(SetUpQuestion, Has("Cancelar alteração!"), SetUpQuestion));
    }
    boxes.answers = {true};
    const auto driver = WhenModal<TfrmConfiguraConvenio>([this](auto&) {
        window = frmConfiguraConvenio;
        EXPECT_FALSE(window->KQLkpCD_CONVENIO->isEnabled());
        EXPECT_EQ(window->KQLkpCD_CONVENIO->ResultText(), "PLANO BEM-TE-VI SAÚDE");
        fillTables();
        save();
    });
    EXPECT_TRUE(bulletin->FatCheckDependenciasLancaBoletim(2, "I"));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(SetUpQuestion));
    // The form is gone once the check returns; window is null because it tracks the form's
    // lifetime.
    EXPECT_TRUE(window.isNull());
}

TEST_F(PrerequisitesTest, TheHospitalsOwnSettingsAreChecked)
{
    sql("DELETE FROM FAT_CONF_ESPECIALIDADE_TISS WHERE CD_ESPECIALIDADE = 2");
    EXPECT_TRUE(Checks::FatCheckDependenciasLancaBoletim(2, "P"));
    EXPECT_FALSE(Checks::FatCheckDependenciasLancaBoletim(2, "I"));
    sql("UPDATE SETORES SET IS_FAT_CENTRO_CIRURGICO = 'F'");
    EXPECT_FALSE(Checks::FatCheckDependenciasLancaBoletim(2, "P"));
    // The surgical centre is still unset here, yet the third text is about the doctor, so that
    // setting is checked first.
    setting("FL_MEDICO_HOSPITAL", "0");
    EXPECT_FALSE(Checks::FatCheckDependenciasLancaBoletim(2, "P"));
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(Has("a especialidade TISS"), Has("ao Centro Cirúrgico"), Has("o médico referente")));
}

TEST_F(PrerequisitesTest, SomeTissVersionsRefuseTheOldReferenceTables)
{
    EXPECT_FALSE(Checks::FatCheckRestricoesConfVersaoTiss(8, "2.02.01"));
    EXPECT_FALSE(Checks::FatCheckRestricoesConfVersaoTiss(8, "3.02.02"));
    sql("UPDATE FAT_CONF_TABELAS SET CD_TISS = 616 WHERE CD_CONF_TABELA IN (5, 6)");
    // Rows 5 and 6 now hold 616, which the last pair shows to be unrestricted, so row 7 alone
    // decides each result.
    for (const auto& [tiss, restricted] :
         {std::pair{600, true}, {605, false}, {606, true}, {612, false}, {694, true}, {695, false}, {616, false}}) {
        sql("UPDATE FAT_CONF_TABELAS SET CD_TISS = ? WHERE CD_CONF_TABELA = 7", {tiss});
        EXPECT_EQ(Checks::FatCheckRestricoesConfVersaoTiss(8, "3.02.00"), restricted) << tiss;
    }
}

} // namespace
} // namespace kq::test
