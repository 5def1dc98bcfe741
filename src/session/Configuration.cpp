/*
 * Offers configuration values and company data as static calls that forward to the data module.
 * Overloads with fewer codes fill in the rest with empty texts and pass through the fullest text
 * version. CompanyValue fixes the table and code of the company-wide keys, and the flag and
 * integer readers build on it.
 */
#include "session/Configuration.h"

#include "platform/core/Numbers.h"
#include "session/Uconecta.h"

namespace kq {

QString Configuration::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                               const QString& Codigo2, const QString& Codigo3)
{
    return DataModule().GloGetConfigSystemValue(Tabela, Campo, Codigo1, Codigo2, Codigo3);
}

QString Configuration::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1)
{
    // Goes through the text overload so that the codes left out stay empty: 7 becomes the codes
    // "7", "" and "".
    return GloGetConfigSystemValue(Tabela, Campo, QString::number(Codigo1));
}

QString Configuration::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2)
{
    return GloGetConfigSystemValue(Tabela, Campo, QString::number(Codigo1), QString::number(Codigo2));
}

QString Configuration::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2,
                                               int Codigo3)
{
    // No code is missing here, so the data module's integer overload can be called directly.
    return DataModule().GloGetConfigSystemValue(Tabela, Campo, Codigo1, Codigo2, Codigo3);
}

void Configuration::GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                            const QString& Valor)
{
    // The last text is the value and those before it are codes. After Campo, ("1", "2") stores 2
    // under code 1, while ("1", "2", "T") stores T under codes 1 and 2.
    GloSetConfigSystemValue(Tabela, Campo, Codigo1, {}, {}, Valor);
}

void Configuration::GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                            const QString& Codigo2, const QString& Valor)
{
    GloSetConfigSystemValue(Tabela, Campo, Codigo1, Codigo2, {}, Valor);
}

void Configuration::GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                            const QString& Codigo2, const QString& Codigo3, const QString& Valor)
{
    DataModule().GloSetConfigSystemValue(Tabela, Campo, Codigo1, Codigo2, Codigo3, Valor);
}

QString Configuration::CompanyValue(const QString& Campo)
{
    return GloGetConfigSystemValue("EMPRESA", Campo, "1");
}

int Configuration::CompanyInteger(const QString& Campo, int fallback)
{
    // A missing value is an empty text, which is no number and so gives the fallback.
    return StrToIntDef(CompanyValue(Campo), fallback);
}

TInfoEmpresa Configuration::GetEmpresaInfo()
{
    return DataModule().GetkqInfoEmpresa();
}

int Configuration::GetKQCODCLIENTE()
{
    // There is no WHERE, so this relies on EMPRESA holding a single company.
    return DataModule().ResultValue("SELECT KQ_CODCLIENTE FROM EMPRESA", ftInteger).toInt();
}

QString Configuration::GloGetVersaoSistema()
{
    return TKQUpdateExe::FormatVersion(TKQUpdateExe::VersionMyApplication());
}

} // namespace kq
