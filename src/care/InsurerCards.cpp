/*
 * Checks card numbers by their check digits and reads the membership numbers stored for clients.
 * The first digit of a SUS card selects its test: a weighted sum, or a rebuild from the first
 * eleven digits. Reading a stored number does not check it.
 */
#include "care/InsurerCards.h"

#include "billing/insurers/Insurers.h"
#include "forms/util/Validators.h"
#include "session/Statements.h"

namespace kq {
namespace {

constexpr int CnsLength = 15;

/// Weights 15, 14, 13... from the left.
int weightedSum(QStringView digits)
{
    // Takes at most 15 digits; beyond that the weights would reach zero and turn negative.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * (CnsLength - i);
    return sum;
}

/// The definitive card that belongs to eleven leading digits.
QString definitiveCard(const QString& base)
{
    // The last digit brings the weighted sum to a multiple of 11. "10000000000" sums to 15, so the
    // digit is 7 and the card ends in "0007". "10000001000" sums to 23 and would need 10, which is
    // no digit; the 1 in "001" has weight 2 and raises the sum to 25, so the last digit is 8 and
    // the total 33.
    const int sum = weightedSum(base);
    const int digit = (11 - sum % 11) % 11;
    return digit == 10 ? base + "001" + QString::number(11 - (sum + 2) % 11) : base + "000" + QString::number(digit);
}

Row membership(int insurer, int client)
{
    return Statements::FirstRow("SELECT MATRICULA FROM INT_CONVENIOS_CLIENTE WHERE CD_CONVENIO = ? AND CD_CLIENTE = ?",
                                {insurer, client});
}

} // namespace

bool InsurerCards::CheckCartaoSUS(const QString& Numero)
{
    QString digits = Validators::SomenteNumeros(Numero);
    // A sixteenth digit is dropped without being checked.
    if (digits.size() == CnsLength + 1)
        digits.chop(1);
    if (digits.size() != CnsLength)
        return false;
    // From 7 up, the sum alone decides: "700000000000005" gives 110 and passes. Any other card
    // must equal its rebuilt form, so its filler has to be right as well as its sum.
    const bool provisional = digits.front() >= u'7';
    return provisional ? weightedSum(digits) % 11 == 0 : digits == definitiveCard(digits.left(11));
}

bool InsurerCards::CheckCartaoUNIMED(const QString& Numero)
{
    const QString digits = Validators::SomenteNumeros(Numero);
    return digits.size() == 16 && Validators::CalculaModulo11(digits.left(15)) == digits.right(1);
}

bool InsurerCards::MatriculaConvenioValida(int CD_CONVENIO, const QString& CD_MATRICULA)
{
    // For an insurer of any other type every text is valid, even an empty one.
    return Insurers::GetConvenioInfo(CD_CONVENIO).TipoConvenio != TTipoConvenio::Sus || CheckCartaoSUS(CD_MATRICULA);
}

QString InsurerCards::getMatriculaConvenio(int cdConvenio, int cdCliente)
{
    return membership(cdConvenio, cdCliente).text("MATRICULA");
}

QString InsurerCards::getCartaoSus(int cdCliente)
{
    // The insurer is fixed here by its code, 1, whereas MatriculaConvenioValida goes by the
    // insurer's type. The cut counts characters of the stored text, not digits.
    return getMatriculaConvenio(1, cdCliente).left(CnsLength);
}

bool InsurerCards::FatConvenioComMatricula(int CD_CONVENIO, int CD_CLIENTE)
{
    // Tests for null, not for blank text.
    return !membership(CD_CONVENIO, CD_CLIENTE).isNull("MATRICULA");
}

} // namespace kq
