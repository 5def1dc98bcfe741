/*
 * Wraps a drop-down list so that the user's choice runs chosenByUser and then OnChange, while
 * changes by code run neither.
 */
#include "components/KQComboBox.h"

namespace kq {

TKQComboBox::TKQComboBox(QWidget* owner, const QString& name, const QString& label)
    : TKQControl(owner, name, label, new QComboBox)
{
    editor()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(editor(), &QComboBox::activated, this, [this] {
        if (Application::Guard([this] { chosenByUser(); }))
            FireGuarded(OnChange);
    });
}

QStringList TKQComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < editor()->count(); ++i)
        items << editor()->itemText(i);
    return items;
}

void TKQComboBox::setItems(const QStringList& items)
{
    editor()->clear();
    editor()->addItems(items);
    // Qt selects the first item added to an empty combo box; this undoes that.
    setItemIndex(-1);
}

} // namespace kq
