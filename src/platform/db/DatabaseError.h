#pragma once

#include "platform/core/Errors.h"

namespace kq {

/// What the server refused, in its own words, or a misuse of a dataset.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, long errorCode = 0) : Exception(message), errorCode_(errorCode) {}

    /// Firebird's error number; 0 when the error is not the server's.
    long ErrorCode() const { return errorCode_; }
    QString ClassName() const override { return "EDatabaseError"; }

    /// A primary key, unique key or unique index already holds the value.
    bool isDuplicateKey() const;
    /// Another transaction changed the row first. Trying again may work.
    bool isConflict() const;
    bool isConnectionLost() const;

private:
    long errorCode_;
};

/// One change of a client dataset could not be applied.
class EReconcileError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
    QString ClassName() const override { return "EReconcileError"; }
};

} // namespace kq
