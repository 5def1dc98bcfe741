/*
 * Looks up banks, agencies, accounts and the people who answer for bills, and reads the day on
 * which finance began. Records nest: an account builds its agency, which builds its bank, so an
 * account asked for by its key takes five queries. The overloads that take only a key find the
 * parent code and number first, then hand over to the two-argument form. Only the start date is
 * kept between calls.
 */
#include "billing/finance/FinanceRegistries.h"

#include "session/Configuration.h"
#include "session/Statements.h"

namespace kq {
namespace {

/// The cash box's bank code, and the key of its agency.
constexpr int CashBox = 9999;

Row responsibleWith(const QString& cpf)
{
    // The cast gives the parameter a width of its own instead of leaving it to the column's.
    return Statements::FirstRow("SELECT ID FROM FIN_RESPONSAVEL_FINANCEIRO WHERE CPF = CAST(? AS VARCHAR(1000))",
                                {cpf});
}

} // namespace

TFinInfoBanco FinanceRegistries::GetFinInfoBanco(int CD_BANCO)
{
    const Row row = Statements::FirstRow("SELECT NM_BANCO FROM GLO_BANCO WHERE CD_BANCO = ?", {CD_BANCO});
    return {CD_BANCO, row.text("NM_BANCO")};
}

TFinInfoAgencia FinanceRegistries::GetFinInfoAgencia(int CD_BANCO, const QString& NR_AGENCIA)
{
    const Row row = Statements::FirstRow(
        "SELECT * FROM FIN_BANCO_AGENCIA WHERE CD_BANCO = ? AND AGENCIA = CAST(? AS VARCHAR(1000))",
        {CD_BANCO, NR_AGENCIA});
    // Checked before the bank is looked up, so a missing agency leaves bank code 0 as well, not
    // CD_BANCO.
    if (!row)
        return {};
    return {GetFinInfoBanco(CD_BANCO), row.text("NM_AGENCIA"), row.text("AGENCIA"), row.text("AGENCIA_DV")};
}

TFinInfoAgencia FinanceRegistries::GetFinInfoAgencia(int ID_AGENCIA)
{
    const Row row = Statements::FirstRow("SELECT CD_BANCO, AGENCIA FROM FIN_BANCO_AGENCIA WHERE ID = ?", {ID_AGENCIA});
    return GetFinInfoAgencia(row.integer("CD_BANCO"), row.text("AGENCIA"));
}

TFinInfoConta FinanceRegistries::GetFinInfoConta(int CD_AGENCIA, const QString& NR_CONTA)
{
    const Row row =
        Statements::FirstRow("SELECT * FROM FIN_BANCO_CONTA WHERE CD_AGENCIA = ? AND CONTA = CAST(? AS VARCHAR(1000))",
                             {CD_AGENCIA, NR_CONTA});
    if (!row)
        return {};
    // CD_AGENCIA is a key, so this picks the one-argument overload.
    return {GetFinInfoAgencia(CD_AGENCIA), row.text("CONTA"), row.text("CONTA_DV"), row.dateTime("DT_ABERTURA"),
            row.text("NM_CORRENTISTA")};
}

TFinInfoConta FinanceRegistries::GetFinInfoConta(int ID_CONTA)
{
    const Row row = Statements::FirstRow("SELECT CD_AGENCIA, CONTA FROM FIN_BANCO_CONTA WHERE ID = ?", {ID_CONTA});
    return GetFinInfoConta(row.integer("CD_AGENCIA"), row.text("CONTA"));
}

int FinanceRegistries::GetCodAgenciaCaixa()
{
    return Statements::FirstRow("SELECT ID FROM FIN_BANCO_AGENCIA WHERE CD_BANCO = ?", {CashBox}).integer("ID");
}

int FinanceRegistries::GetCodContaCaixa()
{
    // Compares the agency's key with 9999 without asking GetCodAgenciaCaixa, so the account is
    // found only when it hangs on an agency whose ID is 9999.
    return Statements::FirstRow("SELECT ID FROM FIN_BANCO_CONTA WHERE CD_AGENCIA = ?", {CashBox}).integer("ID");
}

bool FinanceRegistries::BancoCaixaJaCadastrado()
{
    return Statements::ResultIsEmpty("SELECT 1 FROM GLO_BANCO WHERE CD_BANCO = ?", {CashBox});
}

bool FinanceRegistries::finExisteResponsavelFinanceiro(const QString& Cpf)
{
    return bool(responsibleWith(Cpf));
}

bool FinanceRegistries::finExisteResponsavelFinanceiro(const QString& Cpf, int id)
{
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM FIN_RESPONSAVEL_FINANCEIRO WHERE CPF = CAST(? AS VARCHAR(1000)) AND ID <> ?", {Cpf, id});
}

int FinanceRegistries::finGetIdResponsavelFinanceiro(const QString& Cpf)
{
    // 0 when nobody has this CPF.
    return responsibleWith(Cpf).integer("ID");
}

TDateTime FinanceRegistries::Get_DT_INICIO_FINANCEIRO()
{
    // An empty setting is not remembered, so it is read again at the next call. Setting an empty
    // date likewise brings the configuration back into use.
    if (F_DT_INICIO_FINANCEIRO.isEmpty()) {
        const QString setting = Configuration::CompanyValue("FL_DT_INICIO_FINANCEIRO");
        if (!setting.isEmpty())
            F_DT_INICIO_FINANCEIRO = StrToDate(setting);
    }
    return F_DT_INICIO_FINANCEIRO;
}

} // namespace kq
