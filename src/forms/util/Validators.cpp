/*
 * Tests registration numbers, contact data, dates and times typed by a user, and answers with a
 * plain true or false or with the computed digit. Numbers are first stripped to their digits, then
 * judged by length and by check digits recomputed from the leading ones. Texts with a fixed shape
 * go through anchored regular expressions, compiled once and kept. Only the city overload of
 * CepValido reaches the database.
 */
#include "forms/util/Validators.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <limits>

namespace kq {
namespace {

// No number is long enough for its weights to reach this, so they never start again at 2.
constexpr int NoWeightLimit = std::numeric_limits<int>::max();

struct CepRange {
    const char* uf;
    int firstPrefix;
    int lastPrefix;
};

// Ranges of the first three digits, both ends included. A state may have several rows, as AM does,
// and DF and GO share one range, so a prefix alone does not determine the state.
constexpr CepRange CepRanges[] = {
    {"SP", 10, 199},  {"RJ", 200, 289}, {"ES", 290, 299}, {"MG", 300, 399}, {"BA", 400, 489}, {"SE", 490, 499},
    {"PE", 500, 569}, {"AL", 570, 579}, {"PB", 580, 589}, {"RN", 590, 599}, {"CE", 600, 639}, {"PI", 640, 649},
    {"MA", 650, 659}, {"PA", 660, 688}, {"AP", 689, 689}, {"AM", 690, 692}, {"RR", 693, 693}, {"AM", 694, 698},
    {"AC", 699, 699}, {"DF", 700, 769}, {"GO", 700, 769}, {"TO", 770, 779}, {"MT", 780, 788}, {"RO", 789, 789},
    {"MS", 790, 799}, {"PR", 800, 879}, {"SC", 880, 899}, {"RS", 900, 999},
};

bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

bool allEqual(QStringView text)
{
    // The text must not be empty, since front() needs a character; callers check the length first.
    return text.count(text.front()) == text.size();
}

/// Weights grow from 2, right to left, and start again after `highestWeight`.
QChar modulus11(const QString& digits, int highestWeight)
{
    qint64 sum = 0;
    int weight = 2;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // "123" gives 3*2 + 2*3 + 1*4 = 16, which leaves 5 and so the digit 6. The text must hold
        // digits only, because digitValue() is -1 for anything else.
        sum += digit->digitValue() * weight;
        weight = weight == highestWeight ? 2 : weight + 1;
    }
    const int rest = int(sum % 11);
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return QChar('0' + (rest < 2 ? 0 : 11 - rest));
}

/// One part of a date or time as a number. A part that is empty or not a number counts as 0, which no day or month
/// takes; one with too many digits lies outside every range.
int partOf(const QString& text)
{
    const QString part = text.trimmed();
    bool number = false;
    const int value = part.toInt(&number);
    if (number)
        return value;
    // Digits that overflow an int give -1 and other text gives 0. Without the difference, minutes
    // of 99999999999 would read as 0 and pass IsHoraValida.
    return !part.isEmpty() && std::ranges::all_of(part, isDigit) ? -1 : 0;
}

bool matchesWhole(const QRegularExpression& shape, const QString& text)
{
    return shape.match(text).hasMatch();
}

QRegularExpression wholeText(const QString& pattern)
{
    // The anchors cover the whole text, so not even a trailing line feed slips through, and the
    // option lets a dot match line feeds too.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString Validators::SomenteNumeros(const QString& Valor, bool isDecimal)
{
    QString kept;
    // Only ASCII digits are kept; QChar::isDigit would also accept those of other scripts.
    for (const QChar c : Valor)
        if (isDigit(c) || (isDecimal && (c == ',' || c == '.')))
            kept += c;
    return kept;
}

QChar Validators::KeySomenteNumeros(QChar Key, bool allowComma, bool allowEnter, bool allowCtrlW, bool allowTab,
                                    bool allowBackspace)
{
    // Ctrl+W arrives as character 23, W being the 23rd letter.
    const bool allowed = isDigit(Key) || (allowComma && Key == ',') || (allowEnter && Key == '\r') ||
                         (allowCtrlW && Key == QChar(23)) || (allowTab && Key == '\t') ||
                         (allowBackspace && Key == '\b');
    return allowed ? Key : QChar();
}

QString Validators::CalculaModulo11(const QString& Numero)
{
    return modulus11(SomenteNumeros(Numero), 9);
}

QString Validators::CalculaModulo10(const QString& Numero)
{
    const QString digits = SomenteNumeros(Numero);
    int sum = 0;
    int weight = 2;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const int product = digit->digitValue() * weight;
        // A product of two digits counts as the sum of both: 7*2 = 14 adds 5.
        sum += product % 10 + product / 10;
        // Alternates between 2 and 1.
        weight = 3 - weight;
    }
    // The outer remainder turns 10 into 0: "123" adds 6 + 2 + 2 = 10 and gives "0".
    return QString::number((10 - sum % 10) % 10);
}

bool Validators::CheckCNPJ_CPF(const QString& Numero)
{
    const QString digits = SomenteNumeros(Numero);
    const bool cnpj = digits.size() == 14;
    // At least two digits are needed for chopped(2) below.
    if (digits.size() < 2 || (cnpj && allEqual(digits)))
        return false;
    // Both check digits are rebuilt from the rest, the second one over the first. For a CPF of
    // eleven digits the weights run up to 10 and then 11, so the limit of 9 applies to a CNPJ
    // only.
    QString expected = digits.chopped(2);
    while (expected.size() < digits.size())
        expected += modulus11(expected, cnpj ? 9 : NoWeightLimit);
    return expected == digits;
}

bool Validators::CheckPIS(const QString& Numero)
{
    const QString digits = SomenteNumeros(Numero);
    // The length test comes first and keeps back() away from an empty text.
    return digits.size() == 11 && modulus11(digits.chopped(1), 9) == digits.back();
}

bool Validators::CepValido(const QString& Cep, const QString& UF)
{
    const QString digits = SomenteNumeros(Cep);
    const QString state = UpperCase(UF);
    // "01310-100" has the prefix 13, which lies in the SP range 10 to 199.
    const int prefix = digits.left(3).toInt();
    return digits.size() == 8 && std::ranges::any_of(CepRanges, [&](const CepRange& range) {
               return state == range.uf && prefix >= range.firstPrefix && prefix <= range.lastPrefix;
           });
}

bool Validators::CepValido(const QString& Cep, int CD_CIDADE)
{
    const QString digits = SomenteNumeros(Cep);
    // The code is compared without its mask, and the query runs only for eight digits.
    return digits.size() == 8 &&
           TSQLConnection::main()
               .query("SELECT 1 FROM CIDADE_CEP WHERE CD_CIDADE = ? AND CEP = ?", {CD_CIDADE, digits}, 1)
               .first();
}

bool Validators::isTelefoneValido(const QString& Telefone)
{
    const QString digits = SomenteNumeros(Telefone);
    // Refuses a number such as (11)0000-0000; the area code itself is not tested.
    return digits.size() == 10 && !allEqual(digits.mid(2));
}

bool Validators::isEmailValido(const QString& email)
{
    static const QString atom = R"([-!#$%&'*+0-9=?A-Z^_`a-z{|}~\x7F-\xFF]++)";
    static const QString quoted = R"("(?:\\.|[^"\\\r\x{100}-\x{10FFFF}])*+")";
    static const QString word = "(?:" + atom + '|' + quoted + ')';
    static const QString label = "[A-Za-z](?:-*+[A-Za-z0-9])*+";
    // Words joined by dots, an @, then at least two labels, each starting with a letter and not
    // ending in a hyphen. The possessive quantifiers (++ and *+) give nothing back, which limits
    // backtracking on long texts that fail.
    static const QRegularExpression address =
        wholeText(word + R"((?:\.)" + word + ")*@" + label + R"((?:\.)" + label + ")+");
    return email.isEmpty() || matchesWhole(address, email);
}

bool Validators::isNomeValido(const QString& Nome)
{
    static const QRegularExpression twoWords = wholeText("[A-Z]{2,} +[A-Z][A-Z ]*[A-Z]");
    // What someone types to get past the field: three letters with a doubled one, or a letter three times in a row.
    static const QRegularExpression filler = wholeText(R"((.)\1.|.(.)\2|.*(.)\3\3.*)");
    const QString name = TrimUpper(Nome);
    // Only the first word is tested as filler, so a later word may repeat letters.
    return matchesWhole(twoWords, name) && !matchesWhole(filler, name.section(' ', 0, 0));
}

bool Validators::IsDataValida(const QString& Value)
{
    const int year = partOf(Value.section('/', 2).section(' ', 0, 0));
    // The year needs its own limits because QDate also accepts negative years and years above
    // 9999.
    return year >= 1 && year <= 9999 &&
           QDate::isValid(year, partOf(Value.section('/', 1, 1)), partOf(Value.section('/', 0, 0)));
}

bool Validators::IsHoraValida(const QString& Value)
{
    const int hours = partOf(Value.section(':', 0, 0));
    const int minutes = partOf(Value.section(':', 1, 1));
    const int seconds = partOf(Value.section(':', 2, 2));
    const int milliseconds = partOf(Value.section(':', 3));
    // QTime ends at 23:59:59.999, so midnight written as 24:00 needs its own case.
    const bool endOfDay = hours == 24 && minutes == 0 && seconds == 0 && milliseconds == 0;
    return endOfDay || QTime::isValid(hours, minutes, seconds, milliseconds);
}

bool Validators::IsIPValido(const QString& IP)
{
    // Exactly four numbers: counting only the dots would let a fifth one through.
    static const QRegularExpression fourNumbers = wholeText(R"([0-9]{1,3}(?:\.[0-9]{1,3}){3})");
    // The shape is matched first, so each part has one to three digits and toInt() cannot
    // overflow; 256 is then refused here.
    return matchesWhole(fourNumbers, IP) &&
           std::ranges::all_of(IP.split('.'), [](const QString& number) { return number.toInt() <= 255; });
}

} // namespace kq
