#include "exports/bpa/BpaExport.h"

#include "exports/ExportRow.h"
#include "exports/bpa/Progress.h"
#include "exports/bpa/ReadyVisits.h"
#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "session/Locks.h"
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

/// Only the visits that the lines sent were made of: one that their staging left out, or that became ready since,
/// stays ready, to be sent by the month's next staging.
bool markExported(const QString& month, const TakenVisits& taken)
{
    return Statements::Atomically([&] {
        // Found by their key: the index of the month would make the server read all its visits for each statement.
        for (const QString& visits : CodeConditions("COD_ID", taken))
            if (!Statements::ExecQuery(Format("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'E' WHERE %s"
                                              " AND BPA_STATUS || '' = 'S' AND BPA_NR_COMPETENCIA || '' = ?",
                                              visits),
                                       {month}))
                return false;
        return true;
    });
}

} // namespace

bool BpaExport::FatBpaExportaBpa(const QString& competencia, const TDatabaseParams& databaseParams,
                                 QProgressBar* ProgressBar)
{
    // The month's lines and the visits they were made of are read, sent and marked under one hold of the month's
    // lock and the capture database's: a staging of the month, or another export into that database, on another
    // workstation comes before all of it or after it. So what is marked exported is what was sent, and a second
    // workstation finds the visits marked, or sends the lines staged since, whole.
    bool nothingStaged = false;
    const bool exported = Locks::Holding({{BpaLines, competencia}, {"BPA.S_PRD", databaseParams.location()}}, [&] {
        const std::vector<Row> staged = Statements::Rows(
            Format("SELECT %s FROM %s WHERE PRD_CMP = CAST(? AS VARCHAR(1000))", CaptureColumns.join(", "), BpaLines),
            {competencia});
        if (staged.empty()) {
            nothingStaged = true;
            return false;
        }
        TakenVisits taken;
        for (const Row& visit :
             Statements::Rows(Format("SELECT COD_ID FROM %s WHERE PRD_CMP = CAST(? AS VARCHAR(1000))", BpaTakenVisits),
                              {competencia}))
            taken << visit.integer("COD_ID");

        QStringList statements{SqlWithValues("UPDATE S_CTR SET CTR_MVM = ?", {competencia}), "DELETE FROM S_PRD"};
        ForEachRow(staged, ProgressBar, [&](const Row& line) { statements << captureLine(line); });
        return Locks::StillHeld() && runWhole(statements, databaseParams, ProgressBar) &&
               markExported(competencia, taken);
    });
    if (nothingStaged)
        Dialogs::Warning(
            Format("O BPA de %s não possui produção gerada. Nada foi exportado para o BPA.", MonthText(competencia)));
    return exported;
}

} // namespace kq
