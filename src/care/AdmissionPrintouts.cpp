/*
 * Keeps the lists of printouts that follow an admission as delimited text in configuration values.
 * The hospital's own list is one comma-separated value, which is only read here. A specialty or an
 * admission type has two semicolon-separated values under its code, numbers and copies, paired by
 * position alone. Getters go through parseList and setters through listText, so the two must agree
 * on the separator.
 */
#include "care/AdmissionPrintouts.h"

#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/Transaction.h"
#include "session/Configuration.h"

namespace kq {
namespace {

constexpr auto NumbersKey = "REL_IMP_INTERNACAO_NUM";
constexpr auto CopiesKey = "REL_IMP_INTERNACAO_COP";

qint64 numberIn(const QString& piece)
{
    // Non-digits are dropped first, so "12a" gives 12 and "-5" gives 5. That leaves -1 free to
    // mean failure: no digits, or a number too large for 64 bits.
    const qint64 number = StrToInt64Def(Validators::SomenteNumeros(piece), -1);
    if (number < 0)
        throw EConvertError(Format("'%s' não é um número inteiro válido", piece.trimmed()));
    return number;
}

/// After an empty piece, all that is left counts as one number: "1,,2,3" gives 1 and 23.
TKQIntList parseList(QString text, const QString& separator)
{
    TKQIntList list;
    // The first Fetch only looks; the second also removes the piece, which moves the loop on.
    while (!IsBlank(Formatting::Fetch(text, separator, false)))
        list.Add(numberIn(Formatting::Fetch(text, separator)));
    if (!IsBlank(text))
        list.Add(numberIn(text));
    return list;
}

// Ends each number with a separator: 3 and 7 give "3;7;". parseList adds nothing after the last
// one, and an empty list reads back as empty.
QString listText(const TKQIntList& list)
{
    QString text;
    for (const qint64 value : list)
        text += QString::number(value) + ';';
    return text;
}

TRelImpressosInternacao readLists(const QString& table, int code)
{
    return {parseList(Configuration::GloGetConfigSystemValue(table, NumbersKey, code), ";"),
            parseList(Configuration::GloGetConfigSystemValue(table, CopiesKey, code), ";")};
}

void writeLists(const QString& table, int code, const TRelImpressosInternacao& lists)
{
    // Commit comes only after both writes, so that new numbers are not stored beside old copies.
    UnitOfWork both(TSQLConnection::main());
    Configuration::GloSetConfigSystemValue(table, NumbersKey, QString::number(code), listText(lists.Numeros));
    Configuration::GloSetConfigSystemValue(table, CopiesKey, QString::number(code), listText(lists.Copias));
    both.commit();
}

} // namespace

TKQIntList AdmissionPrintouts::GetRelsPosInternacao()
{
    return parseList(Configuration::CompanyValue("FL_REL_POS_INTERNACAO"), ",");
}

TRelImpressosInternacao AdmissionPrintouts::GetRelsPosInternacaoByEspecialidade(int CodEspecialidade)
{
    return readLists("ESPECIALIDADES", CodEspecialidade);
}

TRelImpressosInternacao AdmissionPrintouts::GetRelsPosInternacaoByTPInternamento(int CD_TP_INTERNAMENTO)
{
    return readLists("INT_TIPO_INTERNAMENTO", CD_TP_INTERNAMENTO);
}

void AdmissionPrintouts::SetRelsPosInternacaoByEspecialidade(int CodEspecialidade,
                                                             const TRelImpressosInternacao& RelImpressosInternacao)
{
    writeLists("ESPECIALIDADES", CodEspecialidade, RelImpressosInternacao);
}

void AdmissionPrintouts::SetRelsPosInternacaoByTPInternamento(int CD_TP_INTERNAMENTO,
                                                              const TRelImpressosInternacao& RelImpressosInternacao)
{
    writeLists("INT_TIPO_INTERNAMENTO", CD_TP_INTERNAMENTO, RelImpressosInternacao);
}

} // namespace kq
