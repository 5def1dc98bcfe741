/*
 * Writes an amount of money in Portuguese words. SetValor rounds to two decimals and splits the
 * digits into reais and centavos; amountOf adds the currency name to each part, wholeNumber splits
 * a count into groups of three digits, and belowThousand words each group.
 */
#include "components/KQNumeroExtenso.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <QStringList>

namespace kq {
namespace {

constexpr const char* Units[] = {"",         "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                                 "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr const char* Tens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char* Hundreds[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// The text in one is complete, because a thousand is "mil" and not "um mil"; many is a suffix to
// the worded group.
struct Scale {
    qint64 size;
    const char* one;
    const char* many;
};

// Must run from largest to smallest and end with 1, as wholeNumber passes each remainder on to the
// next scale.
constexpr Scale Scales[] = {{1'000'000'000'000, "um trilhão", " trilhões"},
                            {1'000'000'000, "um bilhão", " bilhões"},
                            {1'000'000, "um milhão", " milhões"},
                            {1'000, "mil", " mil"},
                            {1, "um", ""}};

QString joinedByAnd(QStringList words)
{
    words.removeAll(QString());
    return words.join(" e ");
}

// Takes 0 to 999; 0 gives an empty text. 115 is "cento e quinze": the entry in Tens for 10 to 19
// is empty, and Units covers them whole.
QString belowThousand(int number)
{
    if (number == 100)
        return "cem";
    const int rest = number % 100;
    return joinedByAnd({Hundreds[number / 100], Tens[rest / 10], Units[rest < 20 ? rest : rest % 10]});
}

QString wholeNumber(qint64 number)
{
    QString text;
    for (const Scale& scale : Scales) {
        const int group = int(number / scale.size);
        // From here number is what follows this group, so 0 means that this is the last group with
        // words: 1'100 gives "mil e cem", 1'234 "mil duzentos e trinta e quatro".
        number %= scale.size;
        if (group == 0)
            continue;
        // "e" comes only before the last group, and only when that has no hundreds or nothing but hundreds.
        if (!text.isEmpty())
            text += number == 0 && (group < 100 || group % 100 == 0) ? " e " : " ";
        text += group == 1 ? scale.one : belowThousand(group) + scale.many;
    }
    return text;
}

QString amountOf(qint64 count, const char* one, const char* many)
{
    if (count == 0)
        return {};
    // Whole millions take "de", as in "dois milhões de reais", but 2'000'001 does not.
    return wholeNumber(count) + (count % 1'000'000 == 0 ? " de " : " ") + (count == 1 ? one : many);
}

} // namespace

void TKQNumeroExtenso::SetValor(double value)
{
    const QString digits = FixedPoint(std::abs(value), 2);
    const QString reais = digits.chopped(3);
    // Fifteen digits keep the trillions group at 999 or less, the most belowThousand can index.
    if (reais.size() > 15)
        throw EConvertError("O valor é grande demais para ser escrito por extenso");
    const QString words = joinedByAnd(
        {amountOf(reais.toLongLong(), "real", "reais"), amountOf(digits.right(2).toInt(), "centavo", "centavos")});
    // A value such as -0.001 rounds to no words and gives "zero reais" without "menos".
    text_ = words.isEmpty() ? "zero reais" : value < 0 ? "menos " + words : words;
}

} // namespace kq
