#pragma once

#include "platform/db/Connection.h"

namespace kq {

/// Writes an INSERT whose values are the markers ":COLUMN".
class TKQGenerateSQL {
public:
    /// Left empty, it stands for all columns of the table.
    QStringList Fields;

    /// The main connection unless set.
    void SetConexao(TSQLConnection* connection) { connection_ = connection; }
    void SetTabela(const QString& table) { table_ = table; }

    void GenInsertSQL();
    const QString& SQL() const { return sql_; }

private:
    TSQLConnection* connection_ = nullptr;
    QString table_;
    QString sql_;
};

} // namespace kq
