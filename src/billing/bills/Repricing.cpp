/*
 * Reads the posted items of a bill or a lot in one query, prices them one after another and writes
 * code, prices and group back. Both recalculations go through repriceAll and differ in the column
 * that selects the bills. It turns a row into a PostedItem and hands it to reprice, which is also
 * where a single item supplied by a caller enters. One ItemPricer and one map of tables serve the
 * whole walk, and Display reports after each item.
 */
#include "billing/bills/Repricing.h"

#include "billing/insurers/Insurers.h"
#include "billing/insurers/ItemPricer.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Application.h"
#include "session/Statements.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>

namespace kq {
namespace {

// Applied when writing; the arithmetic before it uses the full precision.
constexpr int StoredDecimals = 6;

// A row of FAT_FATURAMENTO_ITENS as repricing needs it: the key says where to write, the quantity
// makes the total, and billed is what the pricer works from.
struct PostedItem {
    int key = 0;
    double quantity = 0;
    bool personalised = false;
    BilledItem billed; ///< Its group is left to the table.
};

// The row must carry these columns under these names, so a field added here also has to join the
// SELECT in repriceAll.
PostedItem postedItemOf(const Row& row)
{
    return {
        .key = row.integer("ID"),
        .quantity = row.real("QT_ITEM"),
        .personalised = row.flag("IS_ITEM_VALOR_PERSONALIZADO"),
        .billed = {.item = row.integer("CD_ITEM"),
                   .professional = row.integer("CD_PROFISSIONAL"),
                   .degree = row.integer("CD_TISS_TP_PROFISSIONAL"),
                   .route = row.integer("CD_TISS_TP_VIA_ACESSO"),
                   .accommodation = row.integer("CD_TISS_TP_ACOMODACAO"),
                   .additional = row.flag("IS_ADICIONAL"),
                   .attendanceKind = row.text("TP_ATENDIMENTO")},
    };
}

/// An item whose table row is gone keeps its text rather than losing it.
bool refreshCode(int key)
{
    // Used twice below, as the new value and as the EXISTS test. As a value it may yield one row
    // at most, or Firebird refuses the update.
    static const QString tableItem =
        "(SELECT D.CD_ITEM_TXT FROM FAT_CONF_TABELAS_DET_VALOR D WHERE D.CD_TABELA = I.CD_TABELA AND D.CD_ITEM = I.CD_ITEM)";
    return Statements::ExecQuery("UPDATE FAT_FATURAMENTO_ITENS I SET CD_ITEM_TXT = " + tableItem +
                                     " WHERE ID = ? AND EXISTS " + tableItem,
                                 {key});
}

/// False when the write failed.
bool reprice(ItemPricer& pricer, const TInfoTabelaFaturamento& table, PostedItem posted)
{
    // Leaves before the pricer is asked, so price, film value, total and group all stay as posted;
    // just the code text is renewed.
    if (posted.personalised)
        return refreshCode(posted.key);
    // CD_TABELA 0 marks an item the table does not hold. That is a skip and not a failure, so the
    // answer is true and the caller does not go on to test the server.
    const TInfoItemTabelaFaturamento& item = pricer.tableItem(table.CD_TABELA, posted.billed.item);
    if (item.CD_TABELA == 0)
        return true;

    // Has to be set before the price is asked for, since postedItemOf leaves the group out.
    posted.billed.group = item.CD_GRUPO;
    const double unit = pricer.price(table, posted.billed);
    // The total comes from the unrounded unit price. With a unit of 0.3333333 and a quantity of 3
    // it is stored as 1.000000, while the stored unit, 0.333333, times 3 would give 0.999999.
    return Statements::ExecQuery("UPDATE FAT_FATURAMENTO_ITENS SET CD_ITEM_TXT = ?, VL_UNIT_ITEM = ?, VL_FILME = ?,"
                                 " VL_TOTAL_ITEM = ?, CD_GRUPO = ? WHERE ID = ?",
                                 {item.CD_ITEM_TXT, RoundTo(unit, StoredDecimals),
                                  RoundTo(pricer.insurer().VL_FILME, StoredDecimals),
                                  RoundTo(unit * posted.quantity, StoredDecimals), item.CD_GRUPO, posted.key});
}

/// The caller's widgets, which may be absent or go away while messages are pumped.
struct Display {
    QPointer<QProgressBar> bar;
    QPointer<QLabel> panel;

    void show(int position, const QString& information) const
    {
        if (bar)
            bar->setValue(position);
        // Repainted at once, because the walk does not return to the event loop between items and
        // a changed text alone would wait for it.
        if (panel) {
            panel->setText("Informação: " + information);
            panel->repaint();
        }
    }
};

/// The items of the bills whose `column` holds `key`.
void repriceAll(const QString& column, int key, const Display& display)
{
    // A column name cannot be a bound parameter, so it is joined into the text; both callers pass
    // a literal. The key is bound.
    const std::vector<Row> rows =
        Statements::Rows("SELECT F.CD_CONVENIO, F.TP_ATENDIMENTO, I.CD_TABELA, I.CD_PROFISSIONAL, I.CD_ITEM, I.ID,"
                         " I.CD_TISS_TP_PROFISSIONAL, I.CD_TISS_TP_VIA_ACESSO, I.CD_TISS_TP_ACOMODACAO, I.QT_ITEM,"
                         " I.IS_ITEM_VALOR_PERSONALIZADO, I.IS_ADICIONAL FROM FAT_FATURAMENTO F"
                         " JOIN FAT_FATURAMENTO_ITENS I ON I.CD_FATURAMENTO = F.ID WHERE F." +
                             column + " = ? ORDER BY 1, I.ID",
                         {key});
    if (rows.empty())
        return;

    const int count = int(rows.size());
    if (display.bar)
        display.bar->setRange(0, count);
    // Built for the insurer of the first row and used for all rows, so the bills selected must
    // share that insurer.
    ItemPricer pricer(Insurers::GetConvenioInfo(rows.front().integer("CD_CONVENIO")));
    std::map<int, TInfoTabelaFaturamento> tables;
    int previousTable = 0;
    for (int done = 0; const Row& row : rows) {
        // The exchange stands first so that the code is remembered even inside a transaction. For
        // tables 5, 5, 7, 5 messages are pumped before the first, third and fourth items.
        const int code = row.integer("CD_TABELA");
        // Inside a caller's transaction, whatever the input started would write into that transaction.
        if (std::exchange(previousTable, code) != code && !TSQLConnection::main().InTransaction())
            Application::ProcessMessages();
        // Keyed by table code, so a table that comes up again later in the walk is not read a
        // second time.
        const auto& table =
            Remembered(tables, code, [code] { return BillingTables::FatGetInfoTabelaFaturamento(code); });
        // Without a server this read throws and ends the walk, where every other item would repeat the box.
        if (!reprice(pricer, table, postedItemOf(row)))
            Statements::FirstRow("SELECT 1 FROM RDB$DATABASE");
        // Skipped and failed items count too, so a walk that reaches its end fills the bar.
        ++done;
        display.show(done, Format("Reprocessando item %d de %d", done, count));
    }
}

} // namespace

void Repricing::FatReajustaDadosItemFatura(const TInfoTabelaFaturamento& Tabela, const TConvenioInfo& Convenio,
                                           int CD_PROFISSIONAL, int CD_ITEM, int ID, int CD_TISS_TP_PROFISSIONAL,
                                           int CD_TISS_TP_VIA_ACESSO, int CD_TISS_TP_ACOMODACAO, double QT_ITEM,
                                           bool IS_ITEM_VALOR_PERSONALIZADO, bool IS_ADICIONAL,
                                           const QString& TP_ATENDIMENTO)
{
    ItemPricer pricer(Convenio);
    // Filled by position: the empty second value is the group, which reprice takes from the table.
    const BilledItem billed = {CD_ITEM,
                               {},
                               CD_PROFISSIONAL,
                               CD_TISS_TP_PROFISSIONAL,
                               CD_TISS_TP_VIA_ACESSO,
                               CD_TISS_TP_ACOMODACAO,
                               IS_ADICIONAL,
                               TP_ATENDIMENTO};
    reprice(pricer, Tabela, {ID, QT_ITEM, IS_ITEM_VALOR_PERSONALIZADO, billed});
}

void Repricing::FatRecalcularItensFaturaByFatura(int CD_FATURA, QProgressBar* pbInfo, QStatusBar* stInfo)
{
    // value(1) answers null when the status bar has fewer than two labels, and Display then leaves
    // the text out.
    const Display display{pbInfo, stInfo ? stInfo->findChildren<QLabel*>().value(1) : nullptr};
    // A guard, so the reset also happens when the walk ends by an exception.
    const auto reset = qScopeGuard([&display] { display.show(0, {}); });
    repriceAll("ID", CD_FATURA, display);
}

void Repricing::FatRecalcularItensFaturaByLote(int CD_LOTE, QProgressBar* pbInfo, QStatusBar*)
{
    repriceAll("CD_FECHAMENTO_LOTE", CD_LOTE, {pbInfo, nullptr});
}

} // namespace kq
