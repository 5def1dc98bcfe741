/*
 * Reads and writes configuration values addressed by a table, a field and up to three codes, and
 * builds the company record partly from them. The integer overload turns its codes into text and
 * hands on to the string one, so both end in TConfigSystem on the main connection. The company
 * record is kept in FkqInfoEmpresa, and a filled Fornecedor marks it as read.
 */
#include "session/Uconecta.h"

#include "components/ConfigSystem.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/Transaction.h"
#include "session/CompanyRow.h"
#include "session/Locks.h"

namespace kq {

QString TFrmConecta::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                             const QString& Codigo2, const QString& Codigo3)
{
    return TConfigSystem(*SQLCnPrincipal, Tabela, Campo, Codigo1, Codigo2, Codigo3).GetValor().trimmed();
}

QString TFrmConecta::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2,
                                             int Codigo3)
{
    return GloGetConfigSystemValue(Tabela, Campo, QString::number(Codigo1), QString::number(Codigo2),
                                   QString::number(Codigo3));
}

void TFrmConecta::GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                          const QString& Codigo2, const QString& Codigo3, const QString& Valor)
{
    // Two workstations writing one key at once would make the later one fail; after the lock, the last one wins.
    UnitOfWork unit(*SQLCnPrincipal);
    // All five parts go into the lock's name and empty codes keep their separator: "EMPRESA", "X"
    // and code "1" give "EMPRESA|X|1||".
    Locks::Take({"CONFIG_SISTEMA", QStringList{Tabela, Campo, Codigo1, Codigo2, Codigo3}.join('|')});
    TConfigSystem(*SQLCnPrincipal, Tabela, Campo, Codigo1, Codigo2, Codigo3).SetValor(Valor.trimmed());
    unit.commit();
}

bool TFrmConecta::EstEnableBarCode()
{
    // The quoted "1" selects the string overload, so the other two codes are "" and not "0". Any
    // value but "T", a missing one included, means false.
    return GloGetConfigSystemValue("EMPRESA", "FL_ESTOQUE_ENABLE_BARCODE", "1") == "T";
}

bool TFrmConecta::EstEnableBarCodeMisto()
{
    return GloGetConfigSystemValue("EMPRESA", "FL_ESTOQUE_BARCODE_MISTO", "1") == "T";
}

TInfoEmpresa TFrmConecta::GetkqInfoEmpresa()
{
    if (!IsBlank(FkqInfoEmpresa.Fornecedor))
        return FkqInfoEmpresa;

    TInfoEmpresa company = ReadCompanyRow(*SQLCnPrincipal);
    company.CnesHospital = GloGetConfigSystemValue("EMPRESA", "FL_CNES_HOSPITAL", "1");
    company.MedicoHospital = StrToIntDef(GloGetConfigSystemValue("EMPRESA", "FL_MEDICO_HOSPITAL", "1"), 0);
    company.EnableBarCode = EstEnableBarCode();
    company.EnableBarCodeMisto = EstEnableBarCodeMisto();
    // Sorting downwards puts the latest value first; an empty table gives "".
    company.CompetenciaSigtap =
        ResultValue("SELECT FIRST 1 DT_COMPETENCIA FROM SUN_TB_PROCEDIMENTO ORDER BY 1 DESC", ftString).toString();
    // Stored only after every read has succeeded, so an exception leaves the cache as it was.
    return FkqInfoEmpresa = company;
}

} // namespace kq
