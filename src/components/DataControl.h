#pragma once

#include "platform/db/DataSet.h"

namespace kq {

/// The part of a control that ties it to one field. Changing the control starts editing the row.
class TDataControl : protected TDataLink {
public:
    /// The dataset may still be closed.
    void bind(TDataSet* dataSet, const QString& dataField);

    TDataSet* DataSet() const { return linkedDataSet(); }
    const QString& DataField() const { return dataField_; }
    /// Null while the control is not bound or its dataset is closed.
    TField* Field() const;

protected:
    /// Shows the field; `field` is null when there is none.
    virtual void showField(const TField* field) = 0;

    /// Puts the dataset into editing without disturbing what the control shows. When there is no field to edit, the
    /// control is reset and the answer is false.
    bool beginEdit();
    /// Writes a choice that the user has just made.
    void store(const QVariant& value);
    void refresh();
    /// True while showField runs, when a change of the editor is not the user's.
    bool showing() const { return showing_; }

private:
    void recordChanged(TField* field) override;

    QString dataField_;
    bool showing_ = false;
    bool startingEdit_ = false;
};

} // namespace kq
