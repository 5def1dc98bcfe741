/*
 * Drives windows as a user would, with keys and clicks, and looks for controls that do not fit.
 * Keys go to the widget that keyReceiver() finds at that moment, so they follow popups, modal
 * windows and the focus. Press() and Click() end in Settle(), so that their effects are complete
 * before the test looks. A ModalDriver must exist before the call that opens its window, because
 * that call blocks while the driver's timer works inside it.
 */
#include "support/Windows.h"

#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Layouts.h"

#include <QTest>
#include <QtWidgets>

namespace kq::test {
namespace {

QWidget* keyReceiver()
{
    // The order is that of a real display: an open popup comes before a modal window, and that
    // before the active window. The main form serves when nothing is active.
    QWidget* window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        window = TForm::MainForm();
    if (!window)
        throw Exception("No window takes the keys");
    return window->focusWidget() ? window->focusWidget() : window;
}

QString describe(const QWidget& widget)
{
    return Format("%s %s %s", widget.metaObject()->className(), widget.objectName(), widget.property("text"));
}

void findClipped(const QWidget& parent, QStringList& clipped)
{
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const auto* label = qobject_cast<const QLabel*>(child);
        // These widgets need their size hint to show their text in full. Labels that wrap are left
        // out, since they can trade width for height.
        const bool showsText = (label && !label->wordWrap()) || qobject_cast<const QPushButton*>(child) ||
                               qobject_cast<const QCheckBox*>(child) || qobject_cast<const QRadioButton*>(child) ||
                               qobject_cast<const QTabBar*>(child);
        const QSize needed = showsText ? child->sizeHint() : QSize(0, 0);
        // A size of 80x20 with a hint of 95x18 expands to 95x20, which differs, so the widget is
        // reported.
        if (!parent.rect().contains(child->geometry()) || child->size().expandedTo(needed) != child->size())
            clipped << describe(*child);
        // The content of a scroll area may rightly reach beyond it.
        if (!qobject_cast<const QAbstractScrollArea*>(child))
            findClipped(*child, clipped);
    }
}

} // namespace

void Settle()
{
    // Processing events here does not carry out deferred deletions, and either step can post new
    // events, hence the rounds.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Type(const QString& text)
{
    for (const QChar character : text) {
        if (character == '\n' || character == '\t') {
            Press(character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        } else {
            // Qt's key codes for Latin letters are those of the capitals: "a" is sent as Key_A
            // with the text "a". The receiver is looked up for every character, since a key may
            // move the focus.
            const auto key = Qt::Key(character.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, keyReceiver(), key, QString(character), {});
        }
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyReceiver(), key, modifiers);
    Settle();
}

void Fill(QWidget* control, const QString& text)
{
    EXPECT_TRUE(SetFocus(control)) << qPrintable(describe(*control)) << " did not get the focus";
    // Selecting and deleting first makes the text replace the old content; an empty text just
    // clears the control.
    QTest::sendKeyEvent(QTest::Click, keyReceiver(), Qt::Key_A, QString(), Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Type(text);
}

void Click(QWidget* control)
{
    QWidget* target = EditorOf(control);
    // A null point means the centre to QTest, which in a wide check box can lie beyond the part
    // that reacts. The indicator is at the left.
    const bool hasIndicator = qobject_cast<QCheckBox*>(target) || qobject_cast<QRadioButton*>(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, hasIndicator ? QPoint(6, target->height() / 2) : QPoint());
    Settle();
}

QString Focused()
{
    return ControlOf(keyReceiver())->objectName();
}

QStringList ClippedIn(QWidget* window)
{
    QStringList clipped;
    Settle();
    findClipped(*window, clipped);
    // Widgets on hidden pages count as invisible and are skipped, so each page is brought to the
    // front in turn. The page shown at first is searched twice, hence removeDuplicates().
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            Settle();
            findClipped(*pages, clipped);
        }
        pages->setCurrentIndex(shown);
    }
    clipped.removeDuplicates();
    return clipped;
}

void Screenshot(QWidget* window, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("KQ_SCREENSHOTS"); !folder.isEmpty()) {
        Settle();
        window->grab().save(folder + '/' + name + ".png");
    }
}

ModalDriver::ModalDriver(std::function<bool(QWidget*)> accepts, std::function<void(QWidget*)> drive)
    : watch_(std::make_unique<QTimer>())
{
    QObject::connect(watch_.get(), &QTimer::timeout, [this, accepts = std::move(accepts), drive = std::move(drive)] {
        // The pointer turns null if `drive` closes and deletes the window, which the check at the
        // end relies on.
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || !accepts(window))
            return;
        // Stopped first, because `drive` may process events and the timer would fire again. A
        // stopped timer also tells the destructor that the window came.
        watch_->stop();
        Settle();
        // An exception must not pass through Qt's event loop, so it becomes a test failure here.
        try {
            drive(window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (window && window->isVisible() && !Application::Terminated()) {
            ADD_FAILURE() << "the modal window was left open";
            window->hide();
        }
    });
    watch_->start(1);
}

ModalDriver::~ModalDriver()
{
    EXPECT_FALSE(watch_->isActive()) << "the modal window never opened";
}

TForm* OpenMainWindow()
{
    auto* frame = CreateForm<TForm>(nullptr, "frmPrincipal");
    frame->setFormStyle(fsMDIForm);
    frame->setLayout(VBox({frame->ClientArea()}));
    frame->setClientSize(1200, 760);
    frame->Show();
    Settle();
    return frame;
}

void FreeAllForms()
{
    // Freeing one form can destroy others; their pointers turn null and are skipped.
    QList<QPointer<TForm>> forms;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = qobject_cast<TForm*>(widget))
            forms << form;
    for (const QPointer<TForm>& form : forms)
        if (form)
            form->Free();
    Settle();
}

} // namespace kq::test
