/*
 * Translates between an offset in a document and a line and column on the screen, for plain and
 * rich text edits alike. Both directions use lineStarts, which walks the whole document on each
 * call.
 */
#include "forms/Carets.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace kq {
namespace {

/// The offset of each line's first character.
QList<int> lineStarts(const QTextDocument& document)
{
    QList<int> starts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block); // paragraphs out of sight are not wrapped until asked for
        // The first line is added outside the loop, so a paragraph counts as at least one line.
        starts.append(block.position());
        for (int line = 1; line < block.layout()->lineCount(); ++line)
            starts.append(block.position() + block.layout()->lineAt(line).textStart());
    }
    return starts;
}

QPoint positionOf(const QTextCursor& cursor)
{
    const QList<int> starts = lineStarts(*cursor.document());
    const auto line = std::ranges::upper_bound(starts, cursor.selectionStart()) - 1;
    return {cursor.selectionStart() - *line, int(line - starts.begin())};
}

QTextCursor cursorAt(QTextDocument* document, QPoint position)
{
    const int end = document->characterCount() - 1;
    QTextCursor cursor(document);
    cursor.setPosition(std::clamp(lineStarts(*document).value(position.x(), end) + position.y() - 1, 0, end));
    return cursor;
}

} // namespace

QPoint Carets::getPositionOfCursorInMemo(const QPlainTextEdit* memo)
{
    return positionOf(memo->textCursor());
}

QPoint Carets::GetPositionOfCursorInRichEdit(const QTextEdit* RichEdit)
{
    return positionOf(RichEdit->textCursor());
}

void Carets::setPositionOfCursorInMemo(QPlainTextEdit* memo, QPoint position)
{
    memo->setTextCursor(cursorAt(memo->document(), position));
}

void Carets::setPositionOfCursorInMemo(QTextEdit* memo, QPoint position)
{
    memo->setTextCursor(cursorAt(memo->document(), position));
}

} // namespace kq
