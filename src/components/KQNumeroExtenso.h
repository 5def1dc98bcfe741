#pragma once

#include <QString>

namespace kq {

/// An amount of reais in Portuguese words, as on a cheque: "mil e duzentos reais e cinco centavos".
class TKQNumeroExtenso {
public:
    /// Rounds to cents. Throws EConvertError from a thousand trillions on.
    void SetValor(double value);
    const QString& Texto() const { return text_; }

private:
    QString text_;
};

} // namespace kq
