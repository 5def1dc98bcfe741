/*
 * Tests the data-bound controls by typing and clicking in a small form whose controls edit one
 * in-memory row. A control shows an editable text while focused, checks it when left, writes it to
 * the row and then shows the formatted value. A bad value must hold the focus whichever way the
 * user tries to leave. The remaining tests cover pasting, key handlers, masks, labels and a check
 * box that keeps its state in the system configuration.
 */
#include "components/KQDBControls.h"
#include "components/KQParamCheckBox.h"
#include "forms/uModeloMdiChild.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

namespace kq::test {
namespace {

// A form with one row and a control for each column, spread over two pages. The save button merely
// counts its clicks, so a test can tell whether a click got through.
class Sheet : public TfrmModeloMdiChild {
public:
    explicit Sheet(QWidget* owner) : TfrmModeloMdiChild(owner)
    {
        // The width of 10 matters later: a longer name must be cut to fit.
        for (const char* text : {"NOME", "GRUPO", "SEXO", "ATIVO", "TIPO"})
            row->AddField(text, ftString, 10);
        row->AddField("IDADE", ftInteger);
        row->AddField("VALOR", ftFloat).DisplayFormat = "#,0.00";
        row->AddField("DATA", ftDate);
        row->AddField("OBS", ftMemo);
        row->CreateDataSet();
        // The values follow the order in which the fields were added above, so a new field has to
        // be added in both places.
        row->AppendRecord({"Ana", "04.000", "F", "T", "I", 30, 1234.5678, EncodeDate(2020, 2, 1), "Nota"});

        group->setEditMask("!00.000;1;_");
        sex->setItems({"F", "M"});
        // Each control's object name doubles as its column name. TDataControl does not offer the
        // name itself, hence the cast across to QObject; a control that is no QObject would give
        // null here.
        for (TDataControl* control : Components<TDataControl>())
            control->bind(row, dynamic_cast<QObject*>(control)->objectName());
        pages->AddPage("dados", "Dados", VBox({HBox({name, age, price, date}), HBox({group, sex, active}), kind}));
        pages->AddPage("notas", "Notas", VBox({notes}));
        setLayout(VBox({pages, HBox({Stretch, save})}));
        save->OnClick = [this] { ++saves; };
    }

    // Reads the value from the row and not from the control, so tests can tell what was stored
    // from what is shown.
    QString field(const QString& column) const { return row->FieldByName(column).AsString(); }

    // These initialisers run before the constructor's body, so the row and the controls exist by
    // the time the body fills and binds them.
    TDataSet* row = new TDataSet(this);
    TKQDBEdit* name = new TKQDBEdit(this, "NOME", "Nome:");
    TKQDBEdit* age = new TKQDBEdit(this, "IDADE", "Idade:");
    TKQDBEdit* price = new TKQDBEdit(this, "VALOR", "Valor:");
    TKQDBEdit* date = new TKQDBEdit(this, "DATA", "Data:");
    TKQDBEdit* group = new TKQDBEdit(this, "GRUPO", "Grupo:");
    TKQCustomDBComboBox* sex = new TKQCustomDBComboBox(this, "SEXO", "Sexo:");
    TDBCheckBox* active = new TDBCheckBox(this, "ATIVO", "Ativo");
    TDBRadioGroup* kind =
        new TDBRadioGroup(this, "TIPO", "Tipo", {{"Todos", "T"}, {"Internamento", "I"}, {"Pronto", "P"}}, 3);
    TKQDBMemo* notes = new TKQDBMemo(this, "OBS", "Observações:");
    TPageControl* pages = new TPageControl(this, "pages");
    TBitBtn* save = new TBitBtn(this, "save", "&Gravar");
    int saves = 0;
};

class DataControlsTest : public WindowTest {
protected:
    Sheet* sheet = open<Sheet>();
};

TEST_F(DataControlsTest, AWholeRowIsTypedWithoutTheMouse)
{
    Type("\njoão da silva sauro\n41\n1.500,25\n5/3/24\n05123\n");
    Press(Qt::Key_Down);
    Type("\n \n");
    Press(Qt::Key_Right);
    Screenshot(sheet->parentWidget(), "controls");
    // Changes to the second page, where Tab enters the memo. There Enter is text and no longer
    // moves on.
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    Type("\t");
    Press(Qt::Key_End);
    Type("\nfim");
    // Posting must first collect what is still in the focused control.
    sheet->row->Post(); // the memo was never left

    const QList<std::pair<QString, QString>> expected{
        {"NOME", "JOÃO DA SI"}, {"IDADE", "41"}, {"VALOR", "1500,25"}, {"DATA", "05/03/2024"}, {"GRUPO", "05.123"},
        {"SEXO", "M"},          {"ATIVO", "F"},  {"TIPO", "P"},        {"OBS", "NOTA\r\nFIM"}};
    for (const auto& [column, text] : expected)
        EXPECT_EQ(sheet->field(column), text);
    // The row holds 1500,25, while the control adds the thousands separator from DisplayFormat.
    EXPECT_EQ(sheet->price->Text(), "1.500,25");
    EXPECT_THAT(ClippedIn(sheet), IsEmpty());
}

TEST_F(DataControlsTest, PassingThroughChangesNothingAndCancelShowsTheRowAgain)
{
    // Three Enters lead to the price, which shows its full value while focused. Once left it shows
    // 1.234,57, but the row keeps all four decimals.
    Type("\n\n\n");
    EXPECT_EQ(sheet->price->Text(), "1234,5678");
    Type("\t\t\t\t\t\t");
    EXPECT_EQ(Focused(), "save");
    EXPECT_EQ(sheet->price->Text(), "1.234,57");
    EXPECT_EQ(sheet->notes->Text(), "Nota");
    // Still browsing: passing through must not even put the row into edit mode.
    EXPECT_EQ(sheet->row->State(), dsBrowse);

    Click(sheet->active);
    Fill(sheet->group, "");
    Fill(sheet->name, "x");
    // An emptied control stores null, not an empty text.
    EXPECT_TRUE(sheet->row->FieldByName("GRUPO").IsNull());
    sheet->row->Cancel();
    EXPECT_EQ(sheet->name->Text(), "Ana");
    EXPECT_EQ(sheet->group->Text(), "04.000");
    EXPECT_TRUE(sheet->active->isChecked());

    // With the row closed, typing has no effect and the radio group shows no choice.
    sheet->row->Close();
    Type("y");
    EXPECT_EQ(sheet->name->Text(), "");
    EXPECT_EQ(sheet->kind->ItemIndex(), -1);
}

TEST_F(DataControlsTest, AValueThatDoesNotFitKeepsTheFocusAndTheRestOfTheRow)
{
    Fill(sheet->name, "bia");
    const QList<std::pair<TKQDBEdit*, QString>> cases{{sheet->age, "12X"},
                                                      {sheet->age, "99999999999"},
                                                      {sheet->price, "1.5"},
                                                      {sheet->date, "31/02/2024"},
                                                      {sheet->group, "051"}};
    // Every case must give one message naming the control's label and the text, then keep the
    // focus. Emptying the control, which is a valid value, lets the next case move elsewhere.
    for (const auto& [edit, text] : cases) {
        Fill(edit, text + "\n");
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has(edit->LabelCaption()), Has(text.left(2)))));
        EXPECT_EQ(Focused(), edit->objectName());
        Fill(edit, "");
    }
    // The name stored before the failures is still in the row.
    EXPECT_EQ(sheet->field("NOME"), "BIA");
}

TEST_F(DataControlsTest, NoWayOfLeavingGetsPastABadValue)
{
    const std::function<void()> ways[] = {
        [] { Press(Qt::Key_Tab); },
        [] { Press(Qt::Key_Up); },
        [] { Press(Qt::Key_G, Qt::AltModifier); },
        [] { Press(Qt::Key_PageDown, Qt::ControlModifier); },
        [&] { Click(sheet->save); },
        [&] { Click(sheet->active); },
        [&] {
            QTest::mouseClick(sheet->pages->tabBar(), Qt::LeftButton, {}, sheet->pages->tabBar()->tabRect(1).center());
        },
        [&] { EXPECT_THROW(sheet->row->Post(), EAbort); },
    };
    // The bad value is typed once and stays there, so each way of leaving meets the same text.
    Fill(sheet->age, "abc");
    for (const auto& leave : ways) {
        // Puts the index of the attempt into any failure message, since the lambdas have no names.
        SCOPED_TRACE(&leave - ways);
        leave();
        // Exactly one message per attempt: a click that also moves the focus must not report the
        // value twice.
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("'ABC' não é um número inteiro válido")));
        EXPECT_EQ(Focused(), "IDADE");
        EXPECT_EQ(sheet->pages->currentIndex(), 0);
    }
    // The refused click must not leave the button looking pressed, nor run its handler.
    EXPECT_FALSE(sheet->save->isDown());
    EXPECT_EQ(sheet->saves, 0);
    EXPECT_TRUE(sheet->active->isChecked());

    Press(Qt::Key_Escape); // but the window can still be closed
    EXPECT_THAT(TForm::MainForm()->MDIChildren(), IsEmpty());
}

TEST_F(DataControlsTest, ARealBoxShowsOnceAndHandsTheKeysBack)
{
    // Without a replacement a real message box opens, and the driver below closes it with Enter.
    Dialogs::replace({});
    Fill(sheet->date, "31/02/2024");
    const auto box = WhenModal<QMessageBox>([](QMessageBox&) { Press(Qt::Key_Return); });
    Click(sheet->save);
    EXPECT_EQ(sheet->saves, 0);
    // The bad text has to be selected, because the typing that follows relies on replacing it.
    ASSERT_TRUE(sheet->date->hasFocus() && sheet->date->editor()->hasSelectedText());
    Type("29/02/2024\n");
    EXPECT_EQ(sheet->field("DATA"), "29/02/2024");
}

TEST_F(DataControlsTest, AnotherWindowTakingOverDoesNotValidate)
{
    Fill(sheet->age, "abc");
    // The focus leaves for another window and returns, and the unfinished text must still be
    // there.
    open<Sheet>()->Close();
    Settle();
    EXPECT_EQ(Focused(), "IDADE");
    EXPECT_EQ(sheet->age->Text(), "ABC");
}

TEST_F(DataControlsTest, PastingIsUpperCasedAndHandlersMayFilterAndRewrite)
{
    Fill(sheet->name, "");
    QGuiApplication::clipboard()->setText("ação");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet->name->Text(), "AÇÃO");

    // A handler swallows a key by setting it to a null character, so the "a" never arrives.
    // OnChange rewrites the text after each key: 1 becomes 0001, and the 2 after it ends as 0012.
    sheet->name->OnKeyPress = [](QChar& Key) { Key = Key.isLetter() ? QChar() : Key; };
    sheet->name->OnChange = [edit = sheet->name] { edit->setText(Format("%.4d", edit->Text().toInt())); };
    Fill(sheet->name, "1a2\n");
    EXPECT_EQ(sheet->field("NOME"), "0012");
}

TEST_F(DataControlsTest, AMaskMayLeaveItsLiteralsOut)
{
    // The 0 between the semicolons keeps the literals out of Text, while the editor still displays
    // them. The group mask in the form has a 1 there, which is why its dot is stored.
    TKQMaskEdit phone(nullptr, "phone", {}, R"(!\(00\) 0000-0000;0;_)");
    EXPECT_EQ(phone.Text(), "");
    phone.setText("4133334444");
    EXPECT_EQ(phone.editor()->displayText(), "(41) 3333-4444");
    EXPECT_EQ(phone.Text(), "4133334444");
}

TEST_F(DataControlsTest, LabelPropertiesKeepWhatWasSet)
{
    TKQEdit edit(nullptr, "edit", "Nome:");
    EXPECT_EQ(edit.LabelPosition(), lpAbove);
    // The spacing is set before the position on purpose: moving the label must not reset it.
    edit.setLabelSpacing(10);
    edit.setLabelPosition(lpLeft);
    EXPECT_EQ(edit.LabelPosition(), lpLeft);
    EXPECT_EQ(edit.LabelSpacing(), 10);
    edit.setLabelVisible(false);
    edit.setLabelCaption("Outro:");
    EXPECT_FALSE(edit.LabelVisible());
    EXPECT_EQ(edit.LabelCaption(), "Outro:");
}

TEST_F(DataControlsTest, AParameterBoxReadsAndWritesItsOwnKey)
{
    TKQParamCheckBox box(nullptr, "box", "Usa lote");
    // Table, field and code together form the key, so changing Codigo1 points the same box at
    // another setting.
    box.Tabela = "CONVENIOS";
    box.Campo = "FL_IS_CONV_LOTE";
    box.Codigo1 = "7";
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.click();
    box.Gravar();
    EXPECT_EQ(conecta.GloGetConfigSystemValue("CONVENIOS", "FL_IS_CONV_LOTE", "7"), "T");

    box.Codigo1 = "8";
    // Nothing has been saved for code 8, so the box is cleared; saving then writes an explicit F.
    box.Ler();
    EXPECT_FALSE(box.isChecked());
    box.Gravar();
    EXPECT_EQ(conecta.GloGetConfigSystemValue("CONVENIOS", "FL_IS_CONV_LOTE", "8"), "F");
    box.Codigo1 = "7";
    box.Ler();
    EXPECT_TRUE(box.isChecked());
    // One click came from the user and two from Ler, which changed the state each time: on to off
    // for code 8, and back for code 7.
    EXPECT_EQ(clicks, 3);
}

} // namespace
} // namespace kq::test
