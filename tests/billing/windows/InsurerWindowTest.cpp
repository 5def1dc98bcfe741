/*
 * Takes the insurer window through whole tasks: setting up an insurer, refused input, package
 * billing, lot and TISS settings, failing writes, and the billing table window opened from a
 * lookup. Tests type into the controls, save, and compare the outcome through GetConvenioInfo, SQL
 * or the message boxes. A successful save empties the window, so a test that goes on with the same
 * insurer has to choose it again. Where the window is expected to place the focus, the next keys
 * are typed without naming a control.
 */
#include "InsurerWindow.h"

#include "billing/windows/uCadTabelaCobranca.h"
#include "platform/ui/ClassRegistry.h"

namespace kq::test {
namespace {

const QString RequiredBox = "Existem campos obrigatórios que não foram preenchidos, por favor verifique";
const QString NoTableBox = "Tabela não informada!: É necessário informar a tabela para continuar, verifique!";

// Prices item 01.001 from the stored settings, so a change in the window counts only once it is
// saved. A rate of 110 percent gives 198 and 50 percent gives 90, both from a base of 180.
double dailyRateOf(int insurer)
{
    const TConvenioInfo info = Insurers::GetConvenioInfo(insurer);
    return Pricing::FatCalculaValorItemFatura(BillingTables::FatGetInfoTabelaFaturamento(info.CD_TB_DIARIA), info,
                                              "01.001", 0, 1, 0, 0, 0, false, "I");
}

TEST_F(InsurerWindowTest, AClerkSetsUpAnInsurerAndPricesFollow)
{
    openWindow();
    // Relies on the window opening with the focus on the insurer lookup.
    search("PLANO\n");
    EXPECT_EQ(window->insurer(), 9);
    EXPECT_EQ(text("KQDBEdtPERC_SADT"), "100,00");
    EXPECT_EQ(text("KQDBEdtPERC_VIDEO"), "0,000");

    fillTables();
    // Takes out table 5 again, so that the search has to bring a table in; it finds 9.
    fill("KQLkpCD_TB_SADT", "");
    search("AMB\n"); // "HONORÁRIOS AMB 92" would come first among all kinds
    EXPECT_EQ(find<TKQLockup>("KQLkpCD_TB_SADT")->ResultText(), "SADT AMB 92 - 04.000");
    fill("KQDBEdtPERC_DIARIA", "110\n");
    // No Enter follows: the save must also take a value that is still being typed.
    fill("KQDBEdtVL_FILME", "21,7");
    save();
    // Insurer 0 means that none is loaded, the sign of a completed save.
    EXPECT_EQ(window->insurer(), 0);
    EXPECT_EQ(Focused(), "KQLkpCD_CONVENIO");
    EXPECT_EQ(find<TKQLockup>("KQLkpCD_TB_SADT")->ResultText(), "");

    const TConvenioInfo info = Insurers::GetConvenioInfo(9);
    EXPECT_EQ(info.CD_TB_SADT, 9);
    EXPECT_EQ(info.VL_FILME, 21.7);
    EXPECT_EQ(info.NR_SEQUENCIA_LOTE, "000000000");
    EXPECT_TRUE(info.FL_CONV_TISS_COMPACTA_XML && info.FL_CONV_TISS_DESCRICAO_ITEM);
    EXPECT_DOUBLE_EQ(dailyRateOf(9), 198);

    choose(9);
    EXPECT_EQ(text("KQDBEdtPERC_DIARIA"), "110,00");
    fill("KQDBEdtPERC_DIARIA", "50");
    save();
    EXPECT_DOUBLE_EQ(dailyRateOf(9), 90);
}

TEST_F(InsurerWindowTest, EveryPageFits)
{
    choose(8);
    QStringList pages;
    for (int i = 0; i < window->PageCtrlPrincipal->count(); ++i) {
        // Pages are reached by object name, and turnTo checks that each one really opens.
        turnTo(window->PageCtrlPrincipal->widget(i)->objectName());
        pages << window->PageCtrlPrincipal->tabText(i);
        Screenshot(window->parentWidget(), Format("insurer-%d", i + 1));
    }
    EXPECT_THAT(pages,
                ElementsAre("Cobrança", "Grau Participação", "Tipo de aposento", "Valores por Grupo", "Prestador/Pgto.",
                            "Relaciona Aposento", "TISS", "Configurações Gerais", "Cobrança automática"));
    // Checked after the loop, once each page has been shown.
    EXPECT_THAT(ClippedIn(window), IsEmpty());
}

// Runs refused codes through two lookups, each followed by a good one. The 77 typed beforehand
// must last through this, so accepting insurer 8 a second time must not reload it.
TEST_F(InsurerWindowTest, ARefusedCodeKeepsTheFocusAndWhatWasTyped)
{
    // Provides the inactive table for the fourth case.
    sql("UPDATE FAT_CONF_TABELAS SET FL_ATIVO = 'F' WHERE CD_CONF_TABELA = 9");
    sql("UPDATE CONVENIOS SET CD_TB_PACOTE = 0 WHERE COD = 8"); // no table, rather than an unknown one
    choose(8);
    fill("KQDBEdtPERC_TAXA", "77\n");
    // Table 1 exists but is one for daily rates, so the SADT lookup must report it as not found.
    // Table 9 is of the right kind but inactive, and X is not a number.
    const struct {
        QString lookup, refused, accepted, caption;
    } cases[] = {
        {"KQLkpCD_CONVENIO", "99", "8", "Convênio não localizado!"},
        {"KQLkpCD_CONVENIO", "10", "8", "Convênio desativado!"},
        {"KQLkpCD_TB_SADT", "1", "5", "Tabela não localizada!"},
        {"KQLkpCD_TB_SADT", "9", "5", "Tabela desativada!"},
        {"KQLkpCD_TB_SADT", "X", "5", "Valor inválido!"},
    };
    for (const auto& c : cases) {
        fill(c.lookup, c.refused + '\n');
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(c.caption)));
        EXPECT_EQ(Focused(), c.lookup);
        fill(c.lookup, c.accepted + '\n');
    }
    // No answer is queued, so the question counts as declined and the input stays.
    Click(window->btnCancelar);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("Cancelar alteração!: Tem certeza que deseja cancelar a alteração?"));
    EXPECT_EQ(text("KQDBEdtPERC_TAXA"), "77,00");

    boxes.answers = {true};
    Click(window->btnCancelar);
    boxes.take();
    EXPECT_EQ(text("KQDBEdtPERC_TAXA"), "");
    // Cancelling clears the window only; the stored 100 was never touched.
    EXPECT_EQ(value("SELECT PERC_TAXA FROM CONVENIOS WHERE COD = 8"), 100.0);
}

TEST_F(InsurerWindowTest, SavingNamesTheFirstGapOnItsPage)
{
    openWindow();
    fillTables();
    save();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(RequiredBox));
    EXPECT_EQ(Focused(), "KQLkpCD_CONVENIO");
    // The sample's value rows belong to insurers 1 to 8, so a row outside that range would come
    // from the refused save.
    EXPECT_EQ(count("FAT_CONF_VALOR_CONVENIO", "CD_CONVENIO NOT BETWEEN 1 AND 8"), 0);

    choose(8);
    // Makes two gaps and then moves to another page. The save must name the percentage first, turn
    // to its page and put the focus there.
    fill("KQDBEdtPERC_SADT", "0");
    fill("KQLkpCD_TB_OUTROS", "");
    turnTo("TabShtGerais");
    save();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("Percentual não informado!: É necessário informar o percentual de "
                                               "cobrança dos SADTs, verifique!"));
    EXPECT_EQ(shownPage(), "TabShtTabelas");
    EXPECT_EQ(Focused(), "KQDBEdtPERC_SADT");

    // Zero counts as not informed, while -5 passes and is stored. The next save therefore reaches
    // the second gap, the missing table.
    Type("-5");
    save();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(NoTableBox));
    // Goes into the lookup of the missing table, where the refused save left the focus.
    Type("7");
    save();
    EXPECT_EQ(Insurers::GetConvenioInfo(8).PERC_SADT, -5);
}

TEST_F(InsurerWindowTest, PackagesHaveALayoutAndACheckOfTheirOwn)
{
    // Adds up booleans, each visible tab counting as 1.
    const auto visiblePages = [this] {
        int visible = 0;
        for (int i = 0; i < window->PageCtrlPrincipal->count(); ++i)
            visible += window->PageCtrlPrincipal->isTabVisible(i);
        return visible;
    };
    openWindow();
    // Starts away from the first page, so choosing the package insurer has to bring TabShtTabelas
    // back.
    turnTo("TabShtTiss");
    choose(6);
    Screenshot(window->parentWidget(), "insurer-packages");
    EXPECT_EQ(visiblePages(), 4);
    EXPECT_EQ(shownPage(), "TabShtTabelas");
    EXPECT_TRUE(find("KQLkpCD_TB_PACOTES")->isEnabled());
    for (const QString control : {"KQLkpCD_TB_TAXA", "KQDBEdtVL_CH_SADT", "KQDBEdtCNPJ", "KQParamChkConvenioUsaLote"})
        EXPECT_FALSE(find(control)->isEnabled()) << qPrintable(control);

    choose(9);
    EXPECT_EQ(visiblePages(), 9);
    EXPECT_FALSE(find("KQLkpCD_TB_PACOTES")->isEnabled());
    turnTo("TabShtGerais");
    // With this box ticked, only the package table is asked for, although insurer 9 has none of
    // the seven others.
    click("KQParamChkConvenioPacote");
    save();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(NoTableBox));
    EXPECT_EQ(Focused(), "KQLkpCD_TB_PACOTES");
    Type("8");
    save();
    EXPECT_TRUE(window->FatIsConvenioConfigurado(Insurers::GetConvenioInfo(9)));
    // Billing by package needs no values per group, so the save must not create any.
    EXPECT_EQ(count("FAT_CONF_VALOR_CONVENIO", "CD_CONVENIO = 9"), 0);
}

// Traces how a save fills in the values per group. Radiology keeps its own 0,9 and gets only the
// missing 3. The other two SADT groups take 0,5 from SADT, ahead of the 0,7 of OUTROS, and the 3
// from OUTROS because SADT has none.
TEST_F(InsurerWindowTest, SavingCompletesTheValuesPerGroup)
{
    sql("UPDATE FAT_CONF_TABELAS SET CD_GRUPO = '04.000' WHERE CD_CONF_TABELA = 7"); // the same as SADT
    sql("UPDATE FAT_GRUPO_FATURAMENTO SET FL_ATIVO = 'F' WHERE CD_GRUPO IN ('02.002', '02.003')");
    // Only VL_CH is set, so the save must fill the gaps of this row without replacing the 0.9.
    insert("FAT_CONF_VALOR_CONVENIO", {{"CD_CONVENIO", 9}, {"CD_GRUPO", "04.001"}, {"VL_CH", 0.9}});
    choose(9);
    fillTables();
    fill("KQDBEdtVL_CH_DIARIA", "0,35\n12\n");
    fill("KQDBEdtVL_CH_SADT", "0,5\n");
    fill("KQDBEdtVL_CH_OUTROS", "0,7\n3\n");
    save();
    choose(9);
    turnTo("TabShtValoresGrupo");
    EXPECT_THAT(listed("KQDBGrdItensValorGrupo"),
                ElementsAre("DIÁRIAS DE INTERNAÇÃO|0,350|12,000|0,000|0,00",
                            "TAXAS DE SALA E DE SERVIÇO|0,000|0,000|0,000|0,00", "RADIOLOGIA|0,900|3,000|0,000|",
                            "MÉTODOS GRÁFICOS|0,500|3,000|0,000|0,00", "LABORATÓRIO|0,500|3,000|0,000|0,00",
                            "HONORÁRIOS CLÍNICOS|0,000|0,000|0,000|0,00",
                            "HONORÁRIOS CIRÚRGICOS|0,000|0,000|0,000|0,00"));

    sql("UPDATE FAT_CONF_TABELAS SET CD_GRUPO = NULL WHERE CD_CONF_TABELA = 7"); // stands for every group
    save();
    // The list above had four values above zero in seven rows. Now that table 7 applies to each
    // group, the save must both fill zeros and add rows.
    EXPECT_EQ(count("FAT_CONF_VALOR_CONVENIO", "CD_CONVENIO = 9 AND VL_CH > 0"), 11);
}

TEST_F(InsurerWindowTest, LotAndTissSettings)
{
    choose(2);
    turnTo("TabShtGerais");
    EXPECT_TRUE(checked("KQParamChkLoteNumerico"));
    // The two lot formats exclude each other, so ticking this one must clear the other.
    click("KQParamChkLoteDia");
    EXPECT_FALSE(checked("KQParamChkLoteNumerico"));
    click("KQParamChkResponsavelFinanceiro");

    turnTo("TabShtTiss");
    click("KQParamChkTissZipaArquivo");
    click("KQDBEdtNR_SEQUENCIA_LOTE");
    // The letter and the comma are dropped and the rest is padded to nine digits: 000000012. The
    // digits typed next make 1234567890, of which the last has no room, leaving 123456789.
    Type("1A,2");
    EXPECT_EQ(text("KQDBEdtNR_SEQUENCIA_LOTE"), "000000012");
    Type("34567890");
    EXPECT_EQ(text("KQEdtTISS_QT_CASAS_PROCEDIMENTO"), "10");
    fill("KQEdtTISS_QT_CASAS_PROCEDIMENTO", "X8");
    SetFocus(find("KQComboBxVERSAO_TISS"));
    // Moves the choice to 2.02.02, which is stored with underscores as 2_02_02.
    Press(Qt::Key_Down);
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(AllOf(Has("Inconsistência!"), Has("[ FUNDO MUNICIPAL DE SAÚDE ]"), Has("[ 2.02.02 ]"))));
    save();

    const TConvenioInfo info = Insurers::GetConvenioInfo(2);
    EXPECT_TRUE(info.FL_IS_CONV_LOTE && info.FL_CONV_LOTE_DIAMESANO && info.FL_FIN_RESPONSAVEL_FINANCEIRO);
    EXPECT_FALSE(info.FL_CONV_LOTE_MESANO || info.FL_CONV_TISS_COMPACTA_XML);
    EXPECT_EQ(info.NR_SEQUENCIA_LOTE, "123456789");
    EXPECT_EQ(info.FL_CONV_TISS_TAM_COD_ITEM_XML, 8);
    EXPECT_EQ(info.FL_CONV_TISS_VERSAO_TISS, "2_02_02");

    choose(2);
    turnTo("TabShtGerais");
    click("KQParamChkConvenioUsaLote");
    // Neither may hold: without lots the daily format is both cleared and disabled.
    EXPECT_FALSE(checked("KQParamChkLoteDia") || find("KQParamChkLoteDia")->isEnabled());
}

// Stores settings that the window has no way to display, then saves without touching them.
TEST_F(InsurerWindowTest, WhatTheWindowCannotShowSurvivesASave)
{
    Configuration::GloSetConfigSystemValue("CONVENIOS", "FL_CONV_TISS_VERSAO_TISS", "5", "9_99_99");
    Configuration::GloSetConfigSystemValue("CONVENIOS", "FL_CONV_TISS_SADT_LABORATORIO", "5", "T");
    setting("FL_FIN_RESPONSAVEL_FINANCEIRO", "F");
    choose(5);
    // No entry matches the stored version. Writing this empty choice back would lose it.
    EXPECT_EQ(find<TKQComboBox>("KQComboBxVERSAO_TISS")->ItemIndex(), -1);
    EXPECT_FALSE(checked("KQParamChkResponsavelFinanceiro") || find("KQParamChkResponsavelFinanceiro")->isEnabled());
    save();
    EXPECT_EQ(Insurers::GetConvenioInfo(5).FL_CONV_TISS_VERSAO_TISS, "9_99_99");
    EXPECT_TRUE(Insurers::GetConvenioInfo(5).FL_CONV_TISS_SADT_LABORATORIO);
}

// Makes the save fail at its first write, then at its second, and so on until it succeeds. After
// each failure the stored rows and the typed input must be unchanged.
TEST_F(InsurerWindowTest, AFailureAtAnyWriteSavesNothingAndKeepsTheWindowAsTyped)
{
    const QStringList tables{"FAT_CONF_VALOR_CONVENIO", "CONFIG_SISTEMA", "FAT_CONF_COBRANCA_AUTOMATICA", "CONVENIOS"};
    // Leaves gaps that the save has to fill, so that group values are among its writes.
    sql("DELETE FROM FAT_CONF_VALOR_CONVENIO WHERE CD_CONVENIO = 8 AND CD_GRUPO STARTING WITH '04'");
    sql("CREATE GENERATOR GEN_FALHA");
    sql("CREATE EXCEPTION EX_FALHA 'falha provocada'");
    // Each write takes one from the generator, and the one that reaches zero fails. Generators
    // stand outside transactions, so a rollback does not put the count back.
    const QString countdown = " AS BEGIN IF (GEN_ID(GEN_FALHA, -1) = 0) THEN EXCEPTION EX_FALHA; END";
    for (int i = 0; i < tables.size(); ++i)
        sql(Format("CREATE TRIGGER FALHA_%d FOR %s BEFORE INSERT OR UPDATE OR DELETE", i, tables[i]) + countdown);
    sql("CREATE TRIGGER FALHA_COMMIT ON TRANSACTION COMMIT" + countdown);
    const auto stored = [&] {
        QStringList all;
        for (const QString& table : tables)
            all << rows("SELECT * FROM " + table);
        return all;
    };
    const QStringList before = stored();

    choose(8);
    fill("KQDBEdtPERC_TAXA", "77\n");
    fill("KQLkpCobrancaAutomaticaTabela", "1\n2\n\n3\n\n");
    int failing = 0;
    // The checks at the top look at the state left by the previous failure. A successful save
    // unloads insurer 8 and ends the loop.
    for (; window->insurer() == 8; boxes.take()) {
        ASSERT_EQ(stored(), before) << failing;
        ASSERT_EQ(text("KQDBEdtPERC_TAXA"), "77,00") << failing;
        ASSERT_EQ(listed("kqdbgrdCobrancaAutomatica").size(), 2) << failing;
        // Stops the loop if the save never succeeds.
        ASSERT_LT(++failing, 100);
        // Sets the generator to exactly this number by adding the difference: from -3 to 5 it adds
        // 8.
        value(Format("SELECT GEN_ID(GEN_FALHA, %d - GEN_ID(GEN_FALHA, 0)) FROM RDB$DATABASE", failing));
        save();
        if (window->insurer() == 8) {
            ASSERT_THAT(boxes.takeTexts(), ElementsAre(Has("falha provocada"))) << failing;
        }
    }
    // The last attempt succeeded, so the failures are one fewer: 37 writes, the commit included.
    EXPECT_EQ(failing - 1, 15 + 17 + 3 + 1 + 1); // group values, settings, charging rows, the insurer, the commit
    EXPECT_EQ(Insurers::GetConvenioInfo(8).PERC_TAXA, 77);
    EXPECT_EQ(count("FAT_CONF_COBRANCA_AUTOMATICA"), 2);
}

TEST_F(InsurerWindowTest, ALotNumberIssuedMeanwhileIsNotOverwritten)
{
    choose(8);
    // Written past the open window, which still holds the number it loaded. Saving another field
    // must not bring the old one back.
    sql("UPDATE CONVENIOS SET NR_SEQUENCIA_LOTE = '000000007' WHERE COD = 8");
    fill("KQDBEdtPERC_TAXA", "77");
    save();
    EXPECT_EQ(Insurers::GetConvenioInfo(8).NR_SEQUENCIA_LOTE, "000000007");
    EXPECT_EQ(value("SELECT PERC_TAXA FROM CONVENIOS WHERE COD = 8").toDouble(), 77);

    // A sequence typed over one that moved meanwhile is refused.
    choose(8);
    sql("UPDATE CONVENIOS SET NR_SEQUENCIA_LOTE = '000000008' WHERE COD = 8");
    turnTo("TabShtTiss");
    // Now the user has changed the number too, so the save must be refused as a whole instead of
    // choosing one.
    fill("KQDBEdtNR_SEQUENCIA_LOTE", "000000005");
    save();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("alterado por outro usuário")));
    EXPECT_EQ(Insurers::GetConvenioInfo(8).NR_SEQUENCIA_LOTE, "000000008");
}

TEST_F(InsurerWindowTest, ModallyAnUnknownOrInactiveInsurerIsRefused)
{
    for (const auto& [code, caption] : {std::pair{99, "Convênio não localizado!"}, {10, "Convênio desativado!"}}) {
        // Given a code it cannot load, open returns null instead of a window.
        EXPECT_EQ(open<TfrmConfiguraConvenio>(code), nullptr);
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(caption)));
    }
}

TEST_F(InsurerWindowTest, ATableIsCreatedAndEditedFromItsLookup)
{
    choose(9);
    // Not a table code, so Shift+F6 has to start a new table. On the second visit the lookup holds
    // the new code and that table is edited.
    fill("KQLkpCD_TB_TAXA", "ABC");
    {
        // The inner block ends this driver before the second one is set up for the same window
        // class.
        const auto driver = WhenModal<TfrmCadTabelaCobranca>([this](TfrmCadTabelaCobranca& table) {
            Type("taxas do plano\n");
            Press(Qt::Key_Down);
            // The group is typed without its dot: 02001 is unknown, while 02000 is accepted and
            // stored as 02.000.
            Type("\n02001\n");
            EXPECT_THAT(boxes.takeTexts(), ElementsAre("Registro não localizado!: Grupo não localizado, verifique!"));
            Fill(table.findChild<TKQLockup*>("KQLkpCD_GRUPO"), "02000\n697\n");
            Screenshot(&table, "billing-table");
            EXPECT_THAT(ClippedIn(&table), IsEmpty());
            Click(table.BitBtn1);
        });
        Press(Qt::Key_F6, Qt::ShiftModifier);
    }
    EXPECT_THAT(rows("SELECT NM_CONF_TABELA, TP_TABELA, CD_GRUPO, CD_TISS, IS_UPDATE_BRASINDICE, FL_ATIVO"
                     " FROM FAT_CONF_TABELAS WHERE CD_CONF_TABELA = ?",
                     {text("KQLkpCD_TB_TAXA").toInt()}),
                ElementsAre("TAXAS DO PLANO|TAX|02.000|697|F|T"));
    EXPECT_EQ(Focused(), "KQLkpCD_TB_TAXA");
    // The global pointer must not outlive the closed window.
    EXPECT_TRUE(frmCadTabelaCobranca.isNull());

    const auto driver = WhenModal<TfrmCadTabelaCobranca>([](TfrmCadTabelaCobranca& table) {
        Fill(table.KQDBEdit1, "taxas 2025");
        Click(table.BitBtn1);
    });
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(find<TKQLockup>("KQLkpCD_TB_TAXA")->ResultText(), "TAXAS 2025 - 02.000");
    EXPECT_EQ(count("FAT_CONF_TABELAS"), 12);
}

TEST_F(InsurerWindowTest, TheTableWindowIsCreatedByNameAndKeepsATableInUse)
{
    // GetClass returns a function that builds the window from its class name, with the main window
    // as parent.
    auto* table =
        qobject_cast<TfrmCadTabelaCobranca*>(ClassRegistry::GetClass("TfrmCadTabelaCobranca")(OpenMainWindow()));
    Settle();
    search("PACOTES\n");
    EXPECT_EQ(table->KQDBEdit1->Text(), "PACOTES EMPRESARIAIS");
    // Some insurer setting still refers to this table, so the click must end in a refusal.
    Click(table->BitBtn2);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Existem referências")));
}

} // namespace
} // namespace kq::test
