/*
 * Tests the life of an MDI child form: opening, focus, refusal to close, deletion and its use as a
 * modal window. The Child form writes its events into a list owned by the fixture, so the tests
 * can compare their order. Closing and deleting are separate steps, and Settle() lets the pending
 * deletion happen. The last two tests cover errors thrown by handlers, Qt's translated texts and
 * the substitute for a missing font.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace kq::test {
namespace {

class Child : public TForm {
public:
    Child(QWidget* owner, QStringList& events, bool allowed = true) : TForm(owner), events_(events)
    {
        // Thrown before the form is set up or shown. The first test expects open() to turn it into
        // a null pointer and no event to be recorded.
        if (!allowed)
            throw EFormRefused();
        setFormStyle(fsMDIChild);
        setLayout(VBox({edit, button}));
    }

    // Member initialisers run after the TForm base is built, so the form can already be the parent
    // that owns these widgets.
    QLineEdit* edit = new QLineEdit(this);
    TBitBtn* button = new TBitBtn(this, "button", "OK");
    bool mayClose = true;

    void FormCreate() override { events_ << "create"; }
    void FormCloseQuery(bool& CanClose) override { CanClose = mayClose; }
    void FormDestroy() override { events_ << "destroy"; }
    void FormClose(TCloseAction& Action) override
    {
        events_ << "close";
        Action = caFree;
    }

private:
    QStringList& events_;
};

class FormTest : public WithWindows<SandboxTest> {
protected:
    // The forms refer to `events` and write to it while being destroyed, so they must go before
    // that member does.
    ~FormTest() override { FreeAllForms(); }

    QStringList events;
};

TEST_F(FormTest, AChildLivesInTheMainWindowUntilItIsClosed)
{
    EXPECT_EQ(open<Child>(events, false), nullptr);
    // QPointer becomes null when the form is deleted, which is how the tests notice it.
    const QPointer child = open<Child>(events);
    EXPECT_THAT(TForm::MainForm()->MDIChildren(), ElementsAre(child.data()));
    EXPECT_EQ(TForm::ActiveForm(), child);
    EXPECT_EQ(child->ClassName(), "Child");
    EXPECT_TRUE(child->edit->hasFocus());

    child->mayClose = false;
    EXPECT_FALSE(child->parentWidget()->close()); // the title bar's button
    EXPECT_TRUE(child->isVisible());

    child->mayClose = true;
    child->parentWidget()->close();
    EXPECT_THAT(TForm::MainForm()->MDIChildren(), IsEmpty());
    // Closing has already taken the child off the list; its deletion happens here.
    Settle();
    EXPECT_FALSE(child);
    EXPECT_THAT(TForm::MainForm()->findChildren<QMdiSubWindow*>(), IsEmpty());
    EXPECT_THAT(events, ElementsAre("create", "close", "destroy"));
}

TEST_F(FormTest, ClosingAChildHandsTheKeysToTheOneBelow)
{
    Child* first = open<Child>(events);
    // Moves the focus from the edit to the button, so that focus restored later can be told from
    // the focus a new form starts with.
    Press(Qt::Key_Tab);
    open<Child>(events)->Close();
    Settle();
    EXPECT_EQ(TForm::ActiveForm(), first);
    EXPECT_TRUE(first->button->hasFocus());
}

TEST_F(FormTest, AWindowClosedDuringItsOwnWorkIsFreedOnlyAfterwards)
{
    const QPointer child = open<Child>(events);
    child->button->OnClick = [&] {
        // The close arrives while this handler is still running. Five rounds of event processing
        // then give a premature deletion every chance to happen.
        QTimer::singleShot(0, child, &QWidget::close);
        for (int step = 0; step < 5; ++step) {
            Application::ProcessMessages();
            Settle();
        }
        events << (child ? "work done" : "freed too early");
    };
    Click(child->button);
    EXPECT_FALSE(child);
    EXPECT_THAT(events, ElementsAre("create", "close", "work done", "destroy"));
}

TEST_F(FormTest, AChildCanBeTurnedIntoAModalWindow)
{
    const QPointer child = open<Child>(events);
    // Must exist before ShowModal(), which does not return until the modal window is closed.
    const auto driver = WhenModal<Child>([](Child& modal) {
        EXPECT_TRUE(modal.isWindow());
        EXPECT_THAT(TForm::MainForm()->MDIChildren(), IsEmpty());
        Type("abc");
        modal.close();
    });
    child->ShowModal();
    // The form outlives its modal run although FormClose asks for caFree, so the caller can still
    // read the input.
    ASSERT_TRUE(child);
    EXPECT_EQ(child->edit->text(), "abc");
}

TEST_F(FormTest, AHandlersErrorGoesToTheApplicationAndQtSpeaksPortuguese)
{
    Child* child = open<Child>(events);
    child->button->OnClick = [] { throw Exception("falhou"); };
    // Tab reaches the button and Enter presses it.
    Type("\t\n");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("falhou"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
}

TEST(Application, AWindowInAMissingFaceTakesTheProgramsOwn)
{
    // With the font installed nothing would be substituted.
    if (QFontDatabase::hasFamily("Tahoma"))
        GTEST_SKIP() << "Tahoma is installed here";
    EXPECT_EQ(QFontInfo(QFont("Tahoma")).family(), QFontInfo(QApplication::font()).family());
}

} // namespace
} // namespace kq::test
