#pragma once

#include "components/ActiveRecord.h"
#include "components/KQDBEdit.h"
#include "components/KQDBGrid.h"
#include "platform/db/ClientDataSet.h"

namespace kq {

/// How the typed text is matched. Case and accents never matter.
enum class TSearchCondition { scStartsWith = 0, scEquals = 1, scContains = 2 };
using enum TSearchCondition;

enum class TSearchDisplay { sdAllRecords = 0, sdOnlyActive = 1 };
using enum TSearchDisplay;

/// A search window over a query: the user types to filter, chooses with the arrows and Enter, and the choice goes into
/// an edit.
class TKQSearch : public QObject, public TActiveRecordRule {
    Q_OBJECT

public:
    TKQSearch(QWidget* owner, const QString& name);

    QString SqlOfSearch;
    void SetSqlOfSearch(const QString& sql) { SqlOfSearch = sql; }
    /// The table that is listed when there is no SqlOfSearch.
    QString TableSearch;
    QString CaptionSarch = "Pesquisa";

    /// The columns shown, their titles and their widths. Without any, all of the query's.
    QStringList FieldsShow, CaptionsFieldShow;
    QList<int> LenFields;
    /// Fills the three lists: {{"COD", "Código", 100}, {"NOME", "Nome", 400}}.
    void setColumns(const std::vector<TColumn>& columns);

    /// The column whose value goes into Control, and the one that is searched and sorted at first. Both default to the
    /// first one shown.
    QString FieldResult, FieldStartSearch;
    TSearchCondition StartCondition = scStartsWith;
    /// False lists nothing until the user types or presses Enter.
    bool StartOpened = true;
    TSearchDisplay DisplayOptions = sdOnlyActive;

    TKQCustomDBEdit* Control() const { return control_; }
    void SetControl(TKQCustomDBEdit* control) { control_ = control; }

    /// Runs first, and may change SqlOfSearch.
    TNotifyEvent BeforeSearch;
    /// Gives values to the query's parameters.
    std::function<void(TParams& Params)> GetParams;

    /// Runs the window modally. True when the user chose a row.
    bool Show();

private:
    friend class TKQSearchWindow;

    QPointer<TKQCustomDBEdit> control_;
};

} // namespace kq
