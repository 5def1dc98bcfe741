#include "components/KQDBControls.h"
#include "components/KQSearchWindow.h"
#include "forms/uModeloCadastro.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

#include <QApplication>
#include <QScopeGuard>

namespace kq::test {
namespace {

using enum TOperacaoEfetuada;

const QString missingFields = "Existem campos obrigatórios que não foram preenchidos, por favor verifique";
const QString deleteQuestion = "Exluir este registro?: Você confirma a exclusão do registro?";

class Wards : public TfrmModeloCadastro {
public:
    explicit Wards(QWidget* owner, bool modal = false, int code = 0, TOperacaoEfetuada operation = Novo,
                   TKQDBEdit* result = nullptr)
        : TfrmModeloCadastro(owner, modal, code, operation, result)
    {
        setCaption("Cadastro de alas");
        KQDataSet1->setCommandText("SELECT * FROM ALA WHERE COD = :COD");
        KQDBEdtBtn1->bind(KQDataSet1, "COD");
        KQDBEdit1->bind(KQDataSet1, "NOME");
        KQSearch1->TableSearch = "ALA";
        KQSearch1->FieldStartSearch = "NOME";
        kind->setItems({"CLINICA", "UTI"});
        kind->bind(KQDataSet1, "TIPO");
        beds->bind(KQDataSet1, "LEITOS");
        AddControls(HBox({kind, beds}));
    }

    TKQCustomDBComboBox* kind = new TKQCustomDBComboBox(this, "kind", "Tipo:");
    TKQDBEdit* beds = new TKQDBEdit(this, "beds", "Leitos:");
    QStringList hooks;
    bool allowed = true;
    int keyFromHook = 0;

protected:
    bool executeBeforeValidation() override { return note("validate"); }
    bool possoGravarCadastro() override { return allowed; }
    bool possoExcluirCadastro() override { return allowed; }
    bool executeAfterSave() override { return note("saved " + AsString(FcodigoItemCadastro)); }
    bool executeBeforeDelete() override { return note("delete"); }
    bool executeAfterDelete() override { return note("deleted"); }
    void executeBeforeModal() override { note("modal"); }
    bool executeBeforeSave() override
    {
        if (keyFromHook != 0)
            KQDBEdtBtn1->setValue(keyFromHook);
        return note("save");
    }

private:
    bool note(const QString& hook)
    {
        hooks << hook;
        return false;
    }
};

class ModeloCadastroTest : public WindowTest {
protected:
    ModeloCadastroTest()
    {
        sql("CREATE TABLE ALA (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30) NOT NULL UNIQUE, TIPO VARCHAR(10),"
            " LEITOS INTEGER NOT NULL, TAXA NUMERIC(9, 2) DEFAULT 0 NOT NULL)");
        sql("CREATE GENERATOR GEN_ALA_ID START WITH 20");
        sql("INSERT INTO TABLES_FIELDS_GENERATORS VALUES ('ALA', 'COD', 'GEN_ALA_ID')");
        sql("INSERT INTO ALA VALUES (15, 'NORTE', 'UTI', 8, 0)");
    }

    QStringList wards() { return rows("SELECT COD, NOME, TIPO, LEITOS FROM ALA ORDER BY COD"); }
    QString activeSetting(const QString& code) { return conecta.GloGetConfigSystemValue("ALA", "FL_ATIVO", code); }
};

TEST_F(ModeloCadastroTest, RecordsAreEnteredOneAfterAnotherByKeyboard)
{
    Wards* form = open<Wards>();
    Type("\nsul\n\n4\n\n\n");
    EXPECT_THAT(form->hooks, ElementsAre("validate", "save", "saved 21"));
    EXPECT_EQ(Focused(), "KQDBEdtBtn1");
    EXPECT_EQ(form->KQDBEdit1->Text(), "");

    Type("15\nleste");
    Screenshot(form->parentWidget(), "registration");
    Press(Qt::Key_Up); // through the code and back
    Type("\n\n\n\n \n\n");
    EXPECT_THAT(wards(), ElementsAre("15|LESTE|UTI|8", "21|SUL|CLINICA|4"));
    EXPECT_EQ(activeSetting("21") + activeSetting("15"), "TF");

    const auto search = WhenModal<TKQSearchWindow>([](auto&) { Type("este\n"); });
    Press(Qt::Key_F6);
    EXPECT_EQ(form->KQDBEdit1->Text(), "LESTE");
    EXPECT_FALSE(form->CheckBoxAtivo->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ModeloCadastroTest, TheActiveFlagUsesTheTablesColumnWhenThereIsOne)
{
    sql("ALTER TABLE ALA ADD FL_ATIVO CHAR(1)");
    Wards* form = open<Wards>();
    Type("15\n");
    EXPECT_TRUE(form->CheckBoxAtivo->isChecked());
    Click(form->CheckBoxAtivo);
    Click(form->BitBtn1);
    EXPECT_EQ(value("SELECT FL_ATIVO FROM ALA"), "F");
    Type("15\n");
    EXPECT_FALSE(form->CheckBoxAtivo->isChecked());
    EXPECT_EQ(activeSetting("15"), "");
}

TEST_F(ModeloCadastroTest, ARefusedSaveKeepsWhatWasTypedAndWritesNoActiveFlag)
{
    Wards* form = open<Wards>();
    Type("7\n  \n\n0\n ");
    for (const auto& [control, text] : {std::pair{"KQDBEdit1", "norte"}, {"beds", "3"}}) {
        Click(form->BitBtn1);
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(missingFields));
        EXPECT_EQ(Focused(), control);
        Type(text);
    }
    Click(form->BitBtn1); // the name is taken
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Problema ao executar operação com Banco de Dados!")));
    EXPECT_EQ(activeSetting("7"), "");
    EXPECT_EQ(form->beds->Text(), "3");
    EXPECT_EQ(Focused(), "BitBtn1");

    Fill(form->KQDBEdit1, "oeste");
    form->allowed = false;
    Click(form->BitBtn1);
    EXPECT_EQ(count("ALA"), 1);
    form->allowed = true;
    Click(form->BitBtn1);
    EXPECT_THAT(wards(), ElementsAre("7|OESTE|CLINICA|3", "15|NORTE|UTI|8"));
    EXPECT_EQ(activeSetting("7"), "F");
}

TEST_F(ModeloCadastroTest, AnErrorWhileSavingIsShownAndLogged)
{
    Wards* form = open<Wards>();
    form->KQDataSet1->BeforePost = [](TDataSet&) { throw Exception("disco cheio"); };
    Type("15\n");
    Click(form->BitBtn1);
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre("Erro na gravação: Ocorreu o seguinte erro durante a gravação:\r\n'disco cheio'"));
    EXPECT_THAT(log(), Has("disco cheio"));
    EXPECT_EQ(form->KQDataSet1->State(), dsEdit);
}

TEST_F(ModeloCadastroTest, DeletingNeedsNoDependentsAndAYes)
{
    sql("CREATE TABLE SALA (COD_ALA INTEGER REFERENCES ALA)");
    sql("INSERT INTO SALA VALUES (15)");
    Wards* form = open<Wards>();
    Type("15\n");
    Click(form->BitBtn2);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Existem referências à este registro em outras tabelas")));

    sql("DELETE FROM SALA");
    Click(form->BitBtn2);
    EXPECT_EQ(boxes.take().at(0).buttons, Dialogs::Buttons::YesNoDefaultNo);
    EXPECT_EQ(count("ALA"), 1);

    boxes.answers = {true};
    Click(form->BitBtn2);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(deleteQuestion));
    EXPECT_EQ(count("ALA"), 0);
    EXPECT_THAT(form->hooks, ElementsAre("delete", "delete", "delete", "deleted"));
    EXPECT_EQ(form->KQDataSet1->State(), dsInsert);
    EXPECT_EQ(Focused(), "KQDBEdtBtn1");
}

TEST_F(ModeloCadastroTest, ADeleteThatTheDatabaseRefusesKeepsTheRow)
{
    sql("CREATE EXCEPTION ALA_OCUPADA 'ala ocupada'");
    sql("CREATE TRIGGER ALA_BD FOR ALA BEFORE DELETE AS BEGIN EXCEPTION ALA_OCUPADA; END");
    Wards* form = open<Wards>();
    Type("15\nleste");
    boxes.answers = {true};
    Click(form->BitBtn2);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(deleteQuestion, Has("ala ocupada")));
    EXPECT_THAT(form->hooks, ElementsAre("delete"));

    Click(form->BitBtn1);
    EXPECT_THAT(wards(), ElementsAre("15|LESTE|UTI|8"));
}

TEST_F(ModeloCadastroTest, AModalNewRecordHandsBackTheKeyFromBeforeTheHook)
{
    TKQDBEdit result(nullptr, "result");
    const auto driver = WhenModal<Wards>([](Wards& form) {
        EXPECT_EQ(form.KQDBEdtBtn1->Text(), "21");
        EXPECT_EQ(Focused(), "KQDBEdit1");
        Screenshot(&form, "registration-modal");
        Click(form.KQDBEdtBtn1);
        Press(Qt::Key_F6);
        form.keyFromHook = 99;
        Type("5\nsul\n\n4\n\n\n");
        EXPECT_THAT(form.hooks, ElementsAre("modal", "validate", "save", "saved 99"));
    });
    EXPECT_EQ(open<Wards>(true, 0, Novo, &result), nullptr);
    EXPECT_EQ(result.Text(), "21");
    EXPECT_THAT(wards(), ElementsAre("15|NORTE|UTI|8", "99|SUL|CLINICA|4"));
}

TEST_F(ModeloCadastroTest, ViewingDisablesEverythingAndDeletingAnEditedRecordCloses)
{
    const auto viewing = WhenModal<Wards>([](Wards& form) {
        EXPECT_EQ(form.KQDBEdit1->Text(), "NORTE");
        EXPECT_TRUE(std::ranges::none_of(form.GetTabOrderListNoForm(), CanFocus));
        Screenshot(&form, "registration-view");
        Press(Qt::Key_Escape);
    });
    open<Wards>(true, 15, Visualizar);
    EXPECT_EQ(activeSetting("15"), "T");

    boxes.answers = {true};
    const auto editing = WhenModal<Wards>([](Wards& form) { Click(form.BitBtn2); });
    open<Wards>(true, 15, Editar);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(deleteQuestion));
    EXPECT_EQ(count("ALA"), 0);
}

TEST_F(ModeloCadastroTest, RecordsAreFoundOrStartedByTheirKey)
{
    const Wards* form = open<Wards>();
    TKQDataSet ward(nullptr, {}, "SELECT * FROM ALA WHERE COD = :COD");
    EXPECT_FALSE(form->AchouRegistro(ward, {8}));
    EXPECT_EQ(ward.FieldByName("COD").AsInteger(), 8);
    EXPECT_TRUE(form->AchouRegistro(ward, {15}));
    form->SetaEstadoRegistro(ward, {1, 2});
    EXPECT_EQ(ward.FieldByName("NOME").AsString(), "NORTE");

    EXPECT_EQ(form->GetControlByField(" leitos "), form->beds);
    EXPECT_EQ(form->GetControlByField("taxa"), nullptr);
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre(Has("A quantidade de parametros passados é diferente"),
                            "Controle não encontrado!: Controle para o campo TAXA não foi localizado!"));
}

TEST_F(ModeloCadastroTest, NothingIsClippedAtTwiceTheFontSize)
{
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
    for (const int scale : {1, 2}) {
        QApplication::setFont(QFont(usual.families(), usual.pointSize() * scale));
        Settle();
        Wards* form = open<Wards>();
        EXPECT_THAT(ClippedIn(form->parentWidget()), IsEmpty());
        const auto search = WhenModal<TKQSearchWindow>([](TKQSearchWindow& window) {
            EXPECT_THAT(ClippedIn(&window), IsEmpty());
            Screenshot(&window, "search-large");
            Press(Qt::Key_Escape);
        });
        Press(Qt::Key_F6);
        Screenshot(form->parentWidget(), "registration-large");
        TForm::MainForm()->Free();
    }
}

} // namespace
} // namespace kq::test
