#pragma once

#include "platform/core/Errors.h"

namespace kq {

inline constexpr auto ConnectionLostText = "A conexão com o servidor do banco de dados foi perdida.";
inline constexpr auto LockTimeoutText =
    "Este registro está sendo usado em outra estação de trabalho. Aguarde um instante e tente novamente.";

/// What the server refused, in its own words or, where those would tell the user nothing, in Portuguese; or a misuse
/// of a dataset.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, long errorCode = 0, const QString& engineWords = {})
        : Exception(message), errorCode_(errorCode), engineWords_(engineWords)
    {
    }

    /// Firebird's error number; 0 when the error is not the server's.
    long ErrorCode() const { return errorCode_; }
    /// The server's own words where the message says it otherwise, for the log; else empty.
    const QString& EngineWords() const { return engineWords_; }
    QString ClassName() const override { return "EDatabaseError"; }

    /// A primary key, unique key or unique index already holds the value.
    bool isDuplicateKey() const;
    /// Another transaction changed the row first. Trying again may work.
    bool isConflict() const;
    bool isConnectionLost() const;

private:
    long errorCode_;
    QString engineWords_;
};

/// One change of a client dataset could not be applied.
class EReconcileError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
    QString ClassName() const override { return "EReconcileError"; }
};

} // namespace kq
