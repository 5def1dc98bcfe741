#pragma once

#include "components/CharCase.h"
#include "components/KQControl.h"

#include <QLineEdit>

namespace kq {

class TKQEdit : public TKQControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)

public:
    TKQEdit(QWidget* owner, const QString& name, const QString& label = {});

    /// For the caret, the selection, the alignment and the like.
    QLineEdit* editor() const { return static_cast<QLineEdit*>(editorWidget()); }

    /// Empty when a masked edit holds nothing but its mask.
    QString Text() const;
    void setText(const QString& text);
    void Clear() { setText({}); }

    bool ReadOnly() const { return editor()->isReadOnly(); }
    void setReadOnly(bool readOnly) { editor()->setReadOnly(readOnly); }
    TEditCharCase CharCase() const { return CharCaseOf(editor()); }
    void setCharCase(TEditCharCase charCase) { SetCharCase(editor(), charCase); }
    /// Shows this character in place of each typed one.
    void setPasswordChar(QChar character);

    /// "mask;keep;blank", as in "!00.000;1;_". In the mask 0 and 9 are a required and an optional digit, L and l a
    /// letter, A and a either, C and c anything, and "\" makes the next character a literal. With keep 0 the literals
    /// are left out of Text. A half-filled mask keeps the focus.
    void setEditMask(const QString& mask);

    /// The text changed, through the user or through code. The handler may set the text.
    TNotifyEvent OnChange;
    /// The user typed a character. Setting Key to the null character drops it.
    std::function<void(QChar& Key)> OnKeyPress;

    bool handleKey(const QKeyEvent& event) override;

protected:
    void leave() override;
    /// Throws EConvertError when required places of the mask are empty.
    void checkMask() const;
    /// Tells the user, gives the focus back and throws EAbort.
    [[noreturn]] void refuse(const QString& problem);
    bool masked() const { return !editor()->inputMask().isEmpty(); }

private:
    QString withoutLiterals() const;

    QList<bool> literalAt_;
    QChar blank_;
    bool keepsLiterals_ = true;
    bool changing_ = false;
};

class TKQMaskEdit : public TKQEdit {
    Q_OBJECT

public:
    TKQMaskEdit(QWidget* owner, const QString& name, const QString& label, const QString& mask);
};

} // namespace kq
