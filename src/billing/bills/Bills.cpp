/*
 * Creates, finds, confirms and deletes bills and their items with single statements on two tables.
 * A bill and its items are handled by separate calls, and nothing here joins them in a
 * transaction. Counting and deleting items share one condition, so for the same arguments the
 * count covers the rows that a deletion would remove.
 */
#include "billing/bills/Bills.h"

#include "session/Statements.h"

namespace kq {
namespace {

// The parameter is compared with both the empty text and the row's flag: '' matches on every row,
// 'F' only where REG_CONFIRMADO is 'F'. The leading space matters, since the text is appended
// directly to the verb.
constexpr auto ItemsOfBill =
    " FROM FAT_FATURAMENTO_ITENS WHERE CD_FATURAMENTO = ? AND CAST(? AS VARCHAR(1000)) IN ('', REG_CONFIRMADO)";

// Ignoring a bill and taking it back differ only in the kind written, "I" or "A"; REG_CONFIRMADO
// is 'T' after either.
void confirmAs(int bill, const QString& closingKind)
{
    Statements::ExecQuery("UPDATE FAT_FATURAMENTO SET TP_FECHAMENTO = ?, REG_CONFIRMADO = 'T' WHERE ID = ?",
                          {closingKind, bill});
}

Row billRow(int bill)
{
    return Statements::FirstRow("SELECT TP_ATENDIMENTO, REG_CONFIRMADO FROM FAT_FATURAMENTO WHERE ID = ?", {bill});
}

} // namespace

bool Bills::FatNovoBoletim(int CD_ATENDIMENTO, int CD_CONVENIO, const QString& DT_COMPETENCIA,
                           const QString& TP_ATENDIMENTO, TDateTime DT_FATURA)
{
    const int key = GeraProximoRegistro("FAT_FATURAMENTO", "ID");
    if (key == 0)
        return false;
    // The trip through text drops the fraction of a second.
    const TDateTime toTheSecond = StrToDateTime(DateTimeToStr(DT_FATURA));
    return Statements::ExecQuery(
        "INSERT INTO FAT_FATURAMENTO (ID, CD_ATENDIMENTO, TP_ATENDIMENTO, CD_CONVENIO, COMPETENCIA, DT_FATURA,"
        " REG_CONFIRMADO) VALUES (?, ?, ?, ?, ?, ?, 'F')",
        {key, CD_ATENDIMENTO, TP_ATENDIMENTO, CD_CONVENIO, DT_COMPETENCIA, toTheSecond});
}

int Bills::FatGetCodBoletimFaturamento(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO)
{
    return Statements::FirstRow("SELECT ID FROM FAT_FATURAMENTO"
                                " WHERE CD_ATENDIMENTO = ? AND TP_ATENDIMENTO = CAST(? AS VARCHAR(1000))",
                                {CD_ATENDIMENTO, TP_ATENDIMENTO})
        .integer("ID");
}

TFatContaInfo Bills::fatGetContaInfo(int cdConta)
{
    return {billRow(cdConta).text("TP_ATENDIMENTO")};
}

bool Bills::FatMovimentoConfirmado(int CD_MOVIMENTO)
{
    return billRow(CD_MOVIMENTO).flag("REG_CONFIRMADO");
}

void Bills::FatIgnoraBoletim(int CD_FATURA)
{
    confirmAs(CD_FATURA, "I");
}

void Bills::FatVoltaBoletimIgnorado(int CD_FATURA)
{
    confirmAs(CD_FATURA, "A");
}

void Bills::FatExcluiFatura(int CD_MOVIMENTO)
{
    Statements::ExecQuery("DELETE FROM FAT_FATURAMENTO WHERE ID = ?", {CD_MOVIMENTO});
}

void Bills::FatExcluiFaturaItens(int CD_MOVIMENTO, const QString& REG_CONFIRMADO)
{
    Statements::ExecQuery(QString("DELETE") + ItemsOfBill, {CD_MOVIMENTO, REG_CONFIRMADO});
}

// COUNT(*) returns a row even when no item matches, so a bill without items gives 0.
int Bills::FatNumeroTotalItens(int CD_MOVIMENTO, const QString& REG_CONFIRMADO)
{
    return Statements::FirstRow(QString("SELECT COUNT(*) AS ITENS") + ItemsOfBill, {CD_MOVIMENTO, REG_CONFIRMADO})
        .integer("ITENS");
}

} // namespace kq
