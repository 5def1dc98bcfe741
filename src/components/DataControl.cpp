/*
 * Carries values both ways between a control and one dataset field: dataset changes arrive at
 * recordChanged and end in showField, and the user's go through beginEdit or store.
 */
#include "components/DataControl.h"

#include <QScopedValueRollback>

namespace kq {

void TDataControl::bind(TDataSet* dataSet, const QString& dataField)
{
    dataField_ = dataField.trimmed();
    linkTo(dataSet);
    refresh();
}

TField* TDataControl::Field() const
{
    return DataSet() && DataSet()->Active() ? DataSet()->FindField(dataField_) : nullptr;
}

bool TDataControl::beginEdit()
{
    if (!Field()) {
        refresh();
        return false;
    }
    // While this is set, recordChanged ignores notifications; a refresh here would overwrite what
    // was just typed.
    const QScopedValueRollback starting(startingEdit_, true);
    DataSet()->Edit();
    return true;
}

void TDataControl::store(const QVariant& value)
{
    if (DataSet() && beginEdit())
        Field()->setValue(value);
}

void TDataControl::refresh()
{
    const QScopedValueRollback showing(showing_, true);
    showField(Field());
}

void TDataControl::recordChanged(TField* field)
{
    if (!startingEdit_ && (!field || field == Field()))
        refresh();
}

} // namespace kq
