#pragma once

#include <QString>

namespace kq {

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

} // namespace kq
