#pragma once

#include <QString>

#include <optional>

// Numbers as Brazilians write them, whatever the machine's locale. Rounding is half away from zero on the
// decimal value: 2.675 gives 2,68 although the nearest double lies just below it.
namespace kq {

double RoundTo(double value, int decimals);

/// Exactly that many decimals after a point, without grouping: the form that SQL and files want.
QString FixedPoint(double value, int decimals);

/// The pattern is written with a point and gives a decimal comma: "0.00", "#,##0.00" (grouped), "000", "0.##".
/// Text before and after the digits is copied.
QString FormatFloat(const QString& pattern, double value);

/// Up to 15 significant digits, with a decimal comma.
QString FloatToStr(double value);

/// Reads a number with a decimal comma and no grouping.
std::optional<double> TryStrToFloat(const QString& text);

int StrToIntDef(const QString& text, int fallback);
qint64 StrToInt64Def(const QString& text, qint64 fallback);

} // namespace kq
