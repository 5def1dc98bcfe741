/*
 * Edits a dataset field as text. Typing puts the row into editing and sets typed_; updateRecord
 * later converts the text and writes it to the field, when the control is left or its Value is
 * read. On entry an editable control switches to the field's raw text, and on leaving it returns
 * to the display format. A variant adds a search button that a key can also press.
 */
#include "components/KQDBEdit.h"

#include "platform/core/Errors.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QToolButton>

namespace kq {
namespace {

/// A number may be typed the way it is shown, "1.234,56"; a point anywhere else is a mistake.
QString withoutGrouping(QString text)
{
    // "1.234,56" becomes "1234,56"; "12.34,5" and "1.234" do not match and keep their points.
    static const QRegularExpression grouped(R"(^\s*-?[1-9]\d{0,2}(\.\d{3})+,\d*\s*$)");
    return grouped.match(text).hasMatch() ? text.remove('.') : text;
}

} // namespace

TKQCustomDBEdit::TKQCustomDBEdit(QWidget* owner, const QString& name, const QString& label)
    : TKQEdit(owner, name, label)
{
    connect(editor(), &QLineEdit::textEdited, this, [this] { Application::Guard([this] { textEdited(); }); });
}

void TKQCustomDBEdit::textEdited()
{
    if (DataSet() && !showing())
        typed_ = beginEdit();
}

QVariant TKQCustomDBEdit::Value()
{
    if (!DataSet())
        return NullIfEmpty(Text());
    // Writes pending typing first, so that the caller gets what is on the screen and not the
    // field's earlier value.
    updateRecord();
    return Field() ? Field()->Value() : QVariant();
}

void TKQCustomDBEdit::setValue(const QVariant& value)
{
    if (DataSet())
        store(value);
    else
        setText(AsString(value));
}

void TKQCustomDBEdit::showField(const TField* field)
{
    typed_ = false;
    if (field && !masked()) {
        constexpr int unlimited = 32767;
        // A text field of size 40 limits typing to 40 characters. Blobs and other kinds give 0,
        // which restores Qt's default limit and so clears one left by an earlier field.
        const int length = KindOf(field->DataType()) == ValueKind::Text && !field->IsBlob() ? field->Size() : 0;
        if (editor()->maxLength() != (length > 0 ? length : unlimited))
            editor()->setMaxLength(length > 0 ? length : unlimited);
        if (KindOf(field->DataType()) == ValueKind::Real)
            editor()->setAlignment(Qt::AlignRight);
    }
    const bool plain = field && !formatted_ && !masked();
    const QString text = !field ? QString() : plain ? field->AsString() : field->DisplayText();
    if (text == Text())
        return;
    setText(text);
    if (editor()->hasFocus())
        editor()->selectAll();
    else
        editor()->setCursorPosition(0); // a long text shows its beginning
}

void TKQCustomDBEdit::updateRecord()
{
    TField* field = Field();
    if (!typed_ || !field || !DataSet()->Editing())
        return;
    QVariant value;
    try {
        checkMask();
        const bool real = KindOf(field->DataType()) == ValueKind::Real;
        // Conversion comes before setValue, so a text that cannot be converted does not reach the
        // field.
        value = field->converted(NullIfEmpty(real ? withoutGrouping(Text()) : Text()));
    } catch (const EConvertError& error) {
        refuse(error.Message());
    }
    typed_ = false;
    field->setValue(value);
}

void TKQCustomDBEdit::DoEnter()
{
    formatted_ = ReadOnly();
    // Text still waiting to be written must survive a new entry; a refresh would replace it with
    // the field's value.
    if (DataSet() && !typed_) {
        refresh();
        editor()->selectAll();
    }
    TKQEdit::DoEnter();
}

void TKQCustomDBEdit::leave()
{
    if (!DataSet())
        return TKQEdit::leave();
    // Must come before refresh(), which clears typed_ and would discard the typing.
    updateRecord();
    formatted_ = true;
    refresh();
}

TKQDBEdtBtn::TKQDBEdtBtn(QWidget* owner, const QString& name, const QString& label)
    : TKQCustomDBEdit(owner, name, label), button_(addButton(TImage::Search, "Pesquisar (F6)", OnButtonClick))
{
    setWidthInChars(9);
}

QToolButton* TKQDBEdtBtn::addButton(TImage image, const QString& hint, const TNotifyEvent& handler)
{
    auto* button = new QToolButton;
    const int side = editor()->sizeHint().height();
    button->setFixedSize(side, side);
    button->setIconSize(QSize(side, side) * 0.65);
    button->setIcon(StandardImage(image));
    button->setToolTip(hint);
    // A click must not take the focus by itself; the handler below asks for it through SetFocus.
    button->setFocusPolicy(Qt::NoFocus);
    addBeside(button);
    // The handler is captured by reference, so one assigned later still runs. Pass an event that
    // lives as long as the button, not a temporary.
    connect(button, &QToolButton::clicked, this, [this, &handler] {
        if (!ReadOnly() && SetFocus(this))
            FireGuarded(handler);
    });
    return button;
}

bool TKQDBEdtBtn::handleKey(const QKeyEvent& event)
{
    if (event.key() != KeyClickButton || event.modifiers() != Qt::NoModifier)
        return TKQCustomDBEdit::handleKey(event);
    // Going through click() applies the same read-only and focus checks as the mouse.
    button_->click();
    return true;
}

} // namespace kq
