/*
 * Answers billing's questions about an attendance from one of two tables, chosen by its kind, and
 * writes back how far its billing has come. The insurer, patient and visit-sector lookups share
 * one row query, whose aliases give both tables the same column names. The two setters share the
 * test for a link to finance and differ in the table they lock and update. Nothing is kept between
 * calls, so each answer comes from a new query.
 */
#include "billing/bills/BilledAttendances.h"

#include "billing/bills/Bills.h"
#include "billing/bills/Lots.h"
#include "session/Locks.h"
#include "session/Statements.h"

namespace kq {
namespace {

// The match is exact and case-sensitive: "i", an empty text or any other kind is handled as a
// visit.
bool isAdmission(const QString& kind)
{
    return kind == u"I";
}

// Only the visit's query selects CD_SETOR, so an admission's sector cannot be read from this row.
Row attendanceRow(int attendance, const QString& kind)
{
    return Statements::FirstRow(isAdmission(kind)
                                    ? "SELECT CD_CONVENIO, CD_PACIENTE FROM INT_INTERNAMENTOS WHERE CD_INTERNAMENTO = ?"
                                    : "SELECT COD_CONV AS CD_CONVENIO, COD_PACIENTE AS CD_PACIENTE, CD_SETOR"
                                      " FROM LUSINDE_ENTIQUETAS WHERE COD_ID = ?",
                                {attendance});
}

// The join needs both a bill of this attendance and a link for that bill, so a missing bill and an
// unlinked one both give "F". The kind is part of the condition because admissions and visits are
// keyed in separate tables, where the same number can occur.
QString financeStatus(int attendance, const QString& kind)
{
    const bool unlinked =
        Statements::ResultIsEmpty("SELECT 1 FROM FAT_FATURAMENTO F JOIN FAT_REL_REC_FIN R ON R.CD_FATURA = F.ID"
                                  " WHERE F.CD_ATENDIMENTO = ? AND F.TP_ATENDIMENTO = ?",
                                  {attendance, kind});
    return unlinked ? "F" : "G";
}

} // namespace

// The status is read after the row's lock, so that two workstations setting it at once both write what they found,
// in turn, instead of the later one failing.

void BilledAttendances::SetaStatusAtendimento(int CD_ATENDIMENTO)
{
    Locks::Atomically(LockOwner::RowOf("LUSINDE_ENTIQUETAS", "COD_ID", CD_ATENDIMENTO), [&] {
        // One fee or one stock movement is enough to make the result non-empty. The key is bound
        // twice, once for each half of the union.
        const bool nothingToBill =
            Statements::ResultIsEmpty("SELECT 1 FROM PA_ATENDIMENTO_TAXA WHERE CD_ATENDIMENTO = ?"
                                      " UNION ALL SELECT 1 FROM ESTMOVIMENTOS WHERE CD_PRONTOATENDIMENTO = ?",
                                      {CD_ATENDIMENTO, CD_ATENDIMENTO});
        // "Z" takes precedence: the link to finance is looked up only when there is something to
        // bill.
        return Statements::ExecQuery("UPDATE LUSINDE_ENTIQUETAS SET IS_FATURADO = ? WHERE COD_ID = ?",
                                     {nothingToBill ? "Z" : financeStatus(CD_ATENDIMENTO, "P"), CD_ATENDIMENTO});
    });
}

void BilledAttendances::SetaStatusInternamento(int CD_INTERNAMENTO)
{
    Locks::Atomically(LockOwner::RowOf("INT_INTERNAMENTOS", "CD_INTERNAMENTO", CD_INTERNAMENTO), [&] {
        return Statements::ExecQuery("UPDATE INT_INTERNAMENTOS SET IS_FATURADO = ? WHERE CD_INTERNAMENTO = ?",
                                     {financeStatus(CD_INTERNAMENTO, "I"), CD_INTERNAMENTO});
    });
}

bool BilledAttendances::gloPossoAlterarAtendimento(int cdAtendimento, const QString& tpAtendimento)
{
    // Goes from attendance to bill to lot; a lot key below 1 counts as no lot.
    return Lots::fatGetCdLote(Bills::FatGetCodBoletimFaturamento(cdAtendimento, tpAtendimento)) < 1;
}

int BilledAttendances::FatGetCodConvenioAtendimento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO)
{
    return attendanceRow(CD_ATENDIMENTO, TP_ATENDIMENTO).integer("CD_CONVENIO");
}

int BilledAttendances::FatGetClienteAtendimento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO)
{
    return attendanceRow(CD_ATENDIMENTO, TP_ATENDIMENTO).integer("CD_PACIENTE");
}

int BilledAttendances::FatGetCodSetorAtendimento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO)
{
    // An admission's sector is in its movements.
    const Row row =
        isAdmission(TP_ATENDIMENTO)
            ? Statements::FirstRow("SELECT CD_SETOR FROM PP_INT_GET_DETALHES_INTERNACAO(?)", {CD_ATENDIMENTO})
            : attendanceRow(CD_ATENDIMENTO, TP_ATENDIMENTO);
    return row.integer("CD_SETOR");
}

QString BilledAttendances::FatGetEstControlByAtendimento(int cdAtendimento, const QString& tpAtendimento)
{
    // The server takes at most this many values in an IN list.
    constexpr int LongestList = 1500;
    const QString column = isAdmission(tpAtendimento) ? "INTERNACAO" : "CD_PRONTOATENDIMENTO";
    const QString movements = "FROM ESTMOVIMENTOS WHERE " + column + " = ";
    QStringList keys;
    for (const Row& row : Statements::Rows("SELECT CONTROL " + movements + '?', {cdAtendimento}))
        keys << QString::number(row.integer("CONTROL"));
    // Exactly 1,500 keys are still listed; 1,501 give the subquery. The attendance is written into
    // it as a number, because the caller receives bare text without bound values. The subquery
    // finds its movements when it runs, whereas a list keeps those read here.
    if (keys.size() > LongestList) // a missing key stands as 0 in the list, and so in the query
        return "(SELECT COALESCE(CONTROL, 0) " + movements + QString::number(cdAtendimento) + ')';
    // Empty parentheses after IN would be a syntax error, hence the 0.
    return keys.isEmpty() ? "(0)" : '(' + keys.join(',') + ')';
}

} // namespace kq
