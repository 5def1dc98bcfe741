#pragma once

#include "platform/db/ClientDataSet.h"
#include "platform/db/Transaction.h"

namespace kq {

/// Writes a client dataset's changes to one table.
class RowWriter {
public:
    RowWriter(Transaction& transaction, const QString& table, const TFields& fields, TUpdateMode mode);

    /// `before` is empty for an insert and `after` for a delete. Answers the row as it was stored.
    QVariantList write(const QVariantList& before, const QVariantList& after);

private:
    QString condition(const QVariantList& before, const QVariantList& after, Args& args) const;
    QString statement(const QVariantList& before, const QVariantList& after, Args& args) const;

    Transaction& transaction_;
    QString table_;
    TUpdateMode mode_;
    TFields columns_; ///< The fields that come from the table.
    TFields key_;     ///< Empty unless the whole primary key is among them.
};

} // namespace kq
