#include "forms/Carets.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace kq {
namespace {

TEST(Carets, TheSetterTakesLineAndColumnFromOne)
{
    QPlainTextEdit memo("um\ndois\nterceira");
    Carets::setPositionOfCursorInMemo(&memo, {2, 5});
    EXPECT_EQ(memo.textCursor().position(), 12);
    EXPECT_EQ(Carets::getPositionOfCursorInMemo(&memo), QPoint(4, 2));

    Carets::setPositionOfCursorInMemo(&memo, {9, 9});
    EXPECT_TRUE(memo.textCursor().atEnd());
}

TEST(Carets, AWrappedParagraphHasSeveralLines)
{
    QTextEdit edit;
    edit.setLineWrapMode(QTextEdit::FixedColumnWidth);
    edit.setLineWrapColumnOrWidth(5);
    edit.setPlainText("aaaa bbbb\ncc");
    edit.moveCursor(QTextCursor::End);
    EXPECT_EQ(Carets::GetPositionOfCursorInRichEdit(&edit), QPoint(2, 2));

    Carets::setPositionOfCursorInMemo(&edit, {1, 2});
    EXPECT_EQ(edit.textCursor().position(), 6);
}

} // namespace
} // namespace kq
