#include "platform/ui/Controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>

namespace kq {

TBitBtn::TBitBtn(QWidget* owner, const QString& name, const QString& caption, TImage image)
    : QPushButton(StandardImage(image), caption, owner)
{
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, [this] { FireGuarded(OnClick); });
}

TCheckBox::TCheckBox(QWidget* owner, const QString& name, const QString& caption) : QCheckBox(caption, owner)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this] { FireGuarded(OnClick); });
}

TRadioGroup::TRadioGroup(QWidget* owner, const QString& name, const QString& caption)
    : QGroupBox(caption, owner), buttons_(new QButtonGroup(this))
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setLayout(new QGridLayout);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (!checked)
            return;
        buttons_->button(index)->setFocusPolicy(Qt::StrongFocus); // Qt takes the tab stop from buttons not visited
        setFocusProxy(buttons_->button(index));
        FireGuarded(OnClick);
    });
    connect(buttons_, &QButtonGroup::idClicked, this, [this] { Application::Guard([this] { chosenByUser(); }); });
}

void TRadioGroup::setItems(const QStringList& captions, int columns)
{
    qDeleteAll(buttons_->buttons());
    const int rows = (int(captions.size()) + columns - 1) / columns;
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        buttons_->addButton(button, i);
        static_cast<QGridLayout*>(layout())->addWidget(button, i % rows, i / rows);
    }
    setFocusProxy(buttons_->button(0));
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

QString TRadioGroup::Text() const
{
    return buttons_->checkedButton() ? buttons_->checkedButton()->text() : QString();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* chosen = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        chosen->setChecked(false);
        buttons_->setExclusive(true);
    }
}

// Qt's arrows go by geometry, and from the last button they may leave the group.
bool TRadioGroup::handleKey(const QKeyEvent& event)
{
    const bool forward = event.key() == Qt::Key_Down || event.key() == Qt::Key_Right;
    const int count = int(buttons_->buttons().size());
    if (count == 0 || (!forward && event.key() != Qt::Key_Up && event.key() != Qt::Key_Left))
        return false;
    QAbstractButton* next =
        buttons_->button(forward ? (ItemIndex() + 1) % count : (std::max(ItemIndex(), 0) + count - 1) % count);
    next->setFocus(Qt::TabFocusReason);
    next->click();
    return true;
}

TPageControl::TPageControl(QWidget* owner, const QString& name) : QTabWidget(owner)
{
    setObjectName(name);
    setUsesScrollButtons(false);
    tabBar()->setFocusPolicy(Qt::StrongFocus); // so that a click on a tab first leaves the current control
    connect(this, &QTabWidget::currentChanged, this, [this] {
        const QPointer<TTabSheet> left = std::exchange(shown_, qobject_cast<TTabSheet*>(currentWidget()));
        if (left == shown_)
            return;
        if (left)
            FireGuarded(left->OnExit);
        if (shown_)
            FireGuarded(shown_->OnShow);
    });
}

TTabSheet* TPageControl::AddPage(const QString& name, const QString& caption, QLayout* content)
{
    auto* page = new TTabSheet;
    page->setObjectName(name);
    page->setLayout(content);
    addTab(page, caption);
    return page;
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab is taken in an MDI child, where it switches windows.
    const bool forward = event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Tab;
    const bool backward = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_Backtab;
    if (!(event->modifiers() & Qt::ControlModifier) || (!forward && !backward))
        return event->ignore();
    if (!SetFocus(tabBar()))
        return;
    for (int step = 1; step < count(); ++step) {
        const int page = (currentIndex() + (forward ? step : count() - step)) % count();
        if (isTabVisible(page) && isTabEnabled(page))
            return setCurrentIndex(page);
    }
}

TPopupMenu::TPopupMenu(QWidget* owner, const QString& name) : QMenu(owner)
{
    setObjectName(name);
    connect(this, &QMenu::aboutToShow, this, [this] { FireGuarded(OnPopup); });
}

QAction* TPopupMenu::AddItem(const QString& caption, TNotifyEvent onClick, TImage image)
{
    QAction* item = addAction(StandardImage(image), caption);
    connect(item, &QAction::triggered, this, [onClick = std::move(onClick)] { FireGuarded(onClick); });
    return item;
}

void TPopupMenu::attachTo(QWidget* control)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, control](QPoint place) { popup(control->mapToGlobal(place)); });
    auto* key = new QShortcut(Qt::SHIFT | Qt::Key_F10, control);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this,
            [this, control] { popup(control->mapToGlobal(control->rect().center())); });
}

} // namespace kq
