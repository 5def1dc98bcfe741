/*
 * Builds one widget from a label and an editor: an outer layout holds the label and an inner row,
 * and the row holds the editor and the parts added beside it. The container passes its focus on to
 * the editor. DoEnter and DoExit record whether the control is entered and repaint the editor to
 * suit.
 */
#include "components/KQControl.h"

#include "platform/ui/Form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace kq {

TKQControl::TKQControl(QWidget* owner, const QString& name, const QString& label, QWidget* editor)
    : QWidget(owner), label_(new QLabel), editor_(editor), outer_(new QVBoxLayout(this)), line_(new QHBoxLayout)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outer_->setContentsMargins({});
    outer_->setSpacing(2);
    outer_->addWidget(label_);
    outer_->addLayout(line_, 1);
    line_->setSpacing(2);
    line_->addWidget(editor, 1);
    line_->addItem(new QSpacerItem(0, 0)); // keeps a narrow editor at the left of a wide label

    setFocusPolicy(editor->focusPolicy());
    setFocusProxy(editor);
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(editor);
    setLabelCaption(label);
}

QString TKQControl::LabelCaption() const
{
    return label_->text();
}

void TKQControl::setLabelCaption(const QString& caption)
{
    label_->setText(caption);
    // Visibility is worked out again because an empty caption hides the label even when
    // labelVisible_ is true.
    setLabelVisible(labelVisible_);
}

void TKQControl::setLabelVisible(bool visible)
{
    labelVisible_ = visible;
    label_->setHidden(!visible || label_->text().isEmpty());
}

TLabelPosition TKQControl::LabelPosition() const
{
    return outer_->direction() == QBoxLayout::TopToBottom ? lpAbove : lpLeft;
}

void TKQControl::setLabelPosition(TLabelPosition position)
{
    outer_->setDirection(position == lpAbove ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (!spacingChosen_)
        outer_->setSpacing(position == lpAbove ? 2 : 6);
}

int TKQControl::LabelSpacing() const
{
    return outer_->spacing();
}

void TKQControl::setLabelSpacing(int pixels)
{
    spacingChosen_ = true;
    outer_->setSpacing(pixels);
}

void TKQControl::AlignLabelsLeft(const QList<TKQControl*>& controls)
{
    int widest = 0;
    // Labels 40, 70 and 55 pixels wide all get a minimum of 70, so the editors start in one
    // column.
    for (const TKQControl* control : controls)
        widest = std::max(widest, control->label_->sizeHint().width());
    for (TKQControl* control : controls) {
        control->setLabelPosition(lpLeft);
        control->label_->setMinimumWidth(widest);
    }
}

void TKQControl::setColor(const QColor& color)
{
    QPalette colors = palette();
    // The Disabled group is left out, so a disabled control keeps its usual look.
    colors.setColor(QPalette::Active, QPalette::Base, color);
    colors.setColor(QPalette::Inactive, QPalette::Base, color);
    setPalette(colors);
}

void TKQControl::setColorOnEnter(const QColor& color)
{
    colorOnEnter_ = color;
    paintEditor();
}

void TKQControl::setWidthInChars(int count)
{
    const QFontMetrics metrics = fontMetrics();
    // With digits 8 pixels wide and a font height of 16, five characters give 5 * 8 + 16 = 56
    // pixels.
    editor_->setFixedWidth(metrics.horizontalAdvance('0') * count + metrics.height());
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Expanding)
        setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

void TKQControl::addBeside(QWidget* part, int stretch)
{
    // The last item is the spacer from the constructor; parts go in before it, so that it stays at
    // the right end.
    line_->insertWidget(line_->count() - 1, part, stretch);
}

void TKQControl::DoEnter()
{
    setEntered(true);
    TFocusEvents::DoEnter();
}

void TKQControl::DoExit()
{
    // If this throws, nothing below runs: OnExit is not fired and the control still counts as
    // entered.
    leave();
    const TForm* form = FormOf(this);
    if (form->ActiveControl() != this)
        TFocusEvents::DoExit();
    // Asks for the active control again, since the exit handler may have brought the focus back.
    setEntered(form->ActiveControl() == this);
}

void TKQControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) // a disabled control loses the focus without DoExit
        setEntered(false);
    QWidget::changeEvent(event);
}

void TKQControl::setEntered(bool entered)
{
    entered_ = entered;
    paintEditor();
}

void TKQControl::paintEditor()
{
    // Starting from an empty palette also drops the entry colour once the control is left, and
    // lets the colour from setColor show through.
    QPalette colors; // inherits every colour that is not set here
    if (entered_ && colorOnEnter_.isValid()) {
        colors.setColor(QPalette::Base, colorOnEnter_);
        colors.setColor(QPalette::Button, colorOnEnter_);
    }
    editor_->setPalette(colors);
}

TKQCustomBevel::TKQCustomBevel(QWidget* owner, const QString& name, const QString& label)
    : TKQControl(owner, name, label, new QLabel)
{
    frame()->setTextFormat(Qt::PlainText);
    frame()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame()->setMargin(2);
}

QLabel* TKQCustomBevel::frame() const
{
    return static_cast<QLabel*>(editorWidget());
}

} // namespace kq
