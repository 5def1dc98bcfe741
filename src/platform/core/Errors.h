#pragma once

#include <QString>

#include <exception>

namespace kq {

/// Base of the package's errors. The message is Portuguese and fit to be shown.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message) : message_(message), utf8_(message.toUtf8()) {}

    const QString& Message() const { return message_; }
    virtual QString ClassName() const { return "Exception"; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

/// A text is not the number or date that it should be, or cannot be stored in the database's character set.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return "EConvertError"; }
};

/// Abandons an operation whose problem the user was already told about. Never shown or logged.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operação cancelada") {}
    QString ClassName() const override { return "EAbort"; }
};

inline QString MessageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

inline QString ClassNameOf(const std::exception& error)
{
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->ClassName() : "std::exception";
}

} // namespace kq
