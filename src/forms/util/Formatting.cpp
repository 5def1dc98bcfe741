/*
 * Turns raw values into display masks, fixed-width fields and plain upper-case text. Masked
 * numbers are first reduced to their digits by Validators, which also decides whether CNPJ, CPF
 * and PIS numbers are shown at all. Export fields pass through a chain that cleans, pads, folds
 * accents and finally cuts. Apart from the city lookup, which queries the main database, the
 * results depend on the arguments alone.
 */
#include "forms/util/Formatting.h"

#include "components/KQNumeroExtenso.h"
#include "forms/util/Validators.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

#include <QTextDocumentFragment>

namespace kq {
namespace {

// The two tables are read in parallel: the letter at one position is replaced by the one at the
// same position below. The assertion catches a missing letter, not one out of order, so edit both
// together.
constexpr QStringView AccentedLetters = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŸàáâãäåçèéêëìíîïñòóôõöùúûüýÿ";
constexpr QStringView PlainLetters = u"AAAAAACEEEEIIIINOOOOOUUUUYYaaaaaaceeeeiiiinooooouuuuyy";
constexpr QStringView DroppedMarks = u"'^`~´";
static_assert(AccentedLetters.size() == PlainLetters.size());

/// Each 0 of the mask takes the next digit.
QString masked(QStringView mask, const QString& number)
{
    const QString digits = Validators::SomenteNumeros(number);
    if (digits.isEmpty())
        return {};
    QString text;
    qsizetype next = 0;
    // With the mask 00000-000, "123" gives "123", two blanks, the hyphen and three blanks, while
    // "123456789" fills the mask and leaves the 9 for the return below, giving "12345-6789".
    for (const QChar c : mask)
        text += c != '0' ? c : next < digits.size() ? digits[next++] : QChar(' ');
    return text + digits.mid(next);
}

} // namespace

QString FoldAccents(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (const qsizetype at = AccentedLetters.indexOf(c); at >= 0)
            plain += PlainLetters[at];
        else if (!DroppedMarks.contains(c))
            plain += c;
    }
    return plain;
}

QString Formatting::FormataCNPJ_CPF(const QString& Numero, bool OnlyFormat)
{
    if (!OnlyFormat && !Validators::CheckCNPJ_CPF(Numero))
        return {};
    // Eleven digits choose the CPF mask and any other count the CNPJ one, which matters with
    // `OnlyFormat`, when nothing has been checked.
    const bool cpf = Validators::SomenteNumeros(Numero).size() == 11;
    return cpf ? masked(u"000.000.000-00", Numero) : masked(u"00.000.000/0000-00", Numero);
}

QString Formatting::FormataPIS(const QString& Numero)
{
    return Validators::CheckPIS(Numero) ? masked(u"000.00000.00.0", Numero) : QString();
}

QString Formatting::FormataCep(const QString& Cep)
{
    return masked(u"00000-000", Cep);
}

QString Formatting::FormataTelefone(const QString& Numero)
{
    return masked(u"(00)0000-0000", Numero);
}

double Formatting::FormataValor(double Valor, int Casas)
{
    return RoundTo(Valor, Casas);
}

QString Formatting::FormataValorExtenso(double Valor)
{
    TKQNumeroExtenso amount;
    amount.SetValor(Valor);
    return amount.Texto();
}

QString Formatting::FormataNum(qint64 Numero, int Len)
{
    // Cutting keeps the left end: 12345 with length 3 gives "123". A negative length counts as 0
    // and gives "".
    return QString::number(Numero).rightJustified(std::max(Len, 0), '0', true);
}

QString Formatting::FormataNR_RECIBO(const QString& Value)
{
    // A text without digits falls back to 0 and comes out as ten zeros.
    return FormataNum(StrToIntDef(Validators::SomenteNumeros(Value), 0), 10);
}

QString Formatting::FormataNumeroCheque(int NR_CHEQUE)
{
    return FormataNum(NR_CHEQUE, 6);
}

QString Formatting::FormataNumeroCheque(const QString& NR_CHEQUE)
{
    return FormataNumeroCheque(StrToIntDef(NR_CHEQUE, 0));
}

double Formatting::StrToFloatDef(const QString& S, double Default)
{
    return TryStrToFloat(S).value_or(Default);
}

QString Formatting::ReplicateStr(QChar Chr, int Count)
{
    return QString(std::max(Count, 1), Chr);
}

QString Formatting::PreencheString(const QString& Valor, int Casas)
{
    return Valor.trimmed().rightJustified(Casas, '0');
}

QString Formatting::FormataTamanho(const QString& Texto, int Casas)
{
    // Folding comes before the cut because it can shorten the text: "D'Ávila" cut to 3 gives
    // "DAV", whereas cutting first would leave only "DA".
    const QString plain = TiraAcentos(Texto.trimmed());
    return Casas > 0 ? plain.left(Casas) : plain;
}

QString Formatting::AjustaString(const QString& Valor, int Tamanho, const QString& Preenchimento, bool EhNumero)
{
    const QString field = EhNumero ? Validators::SomenteNumeros(Valor) : TrimUpper(Valor);
    if (Tamanho <= 0)
        return field;
    // Padding never cuts and FormataTamanho never pads, so both are needed: for size 5 with a
    // filler, "12" becomes "00012" and "123456" becomes "12345".
    return FormataTamanho(IsBlank(Preenchimento) ? field : PreencheString(field, Tamanho), Tamanho);
}

QString Formatting::TiraAcentos(const QString& Palavra)
{
    // The ordinal marks go here and not in FoldAccents, whose other callers would otherwise lose
    // them too.
    return UpperCase(FoldAccents(Palavra).remove(u'ª').remove(u'º'));
}

QString Formatting::OnlyFirstUp(const QString& Texto)
{
    return IsBlank(Texto) ? QString() : AnsiUpperCase(Texto.left(1)) + Texto.mid(1).toLower();
}

QString Formatting::Fetch(QString& AInput, const QString& ADelim, bool ADelete, bool ACaseSensitive)
{
    // An empty delimiter counts as absent; a search would find it at 0, and a caller looping until
    // `AInput` is empty would never advance.
    const qsizetype at =
        ADelim.isEmpty() ? -1 : AInput.indexOf(ADelim, 0, ACaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // The head must be taken before `AInput` changes. "a;b;c" with ";" returns "a" and leaves
    // "b;c"; the last piece leaves "".
    const QString head = at < 0 ? AInput : AInput.left(at);
    if (ADelete)
        AInput = at < 0 ? QString() : AInput.mid(at + ADelim.size());
    return head;
}

QString Formatting::FetchCaseInsensitive(QString& AInput, const QString& ADelim, bool ADelete)
{
    return Fetch(AInput, ADelim, ADelete, false);
}

QStringList& Formatting::DecodeLineInStringList(const QString& BaseString, const QString& BreakString,
                                                QStringList& StringList)
{
    // Splitting at an empty text would cut between all characters, so the whole text is added as
    // one piece instead.
    return StringList << (BreakString.isEmpty() ? QStringList{BaseString} : BaseString.split(BreakString));
}

QString Formatting::Htm2Text(const QStringList& HtmlCode)
{
    // Qt leaves a placeholder character where a picture stood.
    return QTextDocumentFragment::fromHtml(HtmlCode.join('\n')).toPlainText().remove(QChar::ObjectReplacementCharacter);
}

QString Formatting::GetUFCidade(int CD_CIDADE)
{
    return TSQLConnection::main().query("SELECT UF FROM CEP WHERE COD = ?", {CD_CIDADE}, 1).first().text("UF");
}

} // namespace kq
