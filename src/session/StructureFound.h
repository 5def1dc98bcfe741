#pragma once

#include "platform/core/Errors.h"

#include <QStringList>

namespace kq {

class Transaction;

/// The database has something of a name that a step makes, and it is not what the step makes.
class EStructureDiffers : public Exception {
public:
    EStructureDiffers(const QString& object, const QStringList& found, const QStringList& made);
    QString ClassName() const override { return "EStructureDiffers"; }

    /// In Portuguese, with its article: "a tabela GLO_BLOQUEIO".
    const QString& object() const { return object_; }

private:
    QString object_;
};

/// A database of an earlier version may already have part of what a step makes, made by that version's scripts or
/// by hand. Before each statement of a step runs, the names that it makes, drops or adds to are looked for in the
/// catalogue, in the step's own transaction, so that what the statements before it did is seen.
///
/// Tables, columns, keys and checks, indexes and domains that exist are compared with what the statement makes: the
/// statement's own definition is made under a scratch name, inside a savepoint that is then undone, and the two are
/// described from the catalogue alike. Equal, the statement (or that part of an ALTER TABLE) is taken as done;
/// otherwise EStructureDiffers. A generator that exists is kept, an exception must have the same message, and what a
/// statement drops is dropped only when it is there. Procedures, triggers, functions and views are made again, as
/// CREATE OR ALTER. Any other statement runs as it stands.
///
/// Names are those that stand unquoted in the statement.
class StructureFound {
public:
    /// What is left of the statement to run; empty when the database has all of it.
    static QString Remaining(Transaction& transaction, const QString& statement);
};

} // namespace kq
