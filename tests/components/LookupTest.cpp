/*
 * Drives a coded lookup box and its search window by keyboard, on a form whose table holds four
 * doctors, one of them inactive. A typed code is looked up when Enter leaves the box; the form's
 * handlers record the outcome in `events` and pull the focus back when the code is refused. F6
 * opens the modal search, whose steps run in a callback that has to be registered before the key
 * is pressed. The row chosen there comes back as a code and is looked up like a typed one.
 */
#include "components/KQSearchWindow.h"
#include "forms/uModeloMdiChild.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

namespace kq::test {
namespace {

class Visit : public TfrmModeloMdiChild {
public:
    explicit Visit(QWidget* owner) : TfrmModeloMdiChild(owner)
    {
        row->AddField("COD", ftInteger);
        row->CreateDataSet();
        doctor->bind(row, "COD");
        doctor->SetCommandText("SELECT NOME, CRM FROM DOUTOR WHERE COD = :COD");
        doctor->ResultField = "NOME;CRM";
        // Both sides get the same flag column but use it differently: the lookup still finds an
        // inactive doctor and reports it through OnNotActive, while the search leaves such rows
        // out of its list.
        doctor->ActiveRecordField = search->ActiveRecordField = "FL_ATIVO";
        doctor->OnButtonClick = [this] { search->Show(); };
        doctor->OnAfterFind = [this](bool Found, const TFields& Fields) {
            events << (Found ? Fields[0]->AsString() : "missing");
            if (!Found)
                SetFocus(doctor);
        };
        doctor->OnNotActive = [this] {
            events << "inactive";
            SetFocus(doctor);
        };
        search->SqlOfSearch = "SELECT COD, NOME FROM DOUTOR";
        search->setColumns({{"COD", "Código", 80}, {"NOME", "Médico", 300}});
        search->FieldStartSearch = "NOME";
        search->SetControl(doctor);
        setLayout(VBox({doctor, next, Stretch}));
    }

    TDataSet* row = new TDataSet(this);
    TKQLockup* doctor = new TKQLockup(this, "doctor", "Médico:");
    TKQEdit* next = new TKQEdit(this, "next");
    TKQSearch* search = new TKQSearch(this, "search");
    QStringList events;
};

// Column 1 is NOME in the two columns Visit sets up; a test that shows a single column has to pass
// 0. Names come in grid order, so callers check sorting as well as content.
QStringList listed(const TKQSearchWindow& window, int column = 1)
{
    const QAbstractItemModel& model = *window.KQDBGrdRegistros->model();
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, column).data().toString();
    return names;
}

QStringList fieldsRead(const TKQSearchWindow& window)
{
    QStringList names;
    for (const TField* field : window.KQDBGrdRegistros->DataSet()->Fields())
        names << field->FieldName();
    return names;
}

class LookupTest : public WindowTest {
protected:
    // `visit` is initialised before this body runs, so the form opens while DOUTOR does not exist
    // yet; building Visit must therefore not run a query.
    LookupTest()
    {
        sql("CREATE TABLE DOUTOR (COD INTEGER PRIMARY KEY, NOME VARCHAR(30), CRM VARCHAR(8), FL_ATIVO CHAR(1))");
        for (const Args& doctor : {Args{1, "João Lima", "111", "T"}, Args{2, "JOANA D'ARC", "222", "T"},
                                   Args{3, "JOAQUIM", "333", "F"}, Args{4, "ÁLVARO LIMA", "444", "T"}})
            sql("INSERT INTO DOUTOR VALUES (?, ?, ?, ?)", doctor);
    }

    Visit* visit = open<Visit>();
};

TEST_F(LookupTest, OnlyAnActiveCodeLetsTheUserOn)
{
    // Code 9 does not exist, a bare Enter looks the same 9 up again, and 3 is inactive, which
    // gives the first three events. Typing 3 replaces the refused 9 instead of making 93.
    for (const char* refused : {"9\n", "\n", "3\n"}) {
        Type(refused);
        EXPECT_EQ(Focused(), "doctor");
    }
    Type("1\n");
    EXPECT_EQ(Focused(), "next");
    EXPECT_EQ(visit->doctor->ResultText(), "João Lima - 111");
    EXPECT_EQ(visit->doctor->GetResultValue(1), "111");
    // An accepted code that has not changed is not looked up again, so this adds no event.
    Type("\n\n"); // passing through again
    EXPECT_THAT(visit->events, ElementsAre("missing", "missing", "inactive", "João Lima"));

    // An emptied box is let through with its result cleared and no handler called, hence still
    // four events.
    Fill(visit->doctor, "\n");
    EXPECT_EQ(Focused(), "next");
    EXPECT_EQ(visit->doctor->ResultText(), "");
    EXPECT_EQ(visit->events.size(), 4);
}

TEST_F(LookupTest, HandlersMayChangeTheCommandAndFindAgain)
{
    // The new command adds :CRM, which has to be filled before the find goes on, while :COD is
    // still supplied by the lookup. Doctor 1 has CRM 111 and is now not found; doctor 2 has 222
    // and is.
    visit->doctor->OnBeforeFind = [&] {
        visit->doctor->SetCommandText("SELECT D.* FROM DOUTOR D WHERE CRM <> :CRM AND COD = :COD");
        visit->doctor->GetParams().ParamByName("CRM").Value = "111";
    };
    // Starts another find from inside the handler of the first. The two events expected below, one
    // per code, show that this neither recurses nor reports a find twice.
    visit->doctor->OnAfterFind = [&](bool Found, const TFields&) {
        visit->events << FlagText(Found);
        visit->ProcuraRegistrosLockups();
    };
    Fill(visit->doctor, "1\n");
    Fill(visit->doctor, "2\n");
    EXPECT_THAT(visit->events, ElementsAre("F", "T"));
    EXPECT_EQ(visit->doctor->ResultText(), "JOANA D'ARC - 222");

    visit->doctor->OnBeforeFind = [] { throw Exception("sem tabela"); };
    visit->ProcuraRegistrosLockups();
    EXPECT_THAT(log(), Has("sem tabela"));
}

TEST_F(LookupTest, F6SearchesTheActiveRowsByKeyboard)
{
    const auto search = WhenModal<TKQSearchWindow>([](TKQSearchWindow& window) {
        // Accents and case do not count in the order: JOANA comes before João because N precedes
        // O. JOAQUIM is inactive and absent.
        EXPECT_THAT(listed(window), ElementsAre("ÁLVARO LIMA", "JOANA D'ARC", "João Lima"));
        EXPECT_THAT(ClippedIn(&window), IsEmpty());
        Screenshot(&window, "search");
        Type("joao");
        EXPECT_THAT(listed(window), ElementsAre("João Lima"));
        // Makes the text joao%', where the percent sign is matched as a plain character and not as
        // a wildcard. Enter on an empty list keeps the window open, which the next steps rely on.
        Type("%'\n"); // nothing to choose
        EXPECT_THAT(listed(window), IsEmpty());
        Screenshot(&window, "search-empty");
        Fill(window.KQEdtTexto, "joa");
        // The text joa leaves JOANA and João; Down goes to the second, so Enter returns code 1.
        Press(Qt::Key_Down);
        Type("\n");
    });
    Press(Qt::Key_F6);
    EXPECT_EQ(visit->row->FieldByName("COD").AsInteger(), 1);
    EXPECT_THAT(visit->events, ElementsAre("João Lima"));
    EXPECT_EQ(Focused(), "doctor");
}

TEST_F(LookupTest, ASearchTakesParametersMayWaitForTypingAndMayBeAbandoned)
{
    visit->search->StartOpened = false;
    visit->search->StartCondition = scContains;
    // BeforeSearch swaps in a command with a parameter and GetParams fills it. With MINIMO at 1,
    // João Lima, code 1, drops out, so lima finds ÁLVARO LIMA alone.
    visit->search->BeforeSearch = [&] { visit->search->SetSqlOfSearch("SELECT * FROM DOUTOR WHERE COD > :MINIMO"); };
    visit->search->GetParams = [](TParams& Params) { Params.ParamByName("MINIMO").Value = 1; };
    visit->doctor->FieldNullCallButton = true;
    const auto search = WhenModal<TKQSearchWindow>([](TKQSearchWindow& window) {
        EXPECT_THAT(listed(window), IsEmpty());
        Type("lima");
        EXPECT_THAT(listed(window), ElementsAre("ÁLVARO LIMA"));
        Press(Qt::Key_Escape);
    });
    Type("\n");
    EXPECT_EQ(visit->doctor->Text(), "");
    EXPECT_EQ(Focused(), "next");
}

TEST_F(LookupTest, TheChosenOrderStaysWhileTheTextConditionAndColumnChange)
{
    visit->search->SqlOfSearch = "SELECT * FROM DOUTOR";
    const auto search = WhenModal<TKQSearchWindow>([](TKQSearchWindow& window) {
        // CRM is neither a column of the window nor the active flag, so it is not read even though
        // the query selects it.
        EXPECT_THAT(fieldsRead(window), ElementsAre("COD", "NOME", "FL_ATIVO"));
        Press(Qt::Key_1, Qt::ControlModifier); // by code rather than by name
        EXPECT_THAT(listed(window), ElementsAre("João Lima", "JOANA D'ARC", "ÁLVARO LIMA"));
        // Each key narrows what the last one found; taking keys back widens it again.
        for (const auto& [keys, names] : std::vector<std::pair<QString, QStringList>>{
                 {"jo", {"João Lima", "JOANA D'ARC"}}, {"ao", {"João Lima"}}, {"\b\b", {"João Lima", "JOANA D'ARC"}}}) {
            for (const QChar key : keys)
                key == '\b' ? Press(Qt::Key_Backspace) : Type(key);
            EXPECT_THAT(listed(window), testing::ElementsAreArray(names)) << qPrintable(keys);
        }
        SetFocus(window.KQComboBxCondicao);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down); // contains
        Fill(window.KQEdtTexto, "lima");
        EXPECT_THAT(listed(window), ElementsAre("João Lima", "ÁLVARO LIMA"));
        SetFocus(window.KQComboBxCondicao);
        Press(Qt::Key_Up); // equals
        EXPECT_THAT(listed(window), IsEmpty());
        Fill(window.KQEdtTexto, "joao lima ");
        EXPECT_THAT(listed(window), ElementsAre("João Lima"));
        Fill(window.KQEdtTexto, u"Joa\u0303o lima"_qs); // pasted with the accent as a mark of its own
        EXPECT_THAT(listed(window), ElementsAre("João Lima"));
        Press(Qt::Key_2, Qt::ControlModifier); // by name again
        SetFocus(window.KQComboBxCampo);
        Press(Qt::Key_Up); // searching the code sorts by it
        Fill(window.KQEdtTexto, "");
        EXPECT_THAT(listed(window), ElementsAre("João Lima", "JOANA D'ARC", "ÁLVARO LIMA"));
        Fill(window.KQEdtTexto, "2");
        EXPECT_THAT(listed(window), ElementsAre("JOANA D'ARC"));
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_F6);
}

TEST_F(LookupTest, AKeyFromAnEmptyTextListsWhatAScanWouldInTheOrderShownAndMakesTheFirstRowCurrent)
{
    visit->search->SqlOfSearch = "SELECT * FROM DOUTOR";
    visit->search->ActiveRecordField = "FL_ATIVO";
    visit->search->StartCondition = scContains;
    const auto search = WhenModal<TKQSearchWindow>([](TKQSearchWindow& window) {
        const TDataSet& rows = *window.KQDBGrdRegistros->DataSet();
        // "\b" takes a key back, "1" and "2" click the titles; the inactive JOAQUIM is never listed. After a key the
        // first row listed is the current one.
        for (const auto& [keys, names] :
             std::vector<std::pair<QString, QStringList>>{{"q", {}},
                                                          {"\b", {"ÁLVARO LIMA", "JOANA D'ARC", "João Lima"}},
                                                          {"l", {"ÁLVARO LIMA", "João Lima"}},
                                                          {"i", {"ÁLVARO LIMA", "João Lima"}},
                                                          {"1", {"João Lima", "ÁLVARO LIMA"}},
                                                          {"\b\bd", {"JOANA D'ARC"}},
                                                          {"\b", {"João Lima", "JOANA D'ARC", "ÁLVARO LIMA"}},
                                                          {"2j", {"JOANA D'ARC", "João Lima"}},
                                                          {"2", {"João Lima", "JOANA D'ARC"}}}) {
            // Digits become Ctrl+digit, the title shortcut, and do not reach the text: 2j sorts by
            // name and then types j.
            for (const QChar key : keys)
                key == '\b'     ? Press(Qt::Key_Backspace)
                : key.isDigit() ? Press(Qt::Key(Qt::Key_0 + key.digitValue()), Qt::ControlModifier)
                                : Type(key);
            // The letter q occurs in JOAQUIM alone, so the first step lists nothing; the last step
            // clicks the name title a second time and reverses the order.
            EXPECT_THAT(listed(window), testing::ElementsAreArray(names)) << qPrintable(keys);
            if (!names.isEmpty() && !keys.back().isDigit()) { // a title click keeps the current row
                EXPECT_EQ(rows.FieldByName("NOME").AsString(), names.front()) << qPrintable(keys);
            }
        }
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_F6);
}

TEST_F(LookupTest, AHiddenResultIsReadAndAQueryThatRepeatsANameIsReadWhole)
{
    visit->search->setColumns({{"NOME", "Médico", 300}});
    visit->search->FieldResult = "COD";
    // The plain query reads three fields: the column, the hidden result and the active flag. The
    // join repeats all four names of DOUTOR, and then its eight columns are read.
    for (const auto& [sql, fields] : std::vector<std::pair<QString, int>>{
             {"SELECT * FROM DOUTOR", 3}, {"SELECT * FROM DOUTOR D JOIN DOUTOR E ON E.COD = D.COD", 8}}) {
        visit->search->SqlOfSearch = sql;
        const auto search = WhenModal<TKQSearchWindow>([fields](TKQSearchWindow& window) {
            EXPECT_EQ(fieldsRead(window).size(), fields);
            EXPECT_THAT(listed(window, 0), ElementsAre("ÁLVARO LIMA", "JOANA D'ARC", "João Lima"));
            Type("alv\n");
        });
        Fill(visit->doctor, "");
        Press(Qt::Key_F6);
        EXPECT_EQ(visit->row->FieldByName("COD").AsInteger(), 4) << qPrintable(sql);
    }
}

TEST_F(LookupTest, TheEditButtonHasAKeyOnceItIsActive)
{
    visit->doctor->OnButtonEditClick = [&] { visit->events << "edit"; };
    // Having a handler is not enough: this press, made while the button is inactive, leaves no
    // event, so the list below holds a single edit.
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_FALSE(visit->doctor->ButtonEditActive());
    visit->doctor->setButtonEditActive(true);
    EXPECT_TRUE(visit->doctor->ButtonEditActive());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_THAT(visit->events, ElementsAre("edit"));
}

} // namespace
} // namespace kq::test
