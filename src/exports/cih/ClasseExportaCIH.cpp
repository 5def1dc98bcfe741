#include "exports/cih/ClasseExportaCIH.h"

#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace kq {

QString TClasseExportaCIH::FormataTamanho(const QString& S, int n)
{
    return TiraAcentos(TrimUpper(S)).left(n >= 1 ? n : S.size());
}

QString TClasseExportaCIH::SomenteNumeros(const QString& S)
{
    return Validators::SomenteNumeros(S);
}

QString TClasseExportaCIH::TiraAcentos(const QString& S)
{
    return FoldAccents(S);
}

TextRule TClasseExportaCIH::Text(int width)
{
    return [width](const QString& value) { return FormataTamanho(value, width); };
}

TextRule TClasseExportaCIH::Digits(int width)
{
    return [width](const QString& value) { return SomenteNumeros(value).left(width); };
}

QString TClasseExportaCIH::RecordNumber(const QString& value)
{
    return QString::number(StrToIntDef(value, 0));
}

QString TClasseExportaCIHCliente::Sex(const QString& value)
{
    const QString sex = TrimUpper(value);
    return sex == u"MASCULINO" || sex == u"M" ? "M" : "F";
}

QString TClasseExportaCIHCliente::HouseNumber(const QString& value)
{
    return StrToIntDef(value, 0) == 0 ? "SN" : Digits(5)(value);
}

QString TClasseExportaCIHCliente::PostalCode(const QString& value)
{
    const QString digits = Digits(8)(value);
    return digits.toInt() == 0 ? "00000000" : digits;
}

TextRule TClasseExportaCIHInternacao::WithDigitOr(const QString& fallback)
{
    return [fallback](const QString& value) { return SomenteNumeros(value).isEmpty() ? fallback : value; };
}

} // namespace kq
