#pragma once

#include <QString>

namespace kq {

/// Checks of Brazilian registration data. None shows a message; numbers may come with or without their mask.
class Validators {
public:
    /// Keeps 0 to 9, and with `isDecimal` commas and points too.
    static QString SomenteNumeros(const QString& Valor, bool isDecimal = false);
    /// The key itself when it is a digit or one of the allowed keys, otherwise the null character.
    static QChar KeySomenteNumeros(QChar Key, bool allowComma, bool allowEnter, bool allowCtrlW, bool allowTab,
                                   bool allowBackspace);

    static QString CalculaModulo11(const QString& Numero);
    static QString CalculaModulo10(const QString& Numero);

    /// Fourteen digits are a CNPJ, any other number of them a CPF. Only the check digits are tested: callers that need
    /// exactly 11 or 14 digits count them. Eleven equal digits pass, fourteen do not.
    static bool CheckCNPJ_CPF(const QString& Numero);
    static bool CheckPIS(const QString& Numero);

    /// Whether the postal code lies in one of the state's ranges.
    static bool CepValido(const QString& Cep, const QString& UF);
    /// Whether the main database lists the postal code for the city.
    static bool CepValido(const QString& Cep, int CD_CIDADE);

    /// Area code and eight digits.
    static bool isTelefoneValido(const QString& Telefone);
    /// The empty text is valid.
    static bool isEmailValido(const QString& email);
    /// At least two words, of unaccented letters only.
    static bool isNomeValido(const QString& Nome);
    /// d/m/yyyy; whatever follows a blank is ignored.
    static bool IsDataValida(const QString& Value);
    /// h:m:s:ms, missing parts being 0. 24:00 is valid.
    static bool IsHoraValida(const QString& Value);
    static bool IsIPValido(const QString& IP);
};

} // namespace kq
