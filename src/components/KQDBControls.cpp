/*
 * Ties a memo, a check box, a radio group and a framed text to dataset fields. The check box and
 * the radio group store a choice at once; the memo only marks itself as typed and stores its text
 * in updateRecord, which also runs on leaving.
 */
#include "components/KQDBControls.h"

#include <QLabel>

namespace kq {

TKQDBMemo::TKQDBMemo(QWidget* owner, const QString& name, const QString& label)
    : TKQControl(owner, name, label, new QPlainTextEdit)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    editor()->setTabChangesFocus(true);
    connect(editor(), &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText emits textChanged too; without the showing() test, merely displaying a row
        // would start editing it.
        if (DataSet() && !showing())
            Application::Guard([this] { typed_ = beginEdit(); });
    });
}

QString TKQDBMemo::Text() const
{
    return editor()->toPlainText().replace("\n", "\r\n");
}

void TKQDBMemo::showField(const TField* field)
{
    typed_ = false;
    const QString text = field ? field->AsString() : QString();
    // Setting an equal text again would lose the cursor position and the undo history.
    if (text != Text())
        editor()->setPlainText(text);
}

void TKQDBMemo::updateRecord()
{
    if (std::exchange(typed_, false))
        store(NullIfEmpty(Text()));
}

void TDBCheckBox::nextCheckState()
{
    if (!DataSet())
        return TCheckBox::nextCheckState();
    Application::Guard([this] { store(FlagText(!isChecked())); }); // the box then follows its field
}

TDBRadioGroup::TDBRadioGroup(QWidget* owner, const QString& name, const QString& caption, const QList<Item>& items,
                             int columns)
    : TRadioGroup(owner, name, caption)
{
    QStringList captions;
    for (const Item& item : items) {
        captions << item.caption;
        values_ << item.value;
    }
    setItems(captions, columns);
}

void TDBRadioGroup::showField(const TField* field)
{
    // A value that matches no item gives -1, so nothing is selected.
    setItemIndex(field ? int(values_.indexOf(field->AsString())) : -1);
}

void TKQDBCustomBevel::showField(const TField* field)
{
    frame()->setText(field ? field->DisplayText() : QString());
}

} // namespace kq
