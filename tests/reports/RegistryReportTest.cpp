/*
 * Tests the base form for reports on master records, such as lists filtered by state, order or
 * hand-picked records. ItemsReport ties it to a small table ITENS, and the key column can be
 * chosen so that numeric and text keys take the same path. The fixture creates three rows, and
 * start() must open the form before the other helpers are used. listed() prints and returns the
 * marked rows, so most tests change a choice or a query and compare the printed lines.
 */
#include "reports/uModeloRelatorioCadastros.h"
#include "support/RecordedPrinter.h"
#include "support/Windows.h"

namespace kq::test {
namespace {

/// Lists the table ITENS, whose records are picked by the given column.
class ItemsReport : public TfrmModeloRelatorioCadastros {
public:
    ItemsReport(QWidget* owner, const QString& key) : TfrmModeloRelatorioCadastros(owner)
    {
        TFrameRegistrosSelecionados& frame = *FrmRegSelRelatorioCadastral;
        // The condition is false for every row, so the dataset knows its column but starts out
        // empty.
        frame.KQDataSet1->setCommandText(Format("SELECT %s FROM ITENS WHERE 1 = 0", key));
        frame.KQLockup1->bind(frame.KQDataSet1, key);
        // :CHAVE receives the code that was typed, and the query returns the name to show for it.
        frame.KQLockup1->SetCommandText(Format("SELECT NOME FROM ITENS WHERE %s = :CHAVE", key));
        frame.KQLockup1->ResultField = "NOME";
        frame.KQLockup1->ActiveRecordField = "FL_ATIVO";
        frame.KQSearch1->SqlOfSearch = Format("SELECT %s, NOME FROM ITENS", key);

        // The first %s takes the dataset and the second the text of each row. The "* " in that
        // text marks the rows for listed().
        const QString page = "<report><page data='%s'><include part='registry-header'/>"
                             "<list><detail><text>%s</text></detail></list></page></report>";
        frxRptRelAnalitico->setTemplateText(Format(page, "frxDBDsRelAnalitico", "* [$NOME] [GetStatusRegistro()]"));
        // This one prints COD because SQLSintetico selects nothing else.
        frxRptRelSintetico->setTemplateText(Format(page, "frxDBDsRelSintetico", "* [$COD] [GetStatusRegistro()]"));
        SQLAnalitico = "select * from itens";
        SQLSintetico = "select cod from itens";
    }
};

class RegistryReportTest : public WindowTest {
protected:
    RegistryReportTest()
    {
        sql("CREATE TABLE ITENS (COD INTEGER PRIMARY KEY, SIGLA VARCHAR(10), NOME VARCHAR(20), FL_ATIVO CHAR(1))");
        // Two active rows and an inactive one. The apostrophe in D'A tests the quoting of text
        // keys.
        for (const Args& row : {Args{3, "L", "LUVA", "T"}, {5, "F", "FIO", "F"}, {7, "D'A", "ÁGUA", "T"}})
            sql("INSERT INTO ITENS VALUES (?, ?, ?, ?)", row);
    }

    void start(const QString& key = "COD")
    {
        form = open<ItemsReport>(key);
        form->SetformCaption("ITENS DE TESTE");
        form->SetflActiveRecordField("ITENS.FL_ATIVO");
        frame = form->FrmRegSelRelatorioCadastral;
    }

    QStringList listed()
    {
        // Without this, last() could return an earlier printout if the click printed nothing.
        printer.jobs.clear();
        Click(form->btnImprimir);
        return printer.last().lines().filter("* ").replaceInStrings("* ", "");
    }

    QStringList listed(TStatus status)
    {
        // The values of TStatus are used directly as item positions in rgMostrar.
        form->rgMostrar->setItemIndex(int(status));
        return listed();
    }

    RecordedPrinter printer;
    ItemsReport* form = nullptr;
    TFrameRegistrosSelecionados* frame = nullptr;
};

TEST_F(RegistryReportTest, TheFlagColumnFiltersAndTellsTheState)
{
    start();
    // Nothing has been chosen yet, so this shows that active records are the default.
    EXPECT_THAT(listed(), ElementsAre("LUVA Ativo", "ÁGUA Ativo"));
    EXPECT_THAT(listed(stInativo), ElementsAre("FIO Inativo"));
    EXPECT_THAT(listed(stTodos), ElementsAre("LUVA Ativo", "FIO Inativo", "ÁGUA Ativo"));
    // The choice stTodos from the line before still holds, hence three rows below.
    form->SetflReportType(trSintetico); // whose query does not select the flag
    EXPECT_FALSE(form->rgTipo->isEnabled());
    EXPECT_THAT(listed(), ElementsAre("3 Ativo", "5 Inativo", "7 Ativo"));

    // A record without a flag counts as active: 7 stays among the active ones and out of the
    // inactive ones.
    sql("UPDATE ITENS SET FL_ATIVO = NULL WHERE COD = 7");
    EXPECT_THAT(listed(stAtivo), ElementsAre("3 Ativo", "7 Ativo"));
    EXPECT_THAT(listed(stInativo), ElementsAre("5 Inativo"));
}

TEST_F(RegistryReportTest, WithoutAFlagColumnTheConfigurationDecides)
{
    start();
    // A blank name means there is no flag column. The state then comes from the configuration by
    // key, and records without an entry count as active.
    form->SetflActiveRecordField(" ");
    form->GloSetConfigSystemValue("ITENS", "FL_ATIVO", "3", "F");
    EXPECT_THAT(listed(), ElementsAre("FIO Ativo", "ÁGUA Ativo"));
    EXPECT_THAT(listed(stInativo), ElementsAre("LUVA Inativo"));
    form->GloSetConfigSystemValue("ITENS", "FL_ATIVO", "7", "F");
    EXPECT_THAT(listed(stTodos), ElementsAre("LUVA Inativo", "FIO Ativo", "ÁGUA Inativo"));
}

TEST_F(RegistryReportTest, TheAddedConditionsKeepTheQuerysMeaning)
{
    start();
    // Each query could mislead code that adds a condition. A "where" inside a text or a subquery
    // is not the query's own. Without brackets, "cod = 5 or cod = 3 and active" would let the
    // inactive 5 through. A condition appended after the trailing comment would become part of
    // that comment.
    const QList<std::pair<QString, QStringList>> cases = {
        {"select cod, 'Luva where' nome from itens where cod = 3", {"Luva where Ativo"}},
        {"select cod, (select nome from itens o where o.cod = 5) nome from itens", {"FIO Ativo", "FIO Ativo"}},
        {"select * from itens where cod = 5 or cod = 3", {"LUVA Ativo"}},
        {"select * from itens where cod < 7 -- sem a água", {"LUVA Ativo"}},
    };
    for (const auto& [query, expected] : cases) {
        form->SQLAnalitico = query;
        // The query as completed by the form is shown when a case fails.
        EXPECT_EQ(listed(), expected) << form->GetSQL().toStdString();
    }

    form->SQLAnalitico = "select * from nenhuma";
    // Called directly instead of clicked, so that the exception reaches the test.
    EXPECT_THROW(form->btnVisualizarClick(), EDatabaseError);
    // Both buttons must be usable again after the failure.
    EXPECT_TRUE(form->btnVisualizar->isEnabled() && form->btnImprimir->isEnabled());
}

TEST_F(RegistryReportTest, TheChoicesOrderTheRowsAndAppearInTheHeader)
{
    start();
    form->AddFieldOrderBy("Sigla", "SIGLA");
    form->AddFieldOrderBy("Código", "COD", "ITENS");
    // Two added orders fit the window's height; the third below makes it grow to 320.
    EXPECT_EQ(form->parentWidget()->height(), 304);
    form->AddFieldOrderBy("Nome", "NOME");
    Settle();
    EXPECT_EQ(form->parentWidget()->height(), 320);
    EXPECT_THAT(ClippedIn(form), IsEmpty());
    EXPECT_EQ(form->Caption(), "Relatório cadastral - ITENS DE TESTE");

    form->rgOrdenar->setItemIndex(1);
    form->rgFiltro->setItemIndex(1); // with nothing picked
    Click(form->btnVisualizar);
    EXPECT_TRUE(printer.last().previewed);
    // Index 1 is Sigla, the first order added. It sorts D'A before L, so the row with code 7
    // precedes the one with code 3.
    EXPECT_THAT(printer.last().text(), Has("20/03/2025 14:05 Itens de teste Mostrar: Ativos Tipo: Analítico Filtro: "
                                           "Todos Ordenado por: Sigla * ÁGUA Ativo * LUVA Ativo"));
    EXPECT_FALSE(frame->KQLockup1->isEnabled());
}

TEST_F(RegistryReportTest, RecordsArePickedOnceAndRemovedAgain)
{
    start();
    EXPECT_FALSE(frame->BitBtn1->isEnabled());
    // With nothing picked the condition is true for every row, so it can be joined to a query as
    // it is.
    EXPECT_EQ(frame->GetSQLCondition("", ""), "1=1");
    frame->PopupActionBar1Popup();
    EXPECT_FALSE(frame->Excluir2->isEnabled());

    form->rgFiltro->setItemIndex(1);
    // It takes two Enters to add a code. The second 3 is a duplicate and does not enter the list
    // again.
    Type("3\n\n7\n\n3\n\n");
    EXPECT_EQ(form->GetWhere(), "ITENS.COD in (3,7)");
    // The current record is 3, so Excluir2 further down removes that one and leaves 7.
    EXPECT_EQ(frame->ClientDataSet1->FieldByName("DESCRICAO").AsString(), "LUVA");
    Screenshot(form->parentWidget(), "registry-report");

    // An unknown code, an inactive record and no code at all. Each gives its own message and
    // returns the focus to the lookup.
    for (const auto& [typed, message] : {std::pair("9\n", "Código não encontrado, verifique"),
                                         {"5\n", "Este registro esta inativo, por favor verifique seu cadastro"},
                                         {"\n\n", "Informe o código que deseja incluir no relatório"}}) {
        Type(typed);
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has(message)));
        EXPECT_EQ(Focused(), "KQLockup1");
        // Empties the field so that the next text is not added to the rejected code.
        frame->KQLockup1->setValue({});
    }

    // Disabling the frames and enabling this one again must keep the picked records.
    form->desativaFrames({frame});
    form->statusFrames(frame, true);
    frame->PopupActionBar1Popup();
    frame->Excluir2->trigger();
    EXPECT_THAT(listed(), ElementsAre("ÁGUA Ativo"));

    form->CloseAllDataSets();
    EXPECT_TRUE(frame->IsEmpty());
    EXPECT_FALSE(frame->KQDataSet1->Active());
}

TEST_F(RegistryReportTest, TextKeysAreQuotedAndMayComeFromTheSearch)
{
    start("SIGLA");
    form->rgFiltro->setItemIndex(1);
    {
        // The inner block limits the driver to this one search. It has to be waiting before F6
        // opens the window.
        const auto search = WhenModal<QWidget>([](QWidget&) { Type("L\n"); });
        Press(Qt::Key_F6);
    }
    Click(frame->BitBtn1);
    // Typed in lower case, yet the stored spelling D'A goes into the list. Its apostrophe is
    // doubled in the SQL only; the grid shows it plain.
    Type("d'a\n\n");
    EXPECT_EQ(form->GetWhere(), "ITENS.SIGLA in ('L','D''A')");
    EXPECT_EQ(frame->KQDBGrid1->model()->index(1, 0).data().toString(), "D'A");
    EXPECT_THAT(listed(), ElementsAre("LUVA Ativo", "ÁGUA Ativo"));
}

} // namespace
} // namespace kq::test
