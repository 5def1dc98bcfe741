#include "exports/bpa/BpaExport.h"

#include "exports/ExportRow.h"
#include "exports/bpa/Progress.h"
#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// Of S_PRD; the staging table has the same.
const QStringList CaptureColumns{
    "PRD_UID",       "PRD_CMP",          "PRD_CNSMED",        "PRD_CBO",       "PRD_FLH",        "PRD_SEQ",
    "PRD_PA",        "PRD_CNSPAC",       "PRD_NMPAC",         "PRD_DTNASC",    "PRD_SEXO",       "PRD_IBGE",
    "PRD_DTATEN",    "PRD_CID",          "PRD_IDADE",         "PRD_QT_P",      "PRD_CATEN",      "PRD_NAUT",
    "PRD_ORG",       "PRD_MVM",          "PRD_FLPA",          "PRD_FLCBO",     "PRD_FLCA",       "PRD_FLIDA",
    "PRD_FLQT",      "PRD_FLER",         "PRD_FLMUN",         "PRD_FLCID",     "PRD_RACA",       "PRD_ETNIA",
    "PRD_NAC",       "PRD_SERVICO",      "PRD_CLASSIFICACAO", "PRD_ADVQT",     "PRD_EQUIPE",     "PRD_CNPJ",
    "PRD_EQP_AREA",  "PRD_EQP_SEQ",      "PRD_LOGRAD_PCNTE",  "PRD_CEP_PCNTE", "PRD_END_PCNTE",  "PRD_COMPL_PCNTE",
    "PRD_NUM_PCNTE", "PRD_BAIRRO_PCNTE", "PRD_DDTEL_PCNTE",   "PRD_TEL_PCNTE", "PRD_EMAIL_PCNTE"};

QString captureLine(const Row& staged)
{
    ColumnValues line;
    for (const QString& column : CaptureColumns)
        line.append({column, column == u"PRD_QT_P" ? staged.integer(column) : staged.value(column)});
    return InsertStatement("S_PRD", line).text();
}

/// Stops at the first statement that fails: a database of another version would refuse every line, each with its box.
bool runWhole(const QStringList& statements, const TDatabaseParams& database, QProgressBar* bar)
{
    TFrmConecta& data = DataModule();
    const auto capture = data.createSQLConnection(database);
    return capture && data.executeAtomically([&] { return data.executeStatement(statements, capture.get(), 0, bar); },
                                             capture.get());
}

} // namespace

bool BpaExport::FatBpaExportaBpa(const QString& competencia, const TDatabaseParams& databaseParams,
                                 QProgressBar* ProgressBar)
{
    const auto staged = Statements::Rows(
        Format("SELECT %s FROM PA_FATURAMENTO_BPA WHERE PRD_CMP = CAST(? AS VARCHAR(1000))", CaptureColumns.join(", ")),
        {competencia});
    if (staged.empty())
        return false;

    QStringList statements{SqlWithValues("UPDATE S_CTR SET CTR_MVM = ?", {competencia}), "DELETE FROM S_PRD"};
    ForEachRow(staged, ProgressBar, [&](const Row& line) { statements << captureLine(line); });
    // Only the visits that the staging took: one that it left out, or that became ready since, stays ready, to be
    // sent by the month's next staging.
    return runWhole(statements, databaseParams, ProgressBar) &&
           Statements::ExecQuery("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'E'"
                                 " WHERE BPA_STATUS = 'S' AND BPA_NR_COMPETENCIA = ? AND COD_ID IN"
                                 " (SELECT COD_ID FROM PA_FATURAMENTO_BPA_ATENDIMENTO WHERE PRD_CMP = ?)",
                                 {competencia, competencia});
}

} // namespace kq
