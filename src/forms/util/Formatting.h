#pragma once

#include <QStringList>

#include <concepts>

namespace kq {

/// Texts and numbers as the windows, the printed forms and the export files want them. For dates see `Dates`.
class Formatting {
public:
    // The masks give "" for a text without digits. Missing digits show as blanks; surplus ones follow the mask.

    /// "" for wrong check digits, unless `OnlyFormat`.
    static QString FormataCNPJ_CPF(const QString& Numero, bool OnlyFormat = false);
    /// "" for a wrong check digit.
    static QString FormataPIS(const QString& Numero);
    static QString FormataCep(const QString& Cep);
    static QString FormataTelefone(const QString& Numero);

    /// Rounds half away from zero.
    static double FormataValor(double Valor, int Casas);
    static QString FormataValorExtenso(double Valor);
    /// Exactly `Len` characters: zeros in front, and a longer number loses its *last* digits.
    static QString FormataNum(qint64 Numero, int Len);
    static QString FormataNR_RECIBO(const QString& Value);
    static QString FormataNumeroCheque(int NR_CHEQUE);
    static QString FormataNumeroCheque(const QString& NR_CHEQUE);
    /// Reads a decimal comma.
    static double StrToFloatDef(const QString& S, double Default);

    /// At least one character, whatever the count.
    static QString ReplicateStr(QChar Chr, int Count);
    /// Trims and puts zeros in front; never cuts.
    static QString PreencheString(const QString& Valor, int Casas);
    /// Trims, applies TiraAcentos and cuts (not when `Casas` is 0); never pads.
    static QString FormataTamanho(const QString& Texto, int Casas);
    /// A field of an export file. Any `Preenchimento` that is not blank means zeros in front; nothing is ever added
    /// on the right.
    static QString AjustaString(const QString& Valor, int Tamanho, const QString& Preenchimento, bool EhNumero);
    /// Also drops apostrophes, loose accents, ª and º, and answers in upper case.
    static QString TiraAcentos(const QString& Palavra);
    static QString OnlyFirstUp(const QString& Texto);

    /// The text before the delimiter, or all of it when there is none. `ADelete` leaves in `AInput` what follows.
    static QString Fetch(QString& AInput, const QString& ADelim = " ", bool ADelete = true, bool ACaseSensitive = true);
    static QString FetchCaseInsensitive(QString& AInput, const QString& ADelim = " ", bool ADelete = true);
    /// Appends the pieces, empty ones too, to the list.
    static QStringList& DecodeLineInStringList(const QString& BaseString, const QString& BreakString,
                                               QStringList& StringList);
    /// The visible text of an HTML document.
    static QString Htm2Text(const QStringList& HtmlCode);

    /// The city's state from the main database; "" for an unknown city.
    static QString GetUFCidade(int CD_CIDADE);

    static QString IfThen(bool AValue, const QString& ATrue, const QString& AFalse = {})
    {
        return AValue ? ATrue : AFalse;
    }

    /// For numbers, flags, dates, GUIDs and enumerations.
    template <typename T, typename F>
    requires(!std::convertible_to<T, QString>) static std::common_type_t<T, F> IfThen(bool AValue, T ATrue, F AFalse)
    {
        return AValue ? ATrue : AFalse;
    }
};

/// What every TiraAcentos shares: accented letters become plain ones of the same case, and apostrophes and loose
/// accents go.
QString FoldAccents(const QString& text);

} // namespace kq
