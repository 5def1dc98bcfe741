/*
 * Turns the confirmed lines of a stock entry into lots and then into one row per physical unit,
 * and books the units of a scanned kit as exits. Lots have to be stored before units, because the
 * units are counted from the stored lots. Each step compares what should exist with what does and
 * writes only the difference, so a run that stopped halfway can be repeated. The writing methods
 * lock the same entry, which keeps that comparison true until the rows are written.
 */
#include "stock/StockLots.h"

#include "platform/db/SqlText.h"
#include "platform/ui/Application.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "session/Uconecta.h"
#include "session/Users.h"
#include "stock/StockAdjustments.h"
#include "stock/StockBarcodes.h"
#include "stock/internal/UnitExit.h"

namespace kq {
namespace {

constexpr int EntryBlock = 5000;

// Appended to the end of a statement; its three parameters are those of keyOf, in that order.
const QString OfLot = " WHERE CONTROL = ? AND CD_PRODUTO = ? AND LOTE = ?";

/// A plain statement list goes on after a failure, and would show a box for each of thousands of identical inserts.
bool runUntilFailure(const QStringList& lines)
{
    // With 12000 lines the blocks hold 5000, 5000 and 2000. Each is atomic by itself, so if the
    // second fails the first stays stored, unless the caller has an outer transaction to roll
    // back.
    for (qsizetype from = 0; from < lines.size(); from += EntryBlock) {
        // Handling window events inside a caller's transaction would let other code run in the
        // middle of it, so this is done only between blocks that stand alone.
        if (from > 0 && !DataModule().SQLCnPrincipal->InTransaction())
            Application::ProcessMessages();
        if (!Statements::Atomically([&] { return Statements::ExecQuery(lines.mid(from, EntryBlock), 0); }))
            return false;
    }
    return true;
}

/// Lots, units and kit lines are counted and then written. Under the entry's lock, a second workstation confirming
/// or scanning the same entry waits, and then adds only what is still missing.
LockOwner entry(int transaction)
{
    return {"ESTMOVICONTROL", QString::number(transaction)};
}

Args keyOf(int transaction, const Row& lot)
{
    return {transaction, lot.integer("CD_PRODUTO"), lot.text("LOTE")};
}

/// Of lines that disagree on a lot's validity, the earliest date counts.
std::vector<Row> confirmedLots(int transaction)
{
    // A NULL lot becomes an empty text, because the later comparison LOTE = ? would not match a
    // NULL. Lines are grouped by product and lot, and lots keep the order of their first line.
    return Statements::Rows("SELECT PRODUTO CD_PRODUTO, COALESCE(LOTE, '') LOTE, MIN(VALIDADE) VALIDADE,"
                            " SUM(QUANTIDADE) QUANTIDADE, SUM(VALOR_TOTAL) VALOR, COUNT(*) LINHAS"
                            " FROM ESTMOVIQUANTIDADE WHERE CONTROL = ? AND REG_CONFIRMADO = 'T'"
                            " GROUP BY 1, 2 ORDER BY MIN(CODIGO)",
                            {transaction});
}

QString lotStatement(int transaction, const Row& lot, int user)
{
    const Args key = keyOf(transaction, lot);
    const double quantity = lot.real("QUANTIDADE");
    const double value = lot.real("VALOR");
    // If 10 are stored and two lines now total 15, the quantity becomes 15. If one line of 10 was
    // split into 100 units, the lot keeps its 100 and only the value is written.
    const Row stored = Statements::FirstRow("SELECT QUANTIDADE FROM EST_LOTE_ESTOQUE" + OfLot, key);
    if (!stored)
        return SqlWithValues("INSERT INTO EST_LOTE_ESTOQUE (CONTROL, CD_PRODUTO, LOTE, VALIDADE, QUANTIDADE,"
                             " CD_USUARIO_FRACAO, VALOR) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             key + Args{lot.dateTime("VALIDADE").datePart(), quantity, user, value});

    // A stored lot keeps its quantity, which the module may have split into smaller units, unless a line confirmed
    // since then adds to it.
    if (lot.integer("LINHAS") > 1 && quantity > stored.real("QUANTIDADE"))
        return SqlWithValues("UPDATE EST_LOTE_ESTOQUE SET QUANTIDADE = ?, VALOR = ?" + OfLot,
                             Args{quantity, value} + key);
    return SqlWithValues("UPDATE EST_LOTE_ESTOQUE SET VALOR = ?" + OfLot, Args{value} + key);
}

QStringList unitStatements(int transaction, const Row& lot, int subStock, TDateTime entered)
{
    const Args key = keyOf(transaction, lot);
    const int quantity = lot.integer("QUANTIDADE");
    // A lot worth 50 with 20 units gives 2.5 each. A lot without a value or a quantity gives 0,
    // which also avoids dividing by zero.
    const double unitValue = lot.real("VALOR") > 0 && quantity != 0 ? lot.real("VALOR") / quantity : 0;
    const int existing =
        Statements::ResultValue("SELECT COUNT(*) FROM EST_LOTE_ESTOQUE_ITENS" + OfLot, key, ftInteger).toInt();

    // With 20 wanted and 15 existing, the same INSERT is repeated 5 times; with 10 wanted and 12
    // existing, none is made and no unit is removed. The UPDATE that follows reaches only units
    // that entered through this sub-stock, and its IS DISTINCT FROM also catches those whose value
    // is NULL.
    QStringList lines(std::max(quantity, existing) - existing,
                      SqlWithValues("INSERT INTO EST_LOTE_ESTOQUE_ITENS (CONTROL, CD_PRODUTO, LOTE, CD_SUBESTOQUE,"
                                    " CD_SUBESTOQUE_ENT, DT_ENTRADA, VL_ENTRADA) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                    key + Args{subStock, subStock, entered, unitValue}));
    // Units that have the value already, as all the new ones do, are not written a second time.
    return lines << SqlWithValues("UPDATE EST_LOTE_ESTOQUE_ITENS SET VL_ENTRADA = ?" + OfLot +
                                      " AND CD_SUBESTOQUE_ENT = ? AND VL_ENTRADA IS DISTINCT FROM ?",
                                  Args{unitValue} + key + Args{subStock, unitValue});
}

std::vector<Row> kitUnitsMissingFrom(int transaction, const QString& kit)
{
    // Units that already have a line in this movement are left out, so scanning a kit twice does
    // not book it twice.
    return Statements::Rows("SELECT U.CD_BARCODE, U.CD_PRODUTO FROM EST_KIT_ITENS K"
                            " JOIN EST_LOTE_ESTOQUE_ITENS U ON U.CD_BARCODE = K.CD_BARCODE"
                            " WHERE K.CD_KIT = CAST(? AS VARCHAR(1000)) AND NOT EXISTS"
                            " (SELECT 1 FROM ESTMOVIQUANTIDADE Q WHERE Q.CD_BARCODE = U.CD_BARCODE AND Q.CONTROL = ?)"
                            " ORDER BY U.CD_BARCODE",
                            {kit, transaction});
}

/// Empty unless an adjustment took the unit out.
QStringList returnStatements(int barcode)
{
    const TBuscaInfoProdutoCB unit = StockBarcodes::EstBuscaInfoProdutoCB(barcode);
    if (!unit.IS_UTILIZADO || unit.TIPO_OPERACAO != TOperacao::SAC)
        return {};
    // Both statements are needed: the first makes the unit available again, the second removes the
    // exit line from the adjustment found as its last open movement.
    return {StockAdjustments::estGetStatementRetornoAcertoUpdate(barcode),
            StockAdjustments::estGetStatementRetornoAcertoDelete(barcode, unit.CONTROL)};
}

} // namespace

bool StockLots::EstGeraDadosLote(int TRANSACAO, int CD_USUARIO)
{
    return Locks::Holding(entry(TRANSACAO), [&] {
        // The lot statements are prepared before the first one runs. That works because each lot
        // occurs once in the grouped result, so none depends on another's outcome.
        QStringList lines;
        for (const Row& lot : confirmedLots(TRANSACAO))
            lines << lotStatement(TRANSACAO, lot, CD_USUARIO);
        // An entry without confirmed lines succeeds with nothing to do. Otherwise units are made
        // only after the lots went in, since unitRows reads them back.
        return lines.isEmpty() || (runUntilFailure(lines) && unitRows(TRANSACAO));
    });
}

bool StockLots::EstGeraBarCodeSis(int TRANSACAO)
{
    // Only the units are completed here, from lots already stored; the confirmed lines are not
    // read again.
    return Locks::Holding(entry(TRANSACAO), [&] { return unitRows(TRANSACAO); });
}

// The caller must hold the entry's lock, as both callers here do, or two runs could count the same
// units as missing.
bool StockLots::unitRows(int TRANSACAO)
{
    // Units enter the sub-stock of the current user, not one named by the entry.
    const int subStock = Users::GetUserInfo().Subestoque;
    const TDateTime entered =
        Statements::FirstRow("SELECT DATAENTRADA FROM ESTENTRADANF WHERE CONTROL = ?", {TRANSACAO})
            .dateTime("DATAENTRADA");
    QStringList lines;
    // Quantities come from the lot, not from the movement lines, so a lot split into 100 gets 100
    // units.
    for (const Row& lot : Statements::Rows(
             "SELECT CD_PRODUTO, LOTE, QUANTIDADE, VALOR FROM EST_LOTE_ESTOQUE WHERE CONTROL = ?", {TRANSACAO}))
        lines << unitStatements(TRANSACAO, lot, subStock, entered);
    return runUntilFailure(lines);
}

bool StockLots::EstLoadKitBarCode(const QString& CD_BARCODE_KIT, int Control, int CD_SUBESTOQUE, TDateTime DT_MOVIMENTO,
                                  const QString& SIGLA_OPERACAO)
{
    return Locks::Atomically(entry(Control), [&] {
        QStringList lines;
        // The first character of the scanned code is dropped before the search, whatever it is, so
        // callers must pass the code with its prefix.
        for (const Row& unit : kitUnitsMissingFrom(Control, CD_BARCODE_KIT.mid(1))) {
            const int barcode = unit.integer("CD_BARCODE");
            // The return comes before the new exit, so that a unit taken out by an adjustment is
            // back in stock when its exit is booked.
            lines << returnStatements(barcode)
                  << InsertStatementOf({.barcode = barcode,
                                        .product = unit.integer("CD_PRODUTO"),
                                        .transaction = Control,
                                        .subStock = CD_SUBESTOQUE,
                                        .date = DT_MOVIMENTO,
                                        .movementCode = SIGLA_OPERACAO});
        }
        // A kit that is unknown, or whose units are already in the movement, also counts as
        // success.
        return lines.isEmpty() || Statements::ExecQuery(lines, 0);
    });
}

TLoteValidade StockLots::EstGetLoteValidadeItemSis(int CD_BARCODE)
{
    // The date is returned as stored, while EstBuscaInfoProdutoCB moves it to the end of the
    // month. No product table is joined, so units without a catalogue entry are found too.
    const Row row = Statements::FirstRow(
        "SELECT E.LOTE, E.VALIDADE FROM EST_LOTE_ESTOQUE E JOIN EST_LOTE_ESTOQUE_ITENS I"
        " ON I.CONTROL = E.CONTROL AND I.CD_PRODUTO = E.CD_PRODUTO AND I.LOTE = E.LOTE WHERE I.CD_BARCODE = ?",
        {CD_BARCODE});
    return {row.text("LOTE"), row.dateTime("VALIDADE")};
}

} // namespace kq
