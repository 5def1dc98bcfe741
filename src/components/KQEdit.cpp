/*
 * Puts change and key events, a password character and input masks on top of a QLineEdit.
 * setEditMask translates a mask into Qt's syntax and notes which places are literals; Text uses
 * those notes to tell typed characters from the mask. On leaving, checkMask throws for a
 * half-filled mask, and refuse turns that into a message, regained focus and EAbort.
 */
#include "components/KQEdit.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>

namespace kq {
namespace {

class PasswordStyle : public QProxyStyle {
public:
    // QWidget::setStyle takes no ownership, so the edit becomes the style's parent and deletes it.
    PasswordStyle(QChar character, QObject* owner) : character_(character) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? character_.unicode()
                                                     : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    QChar character_;
};

} // namespace

TKQEdit::TKQEdit(QWidget* owner, const QString& name, const QString& label)
    : TKQControl(owner, name, label, new QLineEdit)
{
    editor()->setMinimumHeight(editor()->sizeHint().height()); // the same with or without its frame
    connect(editor(), &QLineEdit::textChanged, this, [this] {
        // A text set by the OnChange handler arrives here again; the flag keeps it from firing
        // OnChange recursively.
        if (changing_)
            return;
        const QScopedValueRollback changing(changing_, true);
        FireGuarded(OnChange);
    });
}

QString TKQEdit::withoutLiterals() const
{
    // Unlike text(), displayText() keeps the blanks, so its positions line up with literalAt_.
    const QString shown = editor()->displayText();
    QString typed;
    for (int i = 0; i < shown.size(); ++i)
        if (!literalAt_.value(i) && shown[i] != blank_)
            typed += shown[i];
    return typed;
}

QString TKQEdit::Text() const
{
    if (!masked())
        return editor()->text();
    // With "00.000" and only 12 typed, the result is "12." when literals are kept and "12" when
    // not. With nothing typed, text() would still give ".", hence the empty result.
    const QString typed = withoutLiterals();
    return keepsLiterals_ && !typed.isEmpty() ? editor()->text() : typed;
}

void TKQEdit::setText(const QString& text)
{
    if (text != Text())
        editor()->setText(text);
}

void TKQEdit::setPasswordChar(QChar character)
{
    editor()->setEchoMode(QLineEdit::Password);
    editor()->setStyle(new PasswordStyle(character, this));
}

void TKQEdit::setEditMask(const QString& mask)
{
    static const QString ourPlaces = "09#LlAaCc";
    static const QString qtPlaces = "90#AaNnXx";
    const QStringList parts = mask.split(';');
    keepsLiterals_ = parts.value(1) != "0";
    blank_ = parts.value(2).isEmpty() ? QChar('_') : parts[2].front();
    literalAt_.clear();

    QString qtMask;
    bool escaped = false;
    for (const QChar character : parts.front()) {
        // -2 marks an escaped character, which is a literal even if it is a place letter or "!";
        // -1 is a character with no place of its own. So "!00.000" becomes "99\.999", with
        // literalAt_ true at index 2 only.
        const qsizetype place = std::exchange(escaped, false) ? -2 : ourPlaces.indexOf(character);
        if (place == -1 && character == '\\') {
            escaped = true;
        } else if (place == -1 && (character == '<' || character == '>')) {
            // Case switches take no position in the shown text, so they get no entry in
            // literalAt_.
            qtMask += character;
        } else if (place != -1 || character != '!') {
            qtMask += place >= 0 ? QString(qtPlaces[place]) : QString('\\') + character;
            literalAt_ << (place < 0);
        }
    }
    if (!qtMask.isEmpty())
        qtMask += QString(';') + blank_;
    if (qtMask != editor()->inputMask())
        editor()->setInputMask(qtMask);
}

bool TKQEdit::handleKey(const QKeyEvent& event)
{
    // These keys carry a control character as their text although they type nothing.
    const bool types = !event.text().isEmpty() && event.key() != Qt::Key_Delete && event.key() != Qt::Key_Escape &&
                       event.key() != Qt::Key_Backtab;
    if (!OnKeyPress || !types)
        return false;
    QChar key = event.text().front();
    OnKeyPress(key);
    // A replacement is inserted here, and the true returned below keeps the original key from
    // being typed as well.
    if (key.isPrint() && key != event.text().front() && !ReadOnly())
        editor()->insert(key);
    // Enter and Tab move the focus whatever the filter says of them.
    return key != event.text().front() && event.text() != "\r" && event.text() != "\t";
}

void TKQEdit::checkMask() const
{
    if (masked() && !Text().isEmpty() && !editor()->hasAcceptableInput())
        throw EConvertError(Format("'%s' está incompleto", editor()->displayText()));
}

void TKQEdit::leave()
{
    try {
        // A read-only edit is not checked, since the user could not complete it.
        if (!ReadOnly())
            checkMask();
    } catch (const EConvertError& error) {
        refuse(error.Message());
    }
}

void TKQEdit::refuse(const QString& problem)
{
    const QString label = LabelCaption().remove('&').trimmed();
    Dialogs::Information(Format("%s%s, verifique!", label.isEmpty() ? label : label + ' ', problem), "Valor inválido!");
    SetFocus(this);
    throw EAbort();
}

TKQMaskEdit::TKQMaskEdit(QWidget* owner, const QString& name, const QString& label, const QString& mask)
    : TKQEdit(owner, name, label)
{
    setEditMask(mask);
}

} // namespace kq
