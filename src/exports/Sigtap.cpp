/*
 * Answers questions about the imported procedure table with one query each, mostly by procedure
 * and month. relationOf() serves the lookups in the relation tables, and the callers use either
 * the existence of its row or one column of it. Only the latest month is kept between calls, in
 * the object itself.
 */
#include "exports/Sigtap.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "session/Catalogue.h"
#include "session/Configuration.h"
#include "session/Statements.h"

namespace kq {
namespace {

Row relationOf(const QString& table, const QString& procedure, const QString& month, const QString& more = {})
{
    // `more` lands after the last condition, so it can add both further conditions and an ORDER
    // BY.
    return Statements::FirstRow(Format("SELECT * FROM %s WHERE CO_PROCEDIMENTO = CAST(? AS VARCHAR(1000))"
                                       " AND DT_COMPETENCIA = CAST(? AS VARCHAR(1000)) %s",
                                       table, more),
                                {procedure, month});
}

} // namespace

QString Sigtap::GloGetCompetenciaSIGTAP()
{
    // Months written yyyymm sort as text in order of time: "202401" comes after "202312", so the
    // first in descending order is the latest.
    return Statements::ResultValue("SELECT FIRST 1 DT_COMPETENCIA FROM SUN_TB_PROCEDIMENTO ORDER BY 1 DESC", ftString)
        .toString();
}

QString Sigtap::GetFatCompetenciaSigtap()
{
    // A blank answer is not remembered: while nothing is imported, each call asks the database
    // again.
    if (IsBlank(FFatCompetenciaSigtap))
        FFatCompetenciaSigtap = GloGetCompetenciaSIGTAP();
    return FFatCompetenciaSigtap;
}

bool Sigtap::gloCompetenciaImportadaSigtap(const QString& competencia)
{
    return !Statements::ResultIsEmpty(
        "SELECT FIRST 1 1 FROM SUN_TB_PROCEDIMENTO WHERE DT_COMPETENCIA = CAST(? AS VARCHAR(1000))", {competencia});
}

QStringList Sigtap::getDeleteContentTableSIGTAP()
{
    QStringList tables, statements;
    Catalogue::GetTableNames(tables);
    // Not LIKE 'SUN_%', where "_" is any character and a table SUNX of the hospital's would be emptied too.
    for (const QString& table : tables)
        if (TrimUpper(table).startsWith("SUN_"))
            statements << Format("DELETE FROM %s;", UpperCase(SqlIdentifier(table)));
    return statements;
}

bool Sigtap::FatBpaExisteCBOProcedimento(const QString& CD_PROCEDIMENTO, const QString& competencia)
{
    return bool(relationOf("SUN_RL_PROCEDIMENTO_OCUPACAO", CD_PROCEDIMENTO, competencia));
}

bool Sigtap::FatBpaExisteCidProcedimento(const QString& CD_PROCEDIMENTO, const QString& competencia)
{
    return bool(relationOf("SUN_RL_PROCEDIMENTO_CID", CD_PROCEDIMENTO, competencia));
}

QString Sigtap::fatBpaGetCodigoRegistroProc(const QString& codigoProcedimento, const QString& competencia)
{
    // A procedure registered under both codes answers "01", which sorts first; other codes are
    // ignored.
    return relationOf("SUN_RL_PROCEDIMENTO_REGISTRO", codigoProcedimento, competencia,
                      "AND CO_REGISTRO IN ('01', '02') ORDER BY CO_REGISTRO")
        .text("CO_REGISTRO");
}

QString Sigtap::GetCNESHospital()
{
    return Configuration::CompanyValue("FL_CNES_HOSPITAL");
}

} // namespace kq
