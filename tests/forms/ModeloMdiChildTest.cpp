#include "components/KQDBControls.h"
#include "forms/uModeloConsultaClientes.h"
#include "platform/ui/Layouts.h"
#include "support/Windows.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

namespace kq::test {
namespace {

struct Frame : TFrame {
    using TFrame::TFrame;
    void CloseFrame() override { ++closings; }
    int closings = 0;
};

class Window : public TfrmModeloMdiChild {
public:
    explicit Window(QWidget* owner) : TfrmModeloMdiChild(owner)
    {
        fixed->setReadOnly(true);
        yellow->setReadOnly(true);
        yellow->setColor(Qt::yellow);
        combo->setItems({"A", "B", "C"});
        combo->setItemIndex(0);
        plain->setObjectName("plain");
        pages->AddPage("one", "Um", VBox({memo}));
        pages->AddPage("two", "Dois", VBox({plain}));
        setLayout(VBox({HBox({fixed, first, yellow, combo}), pages}));
    }

    TKQEdit* first = new TKQEdit(this, "first", "Nome:");
    TKQEdit* fixed = new TKQEdit(this, "fixed", "Código:");
    TKQEdit* yellow = new TKQEdit(this, "yellow", "Aviso:");
    TKQComboBox* combo = new TKQComboBox(this, "combo", "Tipo:");
    TKQDBMemo* memo = new TKQDBMemo(this, "memo");
    QLineEdit* plain = new QLineEdit;
    TPageControl* pages = new TPageControl(this, "pages");
};

QColor backgroundOf(QWidget* control)
{
    return EditorOf(control)->palette().color(QPalette::Base);
}

QStringList itemsOf(const TKQComboBox& combo)
{
    return combo.Items() << "=" + combo.Text();
}

using ModeloMdiChildTest = WindowTest;

TEST_F(ModeloMdiChildTest, EnterAndTheArrowsMoveTheFocusAndEscCloses)
{
    const QPointer window = open<Window>();
    EXPECT_EQ(window->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(Focused(), "fixed"); // the first in tab order, read-only or not; it loses its tab stop after
    const std::pair<Qt::Key, QString> steps[] = {{Qt::Key_Return, "first"},
                                                 {Qt::Key_Return, "combo"},
                                                 {Qt::Key_Up, "first"},
                                                 {Qt::Key_Down, "combo"},
                                                 {Qt::Key_Down, "combo"},
                                                 {Qt::Key_Down, "combo"},
                                                 {Qt::Key_Down, "qt_tabwidget_tabbar"},
                                                 {Qt::Key_Enter, "memo"},
                                                 {Qt::Key_Return, "memo"},
                                                 {Qt::Key_Up, "memo"},
                                                 {Qt::Key_Tab, "first"}};
    for (const auto& [key, focused] : steps) {
        Press(key);
        EXPECT_EQ(Focused(), focused);
    }
    EXPECT_EQ(window->combo->Text(), "C");
    EXPECT_EQ(window->memo->Text(), "\r\n");

    Press(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_TRUE(window);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window);
}

class Captioned : public TfrmModeloMdiChild {
public:
    Captioned(QWidget* owner, const QString& caption) : TfrmModeloMdiChild(owner) { setCaption(caption); }
};

TEST_F(ModeloMdiChildTest, EveryChildButTheLoginOpensAtTheTopLeftWithAFixedBorder)
{
    const std::pair<QString, bool> windows[] = {
        {"Pacientes", true}, {"Convênios", true}, {"Estoque", true}, {" login ", false}, {"Leitos", true}};
    for (const auto& [caption, topLeft] : windows) {
        const Captioned* window = open<Captioned>(caption);
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->pos() == QPoint(0, 0), topLeft)
            << qPrintable(caption) << " at " << frame->pos().x() << ", " << frame->pos().y();
        const QSize size = frame->size();
        const QPoint corner(size.width() - 2, size.height() - 2);
        const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, frame->mapToGlobal(at), Qt::LeftButton, held, {});
            QApplication::sendEvent(frame, &event);
        };
        mouse(QEvent::MouseMove, corner, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, corner, Qt::LeftButton);
        mouse(QEvent::MouseMove, corner + QPoint(60, 40), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, corner + QPoint(60, 40), Qt::NoButton);
        EXPECT_EQ(frame->size(), size) << qPrintable(caption);
        QStringList offered;
        for (const QAction* action : frame->systemMenu()->actions())
            if (action->isVisible() && !action->isSeparator())
                offered << action->text().remove('&');
        EXPECT_EQ(offered.size(), 2) << qPrintable(offered.join(" | "));
    }
    Screenshot(TForm::MainForm(), "child-windows");
}

TEST_F(ModeloMdiChildTest, ControlsOnOtherPagesAreFoundAndCompared)
{
    Window* window = open<Window>();
    window->SetaPrimeiroControleDoProximoTabSheet(window->pages);
    window->SetaPrimeiroControleDoProximoTabSheet(window->pages);
    Type("abc");
    EXPECT_EQ(window->plain->text(), "ABC");
    window->ControlSetFocus(window->memo);
    EXPECT_EQ(window->pages->currentIndex(), 0);
    EXPECT_EQ(Focused(), "memo");

    EXPECT_EQ(window->TestaPosicaoControle(window->fixed, window->plain), TPosicaoControle::Antes);
    EXPECT_EQ(window->TestaPosicaoControle(window->first->editor(), window->plain), TPosicaoControle::Depois);
    EXPECT_EQ(window->TestaPosicaoControle(nullptr, TForm::MainForm()), TPosicaoControle::Mesmo);
}

TEST_F(ModeloMdiChildTest, TheLookFollowsFocusAndReadOnlyState)
{
    Window* window = open<Window>();
    Type("\n");
    EXPECT_EQ(backgroundOf(window->first).name(), "#bcc0f5");
    EXPECT_EQ(backgroundOf(window->fixed).name(), "#d4d0c8");
    Screenshot(window->parentWidget(), "child");
    Type("\n");
    EXPECT_EQ(backgroundOf(window->first), Qt::white);

    window->SetaPropEmTodoForm(window, "READONLY", false);
    window->first->setReadOnly(true);
    window->SetUnsetEditSomenteLeitura({window->first, window->fixed, window->yellow, window->combo});
    EXPECT_FALSE(IsTabStop(window->first));
    EXPECT_TRUE(IsTabStop(window->fixed));
    EXPECT_EQ(backgroundOf(window->fixed), Qt::white);
    EXPECT_EQ(backgroundOf(window->yellow), Qt::yellow);
    EXPECT_FALSE(IsTabStop(window->yellow));
    EXPECT_THROW(window->SetaPropEmTodoForm(window, "LabelSpacing", "muito"), EConvertError);
}

TEST_F(ModeloMdiChildTest, TheClockIsSetOnlyWhenTheServerIsOnAnotherDay)
{
    const TDateTime server = Keys::GetDataDoServidor();
    clock.moment = server.addDays(-1);
    open<Window>();
    ASSERT_EQ(clock.requests.size(), 1);
    EXPECT_GE(clock.requests[0], server);

    clock.moment = clock.requests[0].datePart();
    open<Window>();
    EXPECT_EQ(clock.requests.size(), 1);

    clock.refuses = true;
    EXPECT_FALSE(TfrmModeloMdiChild::SetComputerTime(server));
}

TEST_F(ModeloMdiChildTest, ClosingClosesEveryDataSetOfTheWindowAndItsFrames)
{
    Window* window = open<Window>();
    auto* frame = new Frame(window);
    const auto opened = [](QObject* owner, const QString& name) {
        auto* dataSet = new TKQDataSet(owner, name, "SELECT 1 FROM RDB$DATABASE");
        dataSet->Open();
        return dataSet;
    };
    const TKQDataSet* main = opened(window, "KQDataSet1");
    const TKQDataSet* other = opened(window, "KQDsOutro");
    window->FecharTabelas();
    EXPECT_TRUE(main->Active());
    EXPECT_FALSE(other->Active());

    const TKQDataSet* unnamed[] = {opened(window, {}), opened(window, {})};
    const TKQDataSet* framed = opened(frame, {});
    window->Close();
    EXPECT_FALSE(main->Active() || unnamed[0]->Active() || unnamed[1]->Active());
    EXPECT_TRUE(framed->Active());
    EXPECT_EQ(frame->closings, 1);
}

TEST_F(ModeloMdiChildTest, AClientLookupOutlivesTheWindowThatAsked)
{
    struct Lookup : TfrmModeloConsultaClientes {
        using TfrmModeloConsultaClientes::FControlResult;
        using TfrmModeloConsultaClientes::TfrmModeloConsultaClientes;
    };
    Window* asking = open<Window>();
    auto* client = new TKQDBEdit(asking, "client");
    const Lookup* lookup = open<Lookup>(TResultConsultaClientes(1), asking, client);
    EXPECT_EQ(lookup->FControlResult, client);
    asking->Close();
    Settle();
    EXPECT_EQ(lookup->FControlResult, nullptr);
}

TEST_F(ModeloMdiChildTest, DaysAndMonthsStopAtToday)
{
    TKQComboBox combo(nullptr, "combo");
    const std::tuple<int, int, int> days[] = {{3, 2025, 20}, {3, 2024, 31}, {2, 2024, 29}};
    for (const auto& [month, year, count] : days) {
        ListLoaders::CarregaDiaCombobox(month, year, combo.editor());
        EXPECT_EQ(combo.Items().first(), "01");
        EXPECT_EQ(combo.Items().size(), count);
        EXPECT_EQ(combo.Text(), QString::number(count));
    }
    ListLoaders::CarregaMesCombobox(2025, combo.editor());
    EXPECT_THAT(itemsOf(combo), ElementsAre("Janeiro", "Fevereiro", "Março", "=Março"));
    QListWidget list;
    ListLoaders::CarregaMesListbox(2024, &list);
    EXPECT_EQ(list.count(), 12);
    EXPECT_EQ(list.currentItem()->text(), "Janeiro");
}

TEST_F(ModeloMdiChildTest, CombosListAColumnsValues)
{
    sql("CREATE TABLE VISITA (DATA DATE, SALA VARCHAR(5))");
    for (const Args& row : {Args{EncodeDate(2023, 1, 5), "A"}, Args{EncodeDate(2025, 2, 1), " "},
                            Args{EncodeDate(2023, 6, 1), "A"}, Args{QVariant(), "B"}})
        sql("INSERT INTO VISITA VALUES (?, ?)", row);
    TKQComboBox combo(nullptr, "combo");
    ListLoaders::CarregaAnoCombobox(combo.editor(), "VISITA", "DATA");
    EXPECT_THAT(itemsOf(combo), ElementsAre("2025", "2023", "=2025"));
    ListLoaders::CarregaValorCampoCombobox(combo.editor(), "VISITA", "SALA", false, "DATA IS NOT NULL");
    EXPECT_THAT(itemsOf(combo), ElementsAre("A", "A", "=A"));
    ListLoaders::CarregaValorCampoCombobox(combo.editor(), "VISITA", "SALA", true, "SALA = ' '");
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ModeloMdiChildTest, MenusAndTreesAreWalkedInDepth)
{
    QMenu menu;
    QMenu* subMenu = menu.addMenu("Imprimir");
    const QAction* leaf = subMenu->addAction("Ficha");
    MenusAndTrees::SetStatusItensMenu(&menu, false);
    EXPECT_TRUE(subMenu->menuAction()->isEnabled());
    EXPECT_FALSE(leaf->isEnabled());

    QTreeWidget tree;
    EXPECT_EQ(MenusAndTrees::GetNodeByAbsoluteIndex(&tree, 0, true), nullptr);
    auto* ward = new QTreeWidgetItem(&tree, {"Ala"});
    const auto* room = new QTreeWidgetItem(ward, {"Berçário 2"});
    const auto* nursery = new QTreeWidgetItem(&tree, {"Berçário"});
    EXPECT_EQ(MenusAndTrees::GetNodeByAbsoluteIndex(&tree, 2, false), nursery);
    EXPECT_EQ(MenusAndTrees::GetNodeByText(&tree, "BERÇÁRIO", false, true), nursery);
    EXPECT_FALSE(ward->isExpanded());
    EXPECT_EQ(MenusAndTrees::GetNodeByText(&tree, "berç", true, false), room);
    EXPECT_TRUE(ward->isExpanded());
}

TEST_F(ModeloMdiChildTest, ACellIsPaintedAlignedAndWithinItsRectangle)
{
    const QRect cell(20, 0, 60, 20);
    const auto inked = [&](const QString& text, Qt::Alignment alignment) {
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        GridOperations::DrawField(text, cell, painter, {}, alignment, {.bold = true}, Qt::black, Qt::white);
        QRect ink;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != Qt::white)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    EXPECT_NEAR(inked("HH", Qt::AlignLeft).left(), cell.left() + 2, 2);
    EXPECT_NEAR(inked("HH", Qt::AlignRight).right(), cell.right() - 2, 2);
    EXPECT_TRUE(cell.contains(inked(QString(30, 'H'), Qt::AlignHCenter)));
}

} // namespace
} // namespace kq::test
