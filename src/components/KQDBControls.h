#pragma once

#include "components/CharCase.h"
#include "components/DataControl.h"
#include "components/KQComboBox.h"

#include <QPlainTextEdit>

// The data-aware controls other than edits, lookups and grids.
namespace kq {

/// Enter breaks the line; Tab leaves.
class TKQDBMemo : public TKQControl, public TDataControl {
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)

public:
    TKQDBMemo(QWidget* owner, const QString& name, const QString& label = {});

    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(editorWidget()); }
    /// Lines end in CR LF, as they do in the database.
    QString Text() const;
    bool ReadOnly() const { return editor()->isReadOnly(); }
    void setReadOnly(bool readOnly) { editor()->setReadOnly(readOnly); }

protected:
    void leave() override { updateRecord(); }
    void showField(const TField* field) override;
    void updateRecord() override;

private:
    bool typed_ = false;
};

/// Stores the text of the chosen item. Give it its items before binding it.
class TKQCustomDBComboBox : public TKQComboBox, public TDataControl {
    Q_OBJECT

public:
    using TKQComboBox::TKQComboBox;

protected:
    void showField(const TField* field) override { setText(field ? field->AsString() : QString()); }
    void chosenByUser() override { store(Text()); }
};

/// Stores "T" or "F"; anything but "T" shows unchecked.
class TDBCheckBox : public TCheckBox, public TDataControl {
    Q_OBJECT

public:
    using TCheckBox::TCheckBox;

protected:
    void showField(const TField* field) override { setChecked(field && field->AsString() == "T"); }
    void nextCheckState() override;
};

class TDBRadioGroup : public TRadioGroup, public TDataControl {
    Q_OBJECT

public:
    struct Item {
        QString caption;
        QString value;
    };

    TDBRadioGroup(QWidget* owner, const QString& name, const QString& caption, const QList<Item>& items,
                  int columns = 1);

    /// The chosen item's value; empty when there is none.
    QString Value() const { return values_.value(ItemIndex()); }

protected:
    void showField(const TField* field) override;
    void chosenByUser() override { store(Value()); }

private:
    QStringList values_;
};

class TKQDBCustomBevel : public TKQCustomBevel, public TDataControl {
    Q_OBJECT

public:
    using TKQCustomBevel::TKQCustomBevel;

protected:
    void showField(const TField* field) override;
};

} // namespace kq
