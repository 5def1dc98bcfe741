#pragma once

#include "components/KQControl.h"

#include <QComboBox>

namespace kq {

/// A drop-down list.
class TKQComboBox : public TKQControl {
    Q_OBJECT

public:
    TKQComboBox(QWidget* owner, const QString& name, const QString& label = {});

    QComboBox* editor() const { return static_cast<QComboBox*>(editorWidget()); }

    QStringList Items() const;
    /// Leaves nothing selected.
    void setItems(const QStringList& items);
    /// -1 when nothing is selected.
    int ItemIndex() const { return editor()->currentIndex(); }
    void setItemIndex(int index) { editor()->setCurrentIndex(index); }
    QString Text() const { return editor()->currentText(); }
    /// Selects the first item with exactly that text, or none.
    void setText(const QString& text) { setItemIndex(editor()->findText(text)); }

    /// The user chose an item. Not run for changes made by code.
    TNotifyEvent OnChange;

protected:
    virtual void chosenByUser() {}
};

} // namespace kq
