/*
 * Loads stock adjustments with their items, prepares blank ones for new work, and builds the two
 * statements that undo an adjustment's exit of a unit. A header is read first and its items are
 * then fetched by the same id. Single items and whole lists go through one query and one mapping,
 * so both come out filled in the same way. The undo statements are only returned as text; running
 * them is up to the caller.
 */
#include "stock/StockAdjustments.h"

#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "session/Statements.h"

namespace kq {
namespace {

// Sub-stock and control belong to the header, hence the join. The text ends inside its WHERE
// clause, so a further condition can be appended with AND, and its parameter then follows the
// adjustment's id.
const QString ItemsOfAdjustment = "SELECT I.*, E.CD_SUBESTOQUE, E.CD_CONTROL FROM EST_ACERTO_ESTOQUE_ITENS I"
                                  " JOIN EST_ACERTO_ESTOQUE E ON E.ID = I.ID_EST_ACERTO_ESTOQUE"
                                  " WHERE I.ID_EST_ACERTO_ESTOQUE = ?";

std::unique_ptr<TAcertoEstoqueItens> itemOf(const Row& row)
{
    auto item = std::make_unique<TAcertoEstoqueItens>();
    item->setCdBarcode(row.integer("CD_BARCODE"));
    item->setIdEstAcertoEstoque(row.integer("ID_EST_ACERTO_ESTOQUE"));
    item->setCdProduto(row.integer("CD_PRODUTO"));
    item->setCdProdutoHosp(row.integer("CD_PRODUTO_HOSP"));
    item->setCdSubestoque(row.integer("CD_SUBESTOQUE"));
    item->setCdControl(row.integer("CD_CONTROL"));
    item->setDtAlteracao(row.dateTime("DT_ALTERACAO"));
    item->setCdLogAlteracao(row.integer("CD_LOG_ALTERACAO"));
    item->setFlStatus(row.text("FL_STATUS"));
    item->setLote(row.text("LOTE"));
    // A row that was found tests true, so an item that exists is marked as being edited and a
    // blank one is not.
    item->setFlEditando(bool(row));

    // The old values are copied after the current ones are set, so that both agree right after
    // loading and a later difference shows an edit. Batch, sub-stock and control get no such copy
    // here.
    item->setOldCdBarcode(item->cdBarcode());
    item->setOldIdEstAcertoEstoque(item->idEstAcertoEstoque());
    item->setOldCdProduto(item->cdProduto());
    item->setOldCdProdutoHosp(item->cdProdutoHosp());
    item->setOldDtAlteracao(item->dtAlteracao());
    item->setOldCdLogAlteracao(item->cdLogAlteracao());
    item->setOldFlStatus(item->flStatus());
    return item;
}

TTipoAcertoEstoque kindOf(const QString& letter)
{
    // Any other letter, and the empty text of a missing row, gives Outro.
    if (letter == u"T")
        return TTipoAcertoEstoque::Total;
    return letter == u"U" ? TTipoAcertoEstoque::UmProduto : TTipoAcertoEstoque::Outro;
}

std::unique_ptr<TAcertoEstoque> storedAdjustment(int id)
{
    const Row row = Statements::FirstRow("SELECT * FROM EST_ACERTO_ESTOQUE WHERE ID = ?", {id});
    auto adjustment = std::make_unique<TAcertoEstoque>();
    adjustment->setId(row.integer("ID"));
    adjustment->setCdSubestoque(row.integer("CD_SUBESTOQUE"));
    adjustment->setCdControl(row.integer("CD_CONTROL"));
    adjustment->setDtAbertura(row.dateTime("DT_ABERTURA"));
    adjustment->setCdLogAbertura(row.integer("CD_LOG_ABERTURA"));
    adjustment->setDtEncerramento(row.dateTime("DT_ENCERRAMENTO"));
    adjustment->setCdLogEncerramento(row.integer("CD_LOG_ENCERRAMENTO"));
    adjustment->setTpAcerto(kindOf(row.text("TP_ACERTO")));
    adjustment->setCdProduto(row.integer("CD_PRODUTO"));
    // The contents are moved out of the temporary list, which is destroyed at the end of this
    // statement.
    adjustment->acertoEstoqueItensList() = std::move(*StockAdjustments::estGetAcertoEstoqueItensList(id));
    return adjustment;
}

} // namespace

std::unique_ptr<TAcertoEstoque> StockAdjustments::estGetAcertoEstoque(int cdMovimento,
                                                                      TOperacaoEfetuada operacaoEfetuada)
{
    // An id that is not found gives a blank adjustment from here, without the opening time that
    // the path below sets.
    if (operacaoEfetuada == TOperacaoEfetuada::Editar)
        return storedAdjustment(cdMovimento);
    auto adjustment = std::make_unique<TAcertoEstoque>();
    adjustment->setDtAbertura(Now());
    if (operacaoEfetuada == TOperacaoEfetuada::Novo)
        adjustment->setCdSubestoque(cdMovimento);
    return adjustment;
}

std::unique_ptr<TAcertoEstoqueItens> StockAdjustments::estGetAcertoEstoqueItens(int cdBarcode, int cdEstAcertoEstoque)
{
    // The values follow the placeholders, adjustment first and barcode second, which is the
    // reverse of this method's parameters.
    return itemOf(Statements::FirstRow(ItemsOfAdjustment + " AND I.CD_BARCODE = ?", {cdEstAcertoEstoque, cdBarcode}));
}

std::unique_ptr<TAcertoEstoqueItensList> StockAdjustments::estGetAcertoEstoqueItensList(int cdEstAcertoEstoque)
{
    auto list = std::make_unique<TAcertoEstoqueItensList>();
    // The query asks for no order, so callers cannot rely on the sequence of the items.
    for (const Row& row : Statements::Rows(ItemsOfAdjustment, {cdEstAcertoEstoque}))
        list->Add(itemOf(row));
    return list;
}

QString StockAdjustments::estGetStatementRetornoAcertoDelete(int cdBarcode, int cdControl)
{
    return SqlWithValues("delete from estmoviquantidade  where cd_barcode=? and control=?", {cdBarcode, cdControl});
}

QString StockAdjustments::estGetStatementRetornoAcertoUpdate(int cdBarcode)
{
    // The unit is marked as unused and loses its exit date and exit sub-stock. The statement does
    // not check how the unit left, so the caller has to establish that first.
    return SqlWithValues("update est_lote_estoque_itens set  is_utilizado='F',dt_saida = null,cd_subestoque_sai = null"
                         "  where cd_barcode=?",
                         {cdBarcode});
}

} // namespace kq
