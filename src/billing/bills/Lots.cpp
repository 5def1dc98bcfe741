/*
 * Finds lots by number or by key and works out which number an insurer used last; nothing here
 * writes. A number is looked up within one insurer, while a key is enough by itself. The last
 * number comes either from the insurer's own row, through FatGetSequenciaLote, or from the lots
 * themselves, with one search for each form of number. The forms are told apart by their slashes.
 */
#include "billing/bills/Lots.h"

#include "billing/insurers/ConvenioInfo.h"
#include "session/Statements.h"

namespace kq {
namespace {

// The cast gives the parameter a length of its own instead of that of NR_LOTE, so a text too long
// for the column finds nothing rather than raising an error.
Row lotNumbered(int insurer, const QString& number)
{
    return Statements::FirstRow("SELECT ID, STATUS, DT_FECHAMENTO FROM FAT_FECHAMENTO_LOTE"
                                " WHERE CD_CONVENIO = ? AND NR_LOTE = CAST(? AS VARCHAR(1000))",
                                {insurer, number});
}

/// Of the numbers that match the first pattern and not the second. One that spells no date counts as the oldest.
QString latestDated(int insurer, const QString& like, const QString& unlike, const QString& missingDay)
{
    const std::vector<Row> lots = Statements::Rows(
        "SELECT NR_LOTE FROM FAT_FECHAMENTO_LOTE WHERE CD_CONVENIO = ? AND NR_LOTE LIKE ? AND NR_LOTE NOT LIKE ?",
        {insurer, like, unlike});
    const auto numberOf = [](const Row& lot) { return lot.text("NR_LOTE").trimmed(); };
    // Compared as dates because text order would put "12/2023" after "01/2024". A month needs a
    // day to be a date: "03/2024" with "01/" in front is read as 01/03/2024.
    const auto dateOf = [&](const Row& lot) { return TryStrToDate(missingDay + numberOf(lot)); };
    return lots.empty() ? QString() : numberOf(std::ranges::max(lots, {}, dateOf));
}

} // namespace

bool Lots::FatExisteLote(const QString& NR_LOTE, int CD_CONVENIO)
{
    return bool(lotNumbered(CD_CONVENIO, NR_LOTE));
}

bool Lots::FatExisteLote(const QString& nrLote, int cdConvenio, int cdLote)
{
    // The lot's own row is excluded, so keeping its number is no clash.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM FAT_FECHAMENTO_LOTE WHERE CD_CONVENIO = ? AND NR_LOTE = CAST(? AS VARCHAR(1000)) AND ID <> ?",
        {cdConvenio, nrLote, cdLote});
}

bool Lots::FatLoteEmAberto(const QString& NR_LOTE, int CD_CONVENIO)
{
    const Row lot = lotNumbered(CD_CONVENIO, NR_LOTE);
    // Both conditions count: a lot whose STATUS is set again still fails while DT_FECHAMENTO holds
    // a date.
    return lot.flag("STATUS") && lot.isNull("DT_FECHAMENTO");
}

int Lots::FatGetCD_LOTE(int CD_CONVENIO, const QString& NR_LOTE)
{
    return lotNumbered(CD_CONVENIO, NR_LOTE).integer("ID");
}

QString Lots::FatGetNR_LOTE(int CD_CONVENIO, int CD_LOTE)
{
    // The insurer must match too, so the key of another insurer's lot finds no row here, though
    // fatGetNrLote would find it.
    return Statements::FirstRow("SELECT NR_LOTE FROM FAT_FECHAMENTO_LOTE WHERE ID = ? AND CD_CONVENIO = ?",
                                {CD_LOTE, CD_CONVENIO})
        .text("NR_LOTE");
}

QString Lots::fatGetNrLote(int cdLote)
{
    return Statements::FirstRow("SELECT NR_LOTE FROM FAT_FECHAMENTO_LOTE WHERE ID = ?", {cdLote}).text("NR_LOTE");
}

int Lots::fatGetCdLote(int cdFatura)
{
    return Statements::FirstRow("SELECT CD_FECHAMENTO_LOTE FROM FAT_FATURAMENTO WHERE ID = ?", {cdFatura})
        .integer("CD_FECHAMENTO_LOTE");
}

// With links to 40, 52 and 60, and no document under 40, the answer is 52.
int Lots::fatGetControlByLote(int cdLote)
{
    // The one that collects. Links may outlive their header, and the earlier version could leave a header without its
    // document: neither may hide the transaction of a later hand-over.
    return Statements::FirstRow("SELECT MIN(R.CD_FIN_CONTROL + 0) AS CD_FIN_CONTROL FROM FAT_REL_REC_FIN R"
                                " WHERE R.CD_LOTE = ? AND EXISTS (SELECT 1 FROM FIN_RECEBIMENTO D"
                                " WHERE D.CD_FIN_CONTROL = R.CD_FIN_CONTROL)",
                                {cdLote})
        .integer("CD_FIN_CONTROL");
}

QString Lots::FatGetSequenciaLote(int CD_CONVENIO)
{
    return Statements::FirstRow("SELECT NR_SEQUENCIA_LOTE FROM CONVENIOS WHERE COD = ?", {CD_CONVENIO})
        .text("NR_SEQUENCIA_LOTE")
        .trimmed();
}

QString Lots::FatGetLotesConvenio(int CD_CONVENIO)
{
    QString lines;
    for (const Row& lot : Statements::Rows(
             "SELECT NR_LOTE FROM FAT_FECHAMENTO_LOTE WHERE CD_CONVENIO = ? ORDER BY NR_LOTE DESC", {CD_CONVENIO}))
        lines += lot.text("NR_LOTE") + "\r\n";
    return lines;
}

QString Lots::fatGetUltimoLoteSequencial(int CD_CONVENIO)
{
    // MAX compares text, which agrees with the numeric order because the numbers are padded to
    // nine digits: "000000010" is above "000000009", while a bare "9" would be above "10".
    return Statements::FirstRow("SELECT MAX(NR_LOTE) AS ULTIMO FROM FAT_FECHAMENTO_LOTE"
                                " WHERE CD_CONVENIO = ? AND NR_LOTE NOT LIKE '%/%'",
                                {CD_CONVENIO})
        .text("ULTIMO")
        .trimmed();
}

QString Lots::fatGetUltimoLoteMesAno(int CD_CONVENIO)
{
    // The first pattern also matches two slashes, so the second one has to drop the numbers that
    // hold a day.
    return latestDated(CD_CONVENIO, "%/%", "%/%/%", "01/");
}

QString Lots::fatGetUltimoLoteDiaMesAno(int CD_CONVENIO)
{
    return latestDated(CD_CONVENIO, "%/%/%", "", "");
}

bool Lots::fatConvenioAgrupadoFinanceiro(int tpConvenio)
{
    // Decided by exclusion: a TP_CONVENIO added later is grouped unless it is named here.
    return tpConvenio != KQConstTP_SUS && tpConvenio != KQConstTP_PARTICULAR_PF &&
           tpConvenio != KQConstTP_PARTICULAR_PJ;
}

} // namespace kq
