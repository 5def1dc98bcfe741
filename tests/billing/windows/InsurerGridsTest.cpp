/*
 * Drives the grid pages of the insurer window by clicks and keystrokes, then compares what the
 * grids list with what the database holds. A table of page descriptions feeds the two tests that
 * treat five pages alike, while the other tests follow one page's own rules. Many steps type into
 * whatever has the focus, so the order of the calls matters. Message boxes pile up in boxes until
 * a test takes them, so they are taken before the next step that expects its own.
 */
#include "InsurerWindow.h"

namespace kq::test {
namespace {

using InsurerGridsTest = InsurerWindowTest;

const QString RequiredBox = "Existem campos obrigatórios que não foram preenchidos, por favor verifique";

// One page as data: key is the lookup where typing starts and where the focus must be again after
// saving, and listed is the expected row in the form that listed() gives.
struct GridPage {
    QString page, grid, key, table;
    QString keys; ///< From the key lookup up to and including "Gravar".
    QString listed;
    // A code the lookup must refuse, and a part of the message it then shows.
    QString unknownKey, notFound;
};

// Each line break is an Enter that moves on, the last one pressing the save button. In the second
// entry 751 finds the room type and 150 is listed as 150,00. In the fourth, 7A,7 is listed as 77,
// because the field drops what is not a digit.
const GridPage GridPages[] = {
    {"TabShtGrauParticipacao", "KQDBGrdItensGrauParticipacao", "KQLkpCD_TISSGrauParticipacao",
     "FAT_CONF_CONV_GRAU_PARTICIPACAO", "405\n \n\n", "05|INSTRUMENTADOR|F", "701", "O grau de participação informado"},
    {"TabShtTipoAposento", "KQDBGrdItensTipoAposento", "KQLkpCD_TISSTipoAposento", "FAT_CONF_CONV_TIPO_APOSENTO",
     "751\n150\n\n", "51|UTI ADULTO|150,00", "401", "O tipo de aposento informado"},
    {"TabShtValoresGrupo", "KQDBGrdItensValorGrupo", "KQLkpCD_GRUPO", "FAT_CONF_VALOR_CONVENIO",
     "04.001\n0,4\n11\n20\n5\n\n", "RADIOLOGIA|0,400|11,000|20,000|5,00", "04.000", "O registro informado"},
    {"TabShtPrestadorPagamento", "KQDBGrdDadosVinculoConvenio", "KQLkpCD_PRESTADOR", "CONV_PAGA_MEDICO",
     "4\n7A,7\n\n\n", "4|RENATA KUROSAWA PEDROSO|MÉDICO NÃO CONVENIADO|77", "99", "Profissional não cadastrado"},
    {"TabShtRelacionaTipoAposento", "KQDBGrdItens", "KQLkpCD_TP_QUARTO", "FAT_CONF_TP_QUARTO_TISS", "2\n712\n\n",
     "2 - APARTAMENTO|712 - APARTAMENTO SIMPLES", "99", "O Tipo de Quarto informado"},
};

TEST_F(InsurerGridsTest, EachPageAddsAndDeletesARow)
{
    // Insurer 9 starts with empty grids, so the one row added on a page must be its whole list.
    choose(9);
    for (const GridPage& c : GridPages) {
        SCOPED_TRACE(qPrintable(c.page));
        // The table may hold rows of other insurers, so the counts below are relative to this one.
        const int others = count(c.table);
        turnTo(c.page);
        // No control is chosen first: opening the page must itself put the focus on the key
        // lookup.
        Type(c.unknownKey + '\n');
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(c.notFound)));
        EXPECT_EQ(Focused(), c.key);

        fill(c.key, c.keys);
        EXPECT_THAT(listed(c.grid), ElementsAre(c.listed));
        EXPECT_EQ(Focused(), c.key);
        // Joined so that one comparison proves both the typed code and the name found for it are
        // cleared.
        EXPECT_EQ(text(c.key) + find<TKQLockup>(c.key)->ResultText(), "");

        // The answers are used in order: the first deletion is declined and the row stays, the
        // second is confirmed and it goes.
        boxes.answers = {false, true};
        fromMenu(c.grid, 0, "Excluir");
        EXPECT_EQ(count(c.table), others + 1);
        fromMenu(c.grid, 0, "Excluir");
        EXPECT_EQ(count(c.table), others);
        EXPECT_THAT(listed(c.grid), IsEmpty());
        // Deleting a row must not unload the insurer.
        EXPECT_EQ(window->KQLkpCD_CONVENIO->ResultText(), "PLANO BEM-TE-VI SAÚDE");
        fromMenu(c.grid, 0, "Excluir"); // disabled now
        // Two confirmations for three attempts: the third, on the empty grid, must not ask.
        EXPECT_EQ(boxes.take().size(), 2);
    }
}

// Types the same keys with no insurer chosen. The refusal comes at the save and sends the focus
// back to the insurer lookup.
TEST_F(InsurerGridsTest, WithoutAnInsurerNoPageWrites)
{
    openWindow();
    for (const GridPage& c : GridPages) {
        SCOPED_TRACE(qPrintable(c.page));
        const int others = count(c.table);
        turnTo(c.page);
        Type(c.keys);
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(RequiredBox));
        EXPECT_EQ(Focused(), "KQLkpCD_CONVENIO");
        EXPECT_EQ(count(c.table), others);
    }
}

TEST_F(InsurerGridsTest, ARowOfTheFormerInsurerIsNotCarriedOver)
{
    choose(8);
    turnTo("TabShtTipoAposento");
    search("APART\n");
    Type("\n");
    EXPECT_EQ(text("KQDBEdtPERC_PAGO_APOSENTO"), "200");
    // Left unsaved on purpose: changing to insurer 9 must drop it, so the add button then finds
    // its fields empty.
    Type("300");
    choose(9);
    EXPECT_THAT(listed("KQDBGrdItensTipoAposento"), IsEmpty());
    click("btnAdicionarTipoAposento");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(RequiredBox));
    // Counted over all insurers, so a stray write to 8 would show as well as one to 9.
    EXPECT_EQ(count("FAT_CONF_CONV_TIPO_APOSENTO", "PERC_PAGO_APOSENTO = 300"), 0);
}

TEST_F(InsurerGridsTest, AProviderIsEditedFromTheSortedGrid)
{
    choose(8);
    turnTo("TabShtPrestadorPagamento");
    click("KQDBGrdDadosVinculoConvenio");
    // Reorders the focused grid, after which row 0 is provider 7 although 3 is the lower code.
    Press(Qt::Key_2, Qt::ControlModifier);
    fromMenu("KQDBGrdDadosVinculoConvenio", 0, "Editar");
    EXPECT_EQ(text("KQLkpCD_PRESTADOR"), "7");
    EXPECT_EQ(find<TKQComboBox>("KQComboBxFormaPagamento")->Text(), "MÉDICO CONVENIADO");

    // Typing 3 over the loaded 7 turns to another provider; the row of 7 must remain.
    Type("3\n\n");
    Press(Qt::Key_Down);
    click("btnGravarPrestador");
    // There is no filter by insurer, so these two rows must be the whole table.
    EXPECT_THAT(rows("SELECT CODMEDICO, PAGO_PELO_CONVENIO, CODIGO_PRESTADOR FROM CONV_PAGA_MEDICO ORDER BY 1"),
                ElementsAre("3|5|20311", "7|5|20758"));

    Type("8\n");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("O profissional informado, não está ativo, verifique seu cadastro"));
}

TEST_F(InsurerGridsTest, TheGroupDecidesWhichValuesMayBeTyped)
{
    choose(8);
    turnTo("TabShtValoresGrupo");
    const auto editable = [this](const QString& value) { return !find<TKQEdit>("KQDBEdtGRUPO_" + value)->ReadOnly(); };
    // The flag for coefficients covers both VL_CH and VL_UCO. Group 05.002 shows that they can be
    // open while the film value stays locked.
    for (const auto& [group, coefficients, film] :
         {std::tuple{"01.001", false, false}, {"04.001", true, true}, {"05.002", true, false}}) {
        // The group is a plain character pointer, so adding a bare '\n' would move the pointer
        // instead of appending.
        fill("KQLkpCD_GRUPO", group + QString('\n'));
        EXPECT_EQ(std::tuple(editable("VL_CH"), editable("VL_UCO"), editable("VL_FILME")),
                  std::tuple(coefficients, coefficients, film))
            << group;
    }

    // A step back loads nothing, yet the typed group must not rename the loaded one.
    fill("KQLkpCD_GRUPO", "03.001");
    // Leaves the lookup backwards while 05.002, the last group of the loop, is still loaded for
    // editing.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(find<TDataSet>("KQDsPrincValorGrupo")->State(), dsEdit);
    click("btnGravarValorGrupo");
    EXPECT_EQ(count("FAT_CONF_VALOR_CONVENIO", "CD_CONVENIO = 8 AND CD_GRUPO IN ('05.002', '03.001')"), 2);
}

TEST_F(InsurerGridsTest, AutomaticChargingHoldsEachItemOnceAndIsWrittenByTheSave)
{
    const QString table = "KQLkpCobrancaAutomaticaTabela";
    const QString grid = "kqdbgrdCobrancaAutomatica";
    choose(8);
    turnTo("tsCobrancaAutomatica");
    fill(table, "1\n");
    search("DIARIA DE UTI\n");
    // The item found by name goes in with 2, then again by its codes 1 and 3 with 4. The list must
    // show it once, with the later 4.
    Type("\n\n2\n\n");
    Type("1\n3\n");
    Press(Qt::Key_Right);
    Type("\n4\n\n");
    EXPECT_THAT(listed(grid), ElementsAre("TAXAS DO HOSPITAL|TAXA DE SALA DE OBSERVAÇÃO|P|1",
                                          "DIÁRIAS DO HOSPITAL|DIÁRIA DE UTI ADULTO|I|4"));

    click("btnCobrancaAutomaticaAdd");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(RequiredBox));
    Type("2\n4\n");
    fill(table, "1"); // which has no item 4
    click("btnCobrancaAutomaticaAdd");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Tabela não localizada!")));
    fill("KQLkpCobrancaAutomaticaItem", "");
    fill(table, "6\n"); // professional fees
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Registro nao localizado.")));

    boxes.answers = {true};
    fromMenu(grid, 0, "Excluir Item");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("Exclusao.: Deseja remover este registro"));
    // Adding and deleting have changed only the grid so far; the stored row is replaced when
    // save() runs.
    EXPECT_THAT(rows("SELECT * FROM FAT_CONF_COBRANCA_AUTOMATICA"), ElementsAre("8|2|2|P|1|T"));
    save();
    EXPECT_THAT(rows("SELECT * FROM FAT_CONF_COBRANCA_AUTOMATICA"), ElementsAre("8|1|3|I|4|T"));
    EXPECT_THAT(listed(grid), IsEmpty());
}

TEST_F(InsurerGridsTest, WithoutTablesAutomaticChargingFindsNothing)
{
    choose(9);
    fill("KQLkpCobrancaAutomaticaTabela", "1\n");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Registro nao localizado.")));
    fill("KQLkpCobrancaAutomaticaTabela", "");
    // Set up before F6, since it has to act while the search window is open. The dataset must be
    // open and empty, not merely closed.
    const auto driver = WhenModal<TKQSearchWindow>([](TKQSearchWindow& found) {
        EXPECT_TRUE(found.KQDBGrdRegistros->DataSet()->Active() && found.KQDBGrdRegistros->DataSet()->IsEmpty());
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_F6);
}

} // namespace
} // namespace kq::test
