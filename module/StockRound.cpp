/*
 * Plays a product's stock operations one after another on the database. receive fills units_,
 * whose first and last barcodes the later steps use, and count sets inventory_, which
 * closeInventory loads again; hence the fixed order. Entry, closing and kit each draw a control
 * number from newTransaction, where 0 stops the step. Those three end with tell, which adds the
 * step and the position after it to the story; count adds nothing.
 */
#include "StockRound.h"

#include "platform/core/Format.h"
#include "platform/system/Clock.h"

using namespace kq;

namespace host {

bool StockRound::receive(int quantity, double totalValue)
{
    const int entry = newTransaction();
    // The invoice and its movement belong together: the second insert runs only if the first
    // succeeded, and Atomically receives one answer for both.
    const auto confirm = [&] {
        return ExecQuery("INSERT INTO ESTENTRADANF (CONTROL, DATAENTRADA) VALUES (?, ?)", {entry, Now()}) &&
               ExecQuery("INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, DATA_MOVIMENTO, SUB_ESTOQUE_DESTINO, LOTE,"
                         " VALIDADE, QUANTIDADE, VALOR_TOTAL, TIPO_OPERACAO, REG_CONFIRMADO)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'ENF', 'T')",
                         {entry, product_, Today(), subStock_, lot_, Today().addMonths(24), quantity, totalValue});
    };
    // The order matters: without a control number nothing is written, and the lot is made only
    // from a movement already confirmed.
    if (entry == 0 || !Atomically(confirm) || !EstGeraDadosLote(entry, GetUserConnected()))
        return false;

    // Sorted by barcode, so that first() and last() are the lowest and highest unit. Both need at
    // least one row.
    for (const Row& unit : Rows("SELECT CD_BARCODE FROM EST_LOTE_ESTOQUE_ITENS WHERE CONTROL = ? ORDER BY 1", {entry}))
        units_ << unit.integer("CD_BARCODE");
    const TBuscaInfoProdutoCB first = EstBuscaInfoProdutoCB(units_.first());
    tell(Format("Entrada %d: %s, lote %s, etiquetas %d a %d.", entry, first.NM_PRODUTO, first.LOTE, units_.first(),
                units_.last()));
    return true;
}

bool StockRound::count()
{
    inventory_ = GeraProximoRegistro("EST_ACERTO_ESTOQUE", "ID");
    const auto inventory = estGetAcertoEstoque(subStock_, TOperacaoEfetuada::Novo);
    inventory->setId(inventory_);
    inventory->setTpAcerto(TTipoAcertoEstoque::UmProduto);
    inventory->setCdProduto(product_);
    inventory->setCdLogAbertura(GetLogId());

    // The inventory's own row goes first, as the items that follow refer to it by number.
    QStringList statements{inventory->insertStatement()};
    // Takes the unused units of the product in this sub-stock, whichever entry they came from.
    for (const Row& row : Rows("SELECT CD_BARCODE FROM EST_LOTE_ESTOQUE_ITENS"
                               " WHERE CD_PRODUTO = ? AND CD_SUBESTOQUE = ? AND IS_UTILIZADO = 'F'",
                               {product_, subStock_})) {
        const TBuscaInfoProdutoCB unit = EstBuscaInfoProdutoCB(row.integer("CD_BARCODE"));
        TAcertoEstoqueItens item;
        item.setIdEstAcertoEstoque(inventory_);
        item.setCdBarcode(unit.CD_BARCODE);
        item.setCdProduto(unit.CD_PRODUTO);
        item.setCdProdutoHosp(unit.CD_PRODUTO_HOSP);
        item.setLote(unit.LOTE);
        item.setDtAlteracao(Now());
        // Only the entry's last unit gets 'T', the mark by which closeInventory picks what to take
        // out. With units 101 to 105, that is 105.
        item.setFlStatus(FlagText(unit.CD_BARCODE == units_.last()));
        statements << item.insertStatement();
    }
    return inventory_ != 0 && ExecQuery(statements, 0);
}

bool StockRound::closeInventory()
{
    // With Editar the first argument is the inventory's number, whereas count passed the sub-stock
    // with Novo.
    const auto inventory = estGetAcertoEstoque(inventory_, TOperacaoEfetuada::Editar);
    inventory->setCdControl(newTransaction());
    // The statement's text is made here, with the control number set but before the closing date
    // and log are. The closing has its own statement below.
    QStringList statements{inventory->updateStatement()};

    inventory->setDtEncerramento(Now());
    inventory->setCdLogEncerramento(GetLogId());
    statements << inventory->fechamentoStatement() << inventory->insertSaidaAcertoStatement();
    for (const auto& item : inventory->acertoEstoqueItensList())
        if (item->flStatus() == u"T")
            statements << item->insertSaidaAcertoStatement() << item->updateItemSaidaAcertoStatement();
    // A failed control number is noticed only here, which is early enough: until now the
    // statements have been collected, not run.
    if (inventory->cdControl() == 0 || !ExecQuery(statements, 0))
        return false;

    tell(Format("Inventário %d: de %d unidades, faltou a %d.", inventory_, inventory->acertoEstoqueItensList().Count(),
                units_.last()));
    return true;
}

bool StockRound::scanKit()
{
    const int exit = newTransaction();
    const QString label = Format("KD%d", exit);
    // The kit is stored without the label's first letter: exit 57 has the label "KD57" and the kit
    // code "D57". The scan below gets the whole label.
    if (exit == 0 ||
        !ExecQuery("INSERT INTO EST_KIT_ITENS (CD_KIT, CD_BARCODE)"
                   " SELECT ?, CD_BARCODE FROM EST_LOTE_ESTOQUE_ITENS WHERE CD_BARCODE IN (?, ?)",
                   {label.mid(1), units_.first(), units_.last()}) ||
        !EstLoadKitBarCode(label, exit, subStock_, Now(), "SCO"))
        return false;

    tell(Format("Kit %s: a unidade %d reapareceu; a saída %d aguarda confirmação.", label, units_.last(), exit));
    return true;
}

TPosicaoProduto StockRound::position() const
{
    return EstGetPosicaoProdutoSubEstoque(product_, Today());
}

int StockRound::newTransaction()
{
    const int number = GeraProximoRegistro("ESTMOVICONTROL", "NUMERO");
    const char* insert = "INSERT INTO ESTMOVICONTROL (NUMERO, DATAOPERACAO, LOG_ID) VALUES (?, ?, ?)";
    // The condition covers both tests, so a number is handed out only when its row in
    // ESTMOVICONTROL was stored too.
    return number != 0 && ExecQuery(insert, {number, Now(), GetLogId()}) ? number : 0;
}

void StockRound::tell(const QString& step)
{
    const TPosicaoProduto now = position();
    story_ << Format("%s\r\nPosição: %.0n unidades a %m, total de %m.", step, now.QUANTIDADE, now.CUSTO_MEDIO,
                     now.VALOR_TOTAL);
}

} // namespace host
