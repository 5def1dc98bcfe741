/*
 * Looks up the record for a typed or chosen code and shows its columns beside the edit. Leaving
 * the edit, taking a choice and FindRecord all end in find, which clears the old result, runs the
 * query, shows the row and then decides which event to fire. The accepted code and result are
 * remembered so that leaving an unchanged edit stays silent.
 */
#include "components/KQLockup.h"

#include "platform/core/Text.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>

namespace kq {

TKQCustomLockup::TKQCustomLockup(QWidget* owner, const QString& name, const QString& label)
    : TKQDBEdtBtn(owner, name, label), statement_(new TClientDataSet(this, name)),
      editButton_(addButton(TImage::Edit, "Cadastrar ou alterar (Shift+F6)", OnButtonEditClick)), shown_(new QLineEdit)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    editButton_->hide();
    shown_->setReadOnly(true);
    shown_->setFocusPolicy(Qt::NoFocus);
    QPalette colors;
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    shown_->setPalette(colors);
    addBeside(shown_, 1);
}

bool TKQCustomLockup::ButtonEditActive() const
{
    // isHidden gives the button's own setting; isVisible would also be false while the window is
    // not shown.
    return !editButton_->isHidden();
}

void TKQCustomLockup::setButtonEditActive(bool active)
{
    editButton_->setVisible(active);
}

void TKQCustomLockup::FindRecord()
{
    find(false);
}

void TKQCustomLockup::ClearResult()
{
    result_.clear();
    accepted_.clear();
    shown_->clear();
}

void TKQCustomLockup::takeChoice(const QVariant& value)
{
    setValue(value);
    FindRecord();
}

void TKQCustomLockup::leave()
{
    // This comes first because it may throw for a refused text, and then no find runs.
    TKQDBEdtBtn::leave();
    find(true);
}

void TKQCustomLockup::query(const QVariant& code)
{
    if (OnBeforeFind)
        OnBeforeFind();
    // Read after OnBeforeFind, so a command set by the handler is the one used and restored. The
    // guard restores it even when Open throws.
    const QString command = CommandText();
    const auto restore = qScopeGuard([&] { statement_->setCommandText(command); });
    statement_->Close();
    statement_->setCommandText(selectingActiveField(command));
    if (TParam* named = GetParams().FindParam(DataField()))
        named->Value = code;
    else if (GetParams().Count() > 0)
        GetParams()[0].Value = code;
    statement_->Open();
}

void TKQCustomLockup::showResult()
{
    if (statement_->IsEmpty())
        return;
    QStringList texts;
    for (const QString& name : ResultField.split(';', Qt::SkipEmptyParts)) {
        const TField& field = statement_->FieldByName(name.trimmed());
        // Blank columns are kept here though left out of the text, so GetResultValue's index
        // matches the position in ResultField.
        result_ << field.Value();
        if (!IsBlank(field.DisplayText()))
            texts << field.DisplayText();
    }
    shown_->setText(texts.join(" - "));
    // setText leaves the caret at the end, which would show the tail of a long text.
    shown_->setCursorPosition(0);
}

void TKQCustomLockup::find(bool onlyNews)
{
    const QVariant code = Value();
    // Copied before ClearResult empties it, for the comparison below.
    const QVariantList before = accepted_;
    ClearResult();
    if (IsBlank(AsString(code)))
        return;

    const bool nested = finding_;
    const QScopedValueRollback finding(finding_, true);
    query(code);
    showResult();
    const bool found = !statement_->IsEmpty();
    const bool inactive = found && OnNotActive && !isActiveRecord(*statement_);
    // A missing or inactive row leaves accepted_ empty, so its event fires again each time the
    // edit is left.
    if (found && !inactive)
        accepted_ = QVariantList{code} + result_;
    // A find started by a handler of this one updates the result but calls neither OnNotActive nor
    // OnAfterFind.
    if (nested || (onlyNews && !accepted_.isEmpty() && accepted_ == before))
        return;

    if (inactive)
        OnNotActive();
    else if (OnAfterFind)
        OnAfterFind(found, statement_->Fields());
}

bool TKQCustomLockup::handleKey(const QKeyEvent& event)
{
    if (event.key() == KeyClickButton && event.modifiers() == Qt::ShiftModifier && !editButton_->isHidden()) {
        editButton_->click();
        return true;
    }
    if (FieldNullCallButton && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && IsBlank(Text()))
        button()->click(); // then Enter goes on to the next control, with or without a choice
    return TKQDBEdtBtn::handleKey(event);
}

} // namespace kq
