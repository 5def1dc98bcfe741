/*
 * Converts what the user enters into upper or lower case, after the editor has taken it. The
 * chosen case is kept as a dynamic property on the inner editor, and the signal handlers read it
 * at each change. Text already there is not converted when the case is set.
 */
#include "components/CharCase.h"

#include "platform/core/Text.h"
#include "platform/ui/Focus.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kq {
namespace {

constexpr char caseProperty[] = "kqCharCase";

QWidget* textEditorOf(QWidget* control)
{
    QWidget* editor = EditorOf(control);
    // A combo box that is not editable has no line edit, so the result is null and callers leave
    // it alone.
    if (const auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor) || qobject_cast<QPlainTextEdit*>(editor) ? editor : nullptr;
}

QString inCaseOf(const QWidget& editor, const QString& text)
{
    switch (TEditCharCase(editor.property(caseProperty).toInt())) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return text.toLower();
    default: return text;
    }
}

// Converting afterwards, rather than key by key, also catches dead keys, pasting and dropping.
void convertTyping(QLineEdit* line)
{
    // setText does not emit textEdited, so the conversion below cannot trigger itself.
    QObject::connect(line, &QLineEdit::textEdited, line, [line] {
        const QString converted = inCaseOf(*line, line->text());
        if (converted == line->text())
            return;
        // setText moves the cursor to the end; without this, typing in the middle of a word would
        // jump.
        const int cursor = line->cursorPosition();
        line->setText(converted);
        line->setCursorPosition(cursor);
    });
}

void convertTyping(QPlainTextEdit* memo)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString converted = inCaseOf(*memo, memo->toPlainText());
        if (converted == memo->toPlainText() || !memo->document()->isUndoAvailable()) // a loaded text has no undo
            return;
        QTextCursor cursor = memo->textCursor();
        const int position = cursor.position();
        // Joins the conversion to the typing before it, so that one undo takes back both.
        cursor.joinPreviousEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(converted);
        cursor.endEditBlock();
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
    });
}

} // namespace

TEditCharCase CharCaseOf(QWidget* control)
{
    const QWidget* editor = textEditorOf(control);
    return editor ? TEditCharCase(editor->property(caseProperty).toInt()) : ecNormal;
}

void SetCharCase(QWidget* control, TEditCharCase charCase)
{
    QWidget* editor = textEditorOf(control);
    if (!editor)
        return;
    // A valid property means that the handler is already connected; connecting again would convert
    // twice per change.
    const bool connected = editor->property(caseProperty).isValid();
    editor->setProperty(caseProperty, int(charCase));
    if (connected)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        convertTyping(line);
    else
        convertTyping(static_cast<QPlainTextEdit*>(editor));
}

} // namespace kq
