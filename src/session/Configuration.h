#pragma once

#include "session/SessionRecords.h"

namespace kq {

/// Configuration values and the company. Values are trimmed, and a missing one is "". Errors are thrown.
class Configuration {
public:
    static QString GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                           const QString& Codigo2 = {}, const QString& Codigo3 = {});
    // Missing codes are "" here, but "0" on the data module.
    static QString GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1);
    static QString GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2);
    static QString GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2,
                                           int Codigo3);

    static void GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                        const QString& Valor);
    static void GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                        const QString& Codigo2, const QString& Valor);
    static void GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                        const QString& Codigo2, const QString& Codigo3, const QString& Valor);

    // Company-wide values: the key (EMPRESA, Campo, "1").
    static QString CompanyValue(const QString& Campo);
    static bool CompanyFlag(const QString& Campo) { return CompanyValue(Campo) == u"T"; }
    static int CompanyInteger(const QString& Campo, int fallback = 0);

    /// The data module's cached record.
    static TInfoEmpresa GetEmpresaInfo();
    static int GetCodCidadeEmpresa() { return GetEmpresaInfo().CdCidade; }
    /// Read from the table at every call.
    static int GetKQCODCLIENTE();
    static int GloGetCodSetorAdministrativo() { return CompanyInteger("FL_CD_SETOR_ADM"); }
    static QString GloGetVersaoSistema();
};

} // namespace kq
