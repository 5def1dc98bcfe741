#pragma once

#include "components/DataControl.h"
#include "components/KQEdit.h"

class QToolButton;

namespace kq {

/// An edit on a field. What is typed reaches the field when the edit is left or the row is posted; a text that does not
/// fit the field gets a message and keeps the focus. An emptied edit writes NULL.
class TKQCustomDBEdit : public TKQEdit, public TDataControl {
    Q_OBJECT

public:
    TKQCustomDBEdit(QWidget* owner, const QString& name, const QString& label = {});

    /// The field's value, once what was typed has reached it; the text when the edit is not bound.
    QVariant Value();
    /// Writes the field, starting to edit the row when needed.
    void setValue(const QVariant& value);
    /// The user picked this value in a search window.
    virtual void takeChoice(const QVariant& value) { setValue(value); }

    void DoEnter() override;

protected:
    void leave() override;
    void showField(const TField* field) override;
    void updateRecord() override;

private:
    void textEdited();

    bool typed_ = false;
    bool formatted_ = true; ///< The display format is for reading; typing works on the plain value.
};

using TKQDBEdit = TKQCustomDBEdit;

/// An edit with a search button.
class TKQDBEdtBtn : public TKQCustomDBEdit {
    Q_OBJECT

public:
    TKQDBEdtBtn(QWidget* owner, const QString& name, const QString& label = {});

    /// The key that presses the button.
    int KeyClickButton = Qt::Key_F6;
    TNotifyEvent OnButtonClick;

    QToolButton* button() const { return button_; }
    bool handleKey(const QKeyEvent& event) override;

protected:
    QToolButton* addButton(TImage image, const QString& hint, const TNotifyEvent& handler);

private:
    QToolButton* button_;
};

} // namespace kq
