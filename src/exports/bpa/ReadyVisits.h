#pragma once

#include <QStringList>

namespace kq {

/// The month's lines, and the visits that they were made of. The staging writes both, and the export reads both,
/// under the lock of {BpaLines, month}.
inline constexpr auto BpaLines = "PA_FATURAMENTO_BPA";
inline constexpr auto BpaTakenVisits = "PA_FATURAMENTO_BPA_ATENDIMENTO";

/// A month yyyymm as the user reads it, mm/yyyy.
QString MonthText(const QString& month);

/// Why the month's staging leaves a visit that is ready for the BPA out. It records the others as taken, and the
/// export marks only those.
enum class LeftOut {
    NotSus = 1, ///< counted, and its insurer is not the public health system
    NoAgeFlag,  ///< counted, but neither per age nor not
    NoProfessional,
    NoPatient,
    NoTown,        ///< individualised, and its patient has no town
    UnknownKind,   ///< neither counted nor individualised
    AgeOutOfRange, ///< the line's three digits cannot hold it
};

/// FROM and WHERE of the month's visits that are ready: X their BPA data, V the visit, and its insurer C,
/// professional M, patient P and the patient's town T, each of the last four when there is one. The month is the
/// first bound value. `condition` may use LeftOutReason.
QString ReadyVisits(const QString& condition, const QString& moreJoins = {});

/// A LeftOut as a number, or NULL for a visit that the staging takes: the one rule of the staging's lines, of the
/// visits it records as taken and of its box.
QString LeftOutReason();

/// The visits that a month's staging took, by COD_ID: those its lines were made of, and those its export marks.
using TakenVisits = QList<int>;

/// Conditions on `column` that together pick exactly these codes, each short enough for one statement: runs of
/// consecutive codes as ranges, the others in lists.
QStringList CodeConditions(const QString& column, TakenVisits visits);

} // namespace kq
