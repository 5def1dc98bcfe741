#pragma once

#include "platform/core/Value.h"
#include "platform/db/Row.h"

#include <QStringList>

#include <functional>

namespace kq {

/// Column names with their values, in the order in which a statement lists them.
using ColumnValues = QList<std::pair<QString, QVariant>>;

struct ExportStatement {
    QString sql;
    Args values;

    /// With its values written in, for a statement list.
    QString text() const;
};

ExportStatement InsertStatement(const QString& table, const ColumnValues& row);
/// Answers something when the table has a row with the same `keys`.
ExportStatement SearchStatement(const QString& table, const ColumnValues& row, const QStringList& keys);
/// Finds the row by its `keys` and sets every other column that is not `kept`.
ExportStatement UpdateStatement(const QString& table, const ColumnValues& row, const QStringList& keys,
                                const QStringList& kept = {});
/// Sets every column that is not `kept` in the rows that the condition `where` picks.
ExportStatement UpdateWhere(const QString& table, const ColumnValues& row, const ExportStatement& where,
                            const QStringList& kept = {});

/// One row of a capture program's table. A class declares each column once, as an ExportField on its row.
class ExportRow {
public:
    ExportRow() = default;
    Q_DISABLE_COPY_MOVE(ExportRow)

    const ColumnValues& values() const { return values_; }

private:
    template <typename>
    friend class ExportField;

    ColumnValues values_;
};

/// A property whose setter gives the value the form that the capture program expects:
/// after `patient.NOME = "José"`, `patient.NOME()` is exactly what will be sent.
template <typename T = QString>
class ExportField {
public:
    using Rule = std::function<T(const T&)>;

    ExportField(ExportRow& row, const char* column, Rule rule = std::identity())
        : row_(row), position_(row.values_.size()), rule_(std::move(rule))
    {
        row.values_.append({column, QVariant::fromValue(T())});
    }
    /// Starts with what the rule makes of `initial`.
    ExportField(ExportRow& row, const char* column, Rule rule, const T& initial)
        : ExportField(row, column, std::move(rule))
    {
        *this = initial;
    }
    Q_DISABLE_COPY_MOVE(ExportField)

    QString column() const { return row_.values_[position_].first; }
    T operator()() const { return row_.values_[position_].second.template value<T>(); }
    void operator=(const T& value) { row_.values_[position_].second = QVariant::fromValue(rule_(value)); }

private:
    ExportRow& row_;
    qsizetype position_;
    Rule rule_;
};

using TextRule = ExportField<>::Rule;

/// A column that always holds the same text, whatever is assigned to it.
class FixedField : public ExportField<> {
public:
    FixedField(ExportRow& row, const char* column, const QString& text = {})
        : ExportField(
              row, column, [text](const QString&) { return text; }, text)
    {
    }
    using ExportField::operator=;
};

} // namespace kq
