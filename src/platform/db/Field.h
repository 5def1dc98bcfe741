#pragma once

#include "platform/db/Row.h"

#include <functional>

namespace kq {

class TDataSet;

/// One column of a dataset, reading and writing its current row. The object outlives a reopening of the dataset, and
/// with it its format and event.
class TField {
public:
    Q_DISABLE_COPY_MOVE(TField)

    TDataSet& DataSet() const { return dataSet_; }
    const Column& column() const { return column_; }
    const QString& FieldName() const { return column_.name; }
    int Index() const { return index_; }
    TFieldType DataType() const { return column_.type; }
    int Size() const { return column_.size; }
    bool Required() const { return column_.required; }
    void setRequired(bool required) { column_.required = required; }
    bool Calculated() const { return calculated_; }
    bool IsBlob() const;

    QVariant Value() const;
    bool IsNull() const { return Value().isNull(); }
    QString AsString() const { return textOf(Value()); }
    int AsInteger() const { return kq::AsInteger(Value()); }
    qint64 AsLargeInt() const { return AsInt64(Value()); }
    double AsFloat() const { return kq::AsFloat(Value()); }
    TDateTime AsDateTime() const { return kq::AsDateTime(Value()); }
    QByteArray AsBytes() const { return Value().toByteArray(); }
    QString DisplayText() const { return displayTextOf(Value()); }

    /// Converts to the field's type, or throws EConvertError and leaves the field as it was. Blank text is NULL in a
    /// field that is not text. The dataset must be editing or inserting.
    void setValue(const QVariant& value);
    void Clear() { setValue({}); }

    QVariant converted(const QVariant& value) const;
    QString textOf(const QVariant& value) const;
    QString displayTextOf(const QVariant& value) const;

    /// A pattern of FormatFloat or FormatDateTime, for DisplayText.
    QString DisplayFormat;
    std::function<void(TField& Sender)> OnChange;

private:
    friend class TDataSet;
    explicit TField(TDataSet& dataSet) : dataSet_(dataSet) {}

    TDataSet& dataSet_;
    Column column_;
    int index_ = -1;
    bool calculated_ = false;
};

using TFields = std::vector<TField*>;

} // namespace kq
