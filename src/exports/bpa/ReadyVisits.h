#pragma once

#include <QString>

namespace kq {

/// Why the month's staging leaves a visit that is ready for the BPA out. The export marks only the others.
enum class LeftOut {
    NotSus = 1,    ///< counted, and its insurer is not the public health system
    NoAgeFlag,     ///< counted, but neither per age nor not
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

/// A LeftOut as a number, or NULL for a visit that the staging takes: the one rule of both the staging and the
/// marking of what was exported.
QString LeftOutReason();

} // namespace kq
