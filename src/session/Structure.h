#pragma once

#include <QList>
#include <QStringList>

namespace kq {

/// One step from a structure of the main database to the next, as the package carries it.
struct StructureStep {
    int number = 0;
    /// What it adds, in Portuguese.
    QString title;
    /// A program that knows only the steps before keeps working on the database after this one.
    bool earlierProgramsKeepWorking = false;
    /// For a step that rows can prevent: a SELECT that lists them by its first column, and the words for them.
    QString check;
    QString preventedBy;
    QStringList statements;

    /// Reads a step's text (the header lines, then statements as the scripts write them, SET TERM included).
    static StructureStep Parse(int number, const QString& text);
};

/// The structure of the main database. The database records the steps it has had (GLO_ESTRUTURA); the package
/// carries every step there is and runs those that the database lacks, in order, when a workstation logs in.
class Structure {
public:
    /// The package's steps, in order.
    static const QList<StructureStep>& Steps();

    /// Brings the main database up to the package's structure. One workstation does it while the others wait their
    /// turn and then find it done; each step commits with its record, or not at all, and takes as done what an
    /// earlier version already made of it (StructureFound). A step that fails, or finds something of its own names
    /// made otherwise, stops the rest and is told in a box, in Portuguese, after the turn was let go; the engine's
    /// words, or what differs, go to the error log. Answers whether the database now has every step.
    static bool BringUp();
    /// False, after a box, when the database has had a step that this package does not know and that earlier programs
    /// cannot work after.
    static bool CanWorkOn();
};

} // namespace kq
