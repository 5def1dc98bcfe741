#pragma once

#include "platform/db/DataSet.h"

namespace kq {

/// Tells active rows from inactive ones, for lookups and searches.
struct TActiveRecordRule {
    /// Without one, every row is active. The command need not select it. In a join it may be written TABLE.COLUMN.
    QString ActiveRecordField;
    QString ActiveRecordValue = "T";
    /// "=" or "<>".
    QString ActiveRecordComparer = "=";

protected:
    /// The query with the column added, when it lacks it.
    QString selectingActiveField(const QString& sql) const;
    /// About the current row of a dataset opened on such a query.
    bool isActiveRecord(const TDataSet& rows) const;
    /// The column in such a dataset; null without a rule.
    const TField* activeRecordField(const TDataSet& rows) const;
    /// About a value of that column.
    bool isActiveValue(const TField& field, const QVariant& value) const;
};

} // namespace kq
