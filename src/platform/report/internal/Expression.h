#pragma once

#include "platform/report/internal/Source.h"

#include <QVariant>

namespace kq::report {

inline constexpr int NoSource = -1;

/// Something that a template computes. The common kinds are answered without starting the script engine.
struct Expression {
    enum class Kind { Field, Variable, Sum, Count, Line, Page, TotalPages, Formula, Script };

    Kind kind = Kind::Formula;
    QString code; ///< The name of the field or variable, or JavaScript.
    QString format;
    int source = NoSource; ///< The dataset that `$FIELD` means here.
    Place place;

    /// "code" or "code | format".
    static Expression parse(const QString& text, int source, const Place& place);
    static Expression script(const QString& code, int source, const Place& place);

    QStringList fieldNames() const;
};

/// Where the bracket at `open` is closed, quotes and inner brackets aside; -1 when it is not.
qsizetype ClosingBracket(const QString& text, qsizetype open);

/// By a pattern of Format, FormatFloat or FormatDateTime, or "money". A missing number is 0, a missing date blank.
QString FormatValue(const QVariant& value, const QString& format);

} // namespace kq::report
