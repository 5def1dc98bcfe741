#pragma once

#include <QPoint>

class QPlainTextEdit;
class QTextEdit;

namespace kq {

/// Where the caret is in an edit of several lines. Lines are those on the screen: a wrapped paragraph has several.
class Carets {
public:
    /// The start of the selection: x is the column and y the line, both from 0.
    static QPoint getPositionOfCursorInMemo(const QPlainTextEdit* memo);
    static QPoint GetPositionOfCursorInRichEdit(const QTextEdit* RichEdit);

    /// Not the getter's point: here x is the line, from 0, and y the column, from 1.
    static void setPositionOfCursorInMemo(QPlainTextEdit* memo, QPoint position);
    static void setPositionOfCursorInMemo(QTextEdit* memo, QPoint position);
};

} // namespace kq
