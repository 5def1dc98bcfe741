#pragma once

#include "components/ActiveRecord.h"
#include "components/KQDBEdit.h"
#include "platform/db/ClientDataSet.h"

namespace kq {

/// A code edit that finds one record and shows it beside the code. It finds when it is left, when a search window fills
/// it, and on FindRecord. Merely passing through a code that was already accepted fires no event.
class TKQCustomLockup : public TKQDBEdtBtn, public TActiveRecordRule {
    Q_OBJECT

public:
    TKQCustomLockup(QWidget* owner, const QString& name, const QString& label = {});

    const QString& CommandText() const { return statement_->CommandText(); }
    /// A one-row query. The code goes into the parameter named like the data field, or else into the first one.
    void SetCommandText(const QString& sql) { statement_->setCommandText(sql); }
    TParams& GetParams() { return statement_->Params(); }
    /// The columns to show, separated by ";".
    QString ResultField;

    /// Enter on an empty code presses the search button.
    bool FieldNullCallButton = false;
    /// Shows a second button, which Shift+F6 presses.
    bool ButtonEditActive() const;
    void setButtonEditActive(bool active);

    /// May change the command and its parameters.
    TNotifyEvent OnBeforeFind;
    std::function<void(bool Found, const TFields& Fields)> OnAfterFind;
    /// Runs in place of OnAfterFind for an inactive row. Without a handler such a row counts as found.
    TNotifyEvent OnNotActive;
    TNotifyEvent OnButtonEditClick;

    /// An empty code only clears the result. From inside one of the lookup's own events, it fires none.
    void FindRecord();
    void ClearResult();
    /// The dataset of the last find.
    TClientDataSet& GetStatement() const { return *statement_; }
    /// The Index-th column of ResultField; NULL when nothing is shown.
    QVariant GetResultValue(int Index) const { return result_.value(Index); }
    QString ResultText() const { return shown_->text(); }

    void takeChoice(const QVariant& value) override;
    bool handleKey(const QKeyEvent& event) override;

protected:
    void leave() override;

private:
    void find(bool onlyNews);
    void query(const QVariant& code);
    void showResult();

    TClientDataSet* statement_;
    QToolButton* editButton_;
    QLineEdit* shown_;
    QVariantList result_;
    QVariantList accepted_; ///< The code and result of the last find, if it was an active row.
    bool finding_ = false;
};

using TKQLockup = TKQCustomLockup;

} // namespace kq
