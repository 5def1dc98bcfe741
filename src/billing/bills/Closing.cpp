#include "billing/bills/Closing.h"

#include "billing/finance/FinanceTransactions.h"
#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "platform/ui/Dialogs.h"
#include "session/Locks.h"
#include "session/Statements.h"

namespace kq {
namespace {

constexpr int CommitBlock = 200;
constexpr auto ConfirmItems = "UPDATE FAT_FATURAMENTO_ITENS SET REG_CONFIRMADO = 'T' WHERE CD_FATURAMENTO = ?";
constexpr auto ConfirmBill = "UPDATE FAT_FATURAMENTO SET REG_CONFIRMADO = 'T', TP_FECHAMENTO = ? WHERE ID = ?";
constexpr auto PutBillInLot = "UPDATE FAT_FATURAMENTO SET CD_FECHAMENTO_LOTE = ? WHERE ID = ?";
constexpr auto LinkBill = "INSERT INTO FAT_REL_REC_FIN (CD_FIN_CONTROL, CD_LOTE, CD_FATURA) VALUES (?, ?, ?)";
/// The links to a transaction that collects: one with its document. The earlier version could leave a header without
/// one, or links to a header gone.
constexpr auto LiveLinks = "FAT_REL_REC_FIN R WHERE EXISTS (SELECT 1 FROM FIN_RECEBIMENTO D"
                           " WHERE D.CD_FIN_CONTROL = R.CD_FIN_CONTROL)";
/// Bills per IN list, well under the engine's 1,500.
constexpr int ListedBills = 1000;

struct Write {
    QString sql;
    Args values;
};

/// A document with its single instalment.
struct Receivable {
    int payer = 0;
    TDate date;
    int transaction = 0;
    int documentKey = 0;
    int instalmentKey = 0;
    int logKey = 0; ///< of the header's audit row, where the header is written later

    /// Done before anything is written or locked, since a failure waits in a box.
    bool drawKeys(Keys& keys, bool withLog = false)
    {
        return (transaction = FinanceTransactions::FinGeraProximaTransacao()) != 0 &&
               (documentKey = keys.GeraProximoRegistro("FIN_RECEBIMENTO", "ID")) != 0 &&
               (instalmentKey = keys.GeraProximoRegistro("FIN_RECEBIMENTO_DET", "ID")) != 0 &&
               (!withLog || (logKey = Keys::GeraProximoRegistro("GEN_LOG_SISTEMA_ID", 1)) != 0);
    }

    bool insertHeader() const
    {
        return FinanceTransactions::InsertFinanceHeader(transaction, TOperacaoFinanceira::INR);
    }

    QList<Write> inserts(const QString& number, const QString& note, double amount) const
    {
        return {
            {"INSERT INTO FIN_RECEBIMENTO (ID, CD_CLIENTE, NR_DOCUMENTO, CD_FIN_CONTROL, DT_LANCAMENTO, DT_EMISSAO,"
             " OBSERVACAO, VL_RECEBIMENTO, IS_BAIXA, REG_CONFIRMADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'F', 'T')",
             {documentKey, payer, number, transaction, date, date, note, amount}},
            {"INSERT INTO FIN_RECEBIMENTO_DET (ID, DUPLICATA, CD_FIN_CONTROL_L, IS_AVISTA, DT_VENCIMENTO, DT_LANCAMENTO,"
             " VL_DUPLICATA, OBSERVACAO, RECEBIDO, REG_CONFIRMADO) VALUES (?, ?, ?, 'F', ?, ?, ?, ?, 'F', 'T')",
             {instalmentKey, number, transaction, date, date, amount, note}},
        };
    }
};

QString lotDocument(const QString& lotNumber)
{
    return Format("Lote [ %s ]", lotNumber);
}

/// Callers split such a text at its line breaks, so a break, which only a value can hold, is spelled out.
QString oneLine(QString statement)
{
    return statement.replace('\r', "' || ASCII_CHAR(13) || '").replace('\n', "' || ASCII_CHAR(10) || '");
}

QStringList linesOf(const QList<Write>& writes)
{
    QStringList lines;
    for (const Write& write : writes)
        lines << oneLine(SqlWithValues(write.sql, write.values));
    return lines;
}

LockOwner lotRow(int lot)
{
    return LockOwner::RowOf("FAT_FECHAMENTO_LOTE", "ID", lot);
}

LockOwner billRow(int bill)
{
    return LockOwner::RowOf("FAT_FATURAMENTO", "ID", bill);
}

/// In the order of their names, which is the order in which every unit takes them.
void takeInOrder(QList<LockOwner> owners)
{
    std::ranges::sort(owners, {}, [](const LockOwner& owner) { return std::tie(owner.what, owner.column, owner.key); });
    for (const LockOwner& owner : owners)
        Locks::Take(owner);
}

QString lotRefusal(const QString& number)
{
    return Format("O lote %s, ou uma de suas faturas, já foi entregue ao financeiro. Nada foi gravado.", number);
}

QString billRefusal(int bill)
{
    return Format("A fatura %d já foi entregue ao financeiro. Nada foi gravado.", bill);
}

bool billInFinance(int bill)
{
    return !Statements::ResultIsEmpty(Format("SELECT 1 FROM %s AND R.CD_FATURA = ?", LiveLinks), {bill});
}

/// The lot, or one of `bills`, is collected by a transaction already. In PSQL for a text that runs later.
QString lotInFinance(int lot, const QStringList& bills)
{
    QStringList billLists;
    for (qsizetype from = 0; from < bills.size(); from += ListedBills)
        billLists << Format("R.CD_FATURA IN (%s)", bills.mid(from, ListedBills).join(", "));
    return Format("EXISTS (SELECT 1 FROM %s AND (R.CD_LOTE = %d OR %s))", LiveLinks, lot, billLists.join(" OR "));
}

// The next two run inside Statements::Atomically, where the first write that fails ends the work.

void closeBill(int bill, int lot, const QString& closingKind)
{
    Statements::ExecQuery(ConfirmItems, {bill});
    Statements::ExecQuery(ConfirmBill, {closingKind, bill});
    Statements::ExecQuery(PutBillInLot, {lot, bill});
}

bool handOver(int bill, int lot, const Receivable& receivable)
{
    if (lot < 1)
        return false;
    // Every writer of the bill's and the lot's rows takes their locks first, so that another workstation closing the
    // lot, or undoing a closing of one of its bills, waits for its turn instead of failing; and then finds the bill
    // handed over. The lot that the bill leaves too: a hand-over of that whole lot may be linking it.
    QList<LockOwner> owners{billRow(bill), lotRow(lot)};
    if (const int leaves = Lots::fatGetCdLote(bill); leaves > 0 && leaves != lot)
        owners << lotRow(leaves);
    takeInOrder(owners);
    if (billInFinance(bill)) {
        Dialogs::Warning(billRefusal(bill)); // shown once the locks are let go
        return false;
    }
    closeBill(bill, lot, "C");
    Statements::ExecQuery("UPDATE FAT_FECHAMENTO_LOTE SET STATUS = 'F', DT_FECHAMENTO = ? WHERE ID = ?",
                          {receivable.date, lot});
    receivable.insertHeader();
    Statements::ExecQuery(LinkBill, {receivable.transaction, lot, bill});
    const double amount =
        Statements::FirstRow("SELECT SUM(VL_TOTAL_ITEM) AS TOTAL FROM PP_FAT_IMP_FATURA_CONTA(?)", {bill})
            .real("TOTAL");
    for (const Write& write :
         receivable.inserts(Format("Fatura [ %d ]", bill), Format("Recebimento de fatura [ %d ] ", bill), amount))
        Statements::ExecQuery(write.sql, write.values);
    return true;
}

/// The bill's own, where bills of one lot were handed over one by one: undoing it must not delete another's.
int transactionToUndo(int bill, int lot)
{
    const int own =
        Statements::FirstRow(
            "SELECT MAX(CD_FIN_CONTROL) AS PROPRIA FROM FAT_REL_REC_FIN WHERE CD_FATURA = ? AND CD_LOTE = ?",
            {bill, lot})
            .integer("PROPRIA");
    return own != 0 ? own : Lots::fatGetControlByLote(lot);
}

} // namespace

bool Closing::fatFechamentoConta(int, int cdMovimento, int cdLote, const QString& tpFechamento)
{
    if (cdLote < 1)
        return false;
    return Statements::Atomically([&] {
        closeBill(cdMovimento, cdLote, tpFechamento);
        return true;
    });
}

bool Closing::fatFechamentoConta(int CD_CONVENIO, int CD_MOVIMENTO, const QString& TP_FECHAMENTO,
                                 const QString& NR_LOTE)
{
    return fatFechamentoConta(CD_CONVENIO, CD_MOVIMENTO, FatGetCD_LOTE(CD_CONVENIO, NR_LOTE), TP_FECHAMENTO);
}

bool Closing::FatFechamentoContaFinanceiro(int, int cdMovimento, int cdCliente, int cdLote, TDateTime dtFechamentoLote)
{
    Receivable receivable{cdCliente, dtFechamentoLote.datePart()};
    return receivable.drawKeys(*this) &&
           Statements::Atomically([&] { return handOver(cdMovimento, cdLote, receivable); });
}

bool Closing::FatFechamentoContaFinanceiro(int CD_CONVENIO, int CD_MOVIMENTO, int CD_CLIENTE)
{
    // The lot is chosen inside the transaction, so that no other workstation finds it still open.
    Receivable receivable{CD_CLIENTE, Today()};
    return receivable.drawKeys(*this) &&
           Statements::Atomically([&] { return handOver(CD_MOVIMENTO, FatNovoLote(CD_CONVENIO), receivable); });
}

QString Closing::fatFechamentoLoteFinanceiro(int cdLote, int cdCliente, TDateTime dtFechamentoLote)
{
    Receivable receivable{cdCliente, dtFechamentoLote.datePart()};
    if (!receivable.drawKeys(*this, true))
        return {};

    // One statement, which takes the lot's lock and checks again under it when it runs: a caller may run it long
    // after, and another workstation may have handed the lot over meanwhile. Its writes are done together or not at
    // all, whatever commit block the caller runs it in.
    QString text;
    bool noBills = false;
    Locks::Atomically(lotRow(cdLote), [&] {
        QStringList bills;
        for (const Row& bill :
             Statements::Rows("SELECT ID FROM FAT_FATURAMENTO WHERE CD_FECHAMENTO_LOTE = ?", {cdLote}))
            bills << QString::number(bill.integer("ID"));
        if ((noBills = bills.isEmpty()))
            return false;
        const QString number = fatGetNrLote(cdLote);
        const QString inFinance = lotInFinance(cdLote, bills);
        if (!Statements::ResultIsEmpty(Format("SELECT 1 FROM RDB$DATABASE WHERE %s", inFinance))) {
            Dialogs::Warning(lotRefusal(number)); // shown once the lock is let go
            return false;
        }
        QStringList statements{
            Format("IF (%s) THEN EXCEPTION EX_JA_NO_FINANCEIRO %s;", inFinance, SqlLiteral(lotRefusal(number))),
            FinanceTransactions::FinanceHeaderStatements(receivable.transaction, TOperacaoFinanceira::INR,
                                                         receivable.logKey)};
        for (qsizetype from = 0; from < bills.size(); from += ListedBills)
            statements << Format("INSERT INTO FAT_REL_REC_FIN (CD_FIN_CONTROL, CD_LOTE, CD_FATURA)"
                                 " SELECT %d, %d, ID FROM FAT_FATURAMENTO WHERE ID IN (%s) ORDER BY ID;",
                                 receivable.transaction, cdLote, bills.mid(from, ListedBills).join(", "));
        for (const Write& write : receivable.inserts(lotDocument(number), Format("Recebimento do lote [ %s ] ", number),
                                                     fatGetValorLoteFinanceiro(cdLote)))
            statements << SqlWithValues(write.sql, write.values) + ';';
        text = oneLine(Locks::Around(lotRow(cdLote), statements.join(' ')));
        return true;
    });
    // A lot without bills has nothing to hand over, and is left with a header of its own, as it always was.
    if (noBills)
        receivable.insertHeader();
    return text;
}

double Closing::fatGetValorLoteFinanceiro(int cdLote)
{
    return Statements::FirstRow(
               "SELECT SUM(I.VL_TOTAL_ITEM) AS TOTAL FROM FAT_FATURAMENTO F"
               " JOIN FAT_FATURAMENTO_ITENS I ON I.CD_FATURAMENTO = F.ID WHERE F.CD_FECHAMENTO_LOTE = ?",
               {cdLote})
        .real("TOTAL");
}

QString Closing::fatGetUpdateValorLoteFinanceiro(int cdLote)
{
    const int transaction = fatGetControlByLote(cdLote);
    if (transaction < 1)
        return {};
    const Args values = {fatGetValorLoteFinanceiro(cdLote), transaction};
    const QList<Write> writes = {
        {"UPDATE FIN_RECEBIMENTO SET VL_RECEBIMENTO = ? WHERE CD_FIN_CONTROL = ?", values},
        {"UPDATE FIN_RECEBIMENTO_DET SET VL_DUPLICATA = ? WHERE CD_FIN_CONTROL_L = ?", values},
    };
    return linesOf(writes).join("\r\n");
}

bool Closing::fatUpdateNrLoteNoFinanceiro(int cdLote)
{
    // The number is read under the lot's lock, so that it is the one the finance rows end with.
    return Locks::Atomically(lotRow(cdLote), [&] {
        const int transaction = fatGetControlByLote(cdLote);
        if (transaction < 1)
            return false;
        const QString number = fatGetNrLote(cdLote);
        const Args values = {Format("Recebimento do lote [ %s ]", number), lotDocument(number), transaction};
        const QList<Write> writes = {
            {"UPDATE FIN_RECEBIMENTO SET OBSERVACAO = ?, NR_DOCUMENTO = ? WHERE CD_FIN_CONTROL = ?", values},
            {"UPDATE FIN_RECEBIMENTO_DET SET OBSERVACAO = ?, DUPLICATA = ? WHERE CD_FIN_CONTROL_L = ?", values},
        };
        return Statements::ExecQuery(linesOf(writes), CommitBlock);
    });
}

bool Closing::fatPossoExcluirFechamentoLote(int cdLote)
{
    return Statements::ResultIsEmpty(
        "SELECT 1 FROM FAT_REL_REC_FIN R JOIN FIN_RECEBIMENTO_DET D ON D.CD_FIN_CONTROL_L = R.CD_FIN_CONTROL"
        " JOIN FIN_RECEBIMENTO_BAIXA_ITENS B ON B.ID_DUPLICATA = D.ID WHERE R.CD_LOTE = ?",
        {cdLote});
}

bool Closing::FatFechamentoContaExcluir(int, int cdMovimento, int cdLote, QProgressBar* ProgressBar)
{
    // Under the bill's and the lot's locks, like the hand-over, whose update of the lot would otherwise meet this
    // one's.
    return Statements::Atomically([&] {
        takeInOrder({billRow(cdMovimento), lotRow(cdLote)});
        const QList<Write> writes = {
            {ConfirmItems, {cdMovimento}},
            {ConfirmBill, {"A", cdMovimento}},
            {PutBillInLot, {QVariant(), cdMovimento}},
            {"DELETE FROM FAT_REL_REC_FIN WHERE CD_FATURA = ?", {cdMovimento}},
            {"DELETE FROM FIN_CONTROL WHERE CD_FIN_CONTROL = ?", {transactionToUndo(cdMovimento, cdLote)}},
            {"UPDATE FAT_FECHAMENTO_LOTE SET STATUS = 'T' WHERE ID = ?", {cdLote}},
        };
        return Statements::ExecQuery(linesOf(writes), CommitBlock, ProgressBar);
    });
}

bool Closing::finTransacaoVeioFaturamento(int cdControl)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM FAT_REL_REC_FIN WHERE CD_FIN_CONTROL = ?", {cdControl});
}

} // namespace kq
