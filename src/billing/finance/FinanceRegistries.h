#pragma once

#include "platform/core/DateTime.h"

namespace kq {

struct TFinInfoBanco {
    int CdBanco = 0;
    QString NomeBanco;
};

struct TFinInfoAgencia {
    TFinInfoBanco InfoBanco;
    QString NomeAgencia;
    QString Agencia;
    QString AgenciaDv;
};

struct TFinInfoConta {
    TFinInfoAgencia InfoAgencia;
    QString Conta;
    QString ContaDv;
    TDateTime DtAbertura;
    QString NomeCorrentista;
};

/// Banks and their accounts, the cash box, the people who answer for a bill, and the day on which finance began.
class FinanceRegistries {
public:
    /// The code is in the record also when the bank does not exist.
    static TFinInfoBanco GetFinInfoBanco(int CD_BANCO);
    static TFinInfoAgencia GetFinInfoAgencia(int CD_BANCO, const QString& NR_AGENCIA);
    static TFinInfoAgencia GetFinInfoAgencia(int ID_AGENCIA);
    /// CD_AGENCIA is the agency's key, not its number.
    static TFinInfoConta GetFinInfoConta(int CD_AGENCIA, const QString& NR_CONTA);
    static TFinInfoConta GetFinInfoConta(int ID_CONTA);

    // The cash box is kept as a bank with one agency and one account.
    static int GetCodAgenciaCaixa();
    static int GetCodContaCaixa();
    static bool AgenciaCaixaJaCadastrada() { return GetCodAgenciaCaixa() != 0; }
    static bool ContaCaixaJaCadastrada() { return GetCodContaCaixa() != 0; }
    /// True when the cash bank is *missing*; callers rely on it.
    static bool BancoCaixaJaCadastrado();

    static bool finExisteResponsavelFinanceiro(const QString& Cpf);
    /// Someone other than `id`.
    static bool finExisteResponsavelFinanceiro(const QString& Cpf, int id);
    static int finGetIdResponsavelFinanceiro(const QString& Cpf);

    /// The company's setting, which a window keeps once it has found one. Throws EConvertError when it is no date.
    /// The property's own name, an underscore and a capital, is reserved in C++: this getter and setter stand for it.
    TDateTime Get_DT_INICIO_FINANCEIRO();
    void Set_DT_INICIO_FINANCEIRO(TDateTime date) { F_DT_INICIO_FINANCEIRO = date; }

private:
    TDateTime F_DT_INICIO_FINANCEIRO;
};

} // namespace kq
