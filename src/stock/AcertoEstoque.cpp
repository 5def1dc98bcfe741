#include "stock/AcertoEstoque.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "session/SqlLiterals.h"
#include "session/Statements.h"
#include "stock/internal/UnitExit.h"

namespace kq {

QString TBaseFunctionClass::formatDateTimeDB(TDateTime value)
{
    return SqlLiterals::FormatDateTimeDB(value);
}

QString TBaseFunctionClass::formatDateTimeDB(const QString& value)
{
    return SqlLiterals::FormatDateTimeDB(value);
}

QString TBaseFunctionClass::formataPontoSQL(const QString& text)
{
    return SqlLiterals::FormataPontoSQL(text);
}

QString TBaseFunctionClass::formataValorSQL(double value)
{
    return SqlLiterals::FormataValorSQL(value);
}

QVariant TBaseFunctionClass::ifThen(bool condition, const QVariant& valueTrue, const QVariant& valueFalse)
{
    return condition ? valueTrue : valueFalse;
}

void TBaseFunctionClass::sqlParamParse(QString& sql, const QString& param, const QVariant& value)
{
    Statements::SQLParamParse(sql, param, value);
}

void TBaseFunctionClass::sqlParamParse(QString& sql, const QString& param, bool condition, const QVariant& valueTrue,
                                       const QVariant& valueFalse)
{
    Statements::SQLParamParse(sql, param, condition, valueTrue, valueFalse);
}

QString TAcertoEstoqueItens::insertStatement() const
{
    return SqlWithValues("insert into est_acerto_estoque_itens (  cd_barcode,id_est_acerto_estoque,cd_produto,"
                         "cd_produto_hosp,dt_alteracao,  cd_log_alteracao,fl_status,lote)"
                         "values (:cd_barcode,:id_est_acerto_estoque,:cd_produto,:cd_produto_hosp,"
                         "  :dt_alteracao,:cd_log_alteracao,:fl_status,:lote);",
                         {fCdBarcode, fIdEstAcertoEstoque, fCdProduto, fCdProdutoHosp, formatDateTimeDB(fDtAlteracao),
                          NullIfZero(fCdLogAlteracao), fFlStatus, fLote});
}

QString TAcertoEstoqueItens::updateStatement() const
{
    return SqlWithValues("update est_acerto_estoque_itens set cd_produto = :cd_produto,"
                         "    cd_produto_hosp = :cd_produto_hosp,    dt_alteracao = :dt_alteracao,"
                         "    cd_log_alteracao = :cd_log_alteracao,    fl_status = :fl_status"
                         " where (cd_barcode = :cd_barcode) and (id_est_acerto_estoque = :id_est_acerto_estoque);",
                         {fCdProduto, fCdProdutoHosp, formatDateTimeDB(fDtAlteracao), fCdLogAlteracao, fFlStatus,
                          fCdBarcode, fIdEstAcertoEstoque});
}

QString TAcertoEstoqueItens::deleteStatement() const
{
    return SqlWithValues("delete from est_acerto_estoque_itens"
                         " where (cd_barcode = :cd_barcode) and (id_est_acerto_estoque = :id_est_acerto_estoque);",
                         {fCdBarcode, fIdEstAcertoEstoque});
}

QString TAcertoEstoqueItens::insertSaidaAcertoStatement() const
{
    return InsertStatementOf({.barcode = fCdBarcode,
                              .product = fCdProduto,
                              .transaction = fCdControl,
                              .subStock = fCdSubestoque,
                              .date = fDtEncerramento,
                              .movementCode = "SAC"});
}

QString TAcertoEstoqueItens::updateItemSaidaAcertoStatement() const
{
    return SqlWithValues("UPDATE EST_LOTE_ESTOQUE_ITENS SET  IS_UTILIZADO=:IS_UTILIZADO,"
                         "CD_SUBESTOQUE_SAI=:CD_SUBESTOQUE_SAI, DT_SAIDA=:DT_SAIDA WHERE CD_BARCODE = :CD_BARCODE",
                         {fFlStatus, fCdSubestoque, formatDateTimeDB(fDtEncerramento), fCdBarcode});
}

QString TAcertoEstoqueItens::deleteSaidaAcertoStatement() const
{
    return SqlWithValues("DELETE FROM ESTMOVIQUANTIDADE WHERE CONTROL = :CONTROL AND CD_BARCODE = :CD_BARCODE",
                         {fCdControl, fCdBarcode});
}

QString TAcertoEstoqueItens::logExclusaoSaidaAcertoStatement() const
{
    return SqlWithValues(
        "INSERT INTO ESTMOVIQUANTIDADE_EXCLUSAO ( SEQ,CONTROL,CD_PRODUTO,CD_LOG,CD_SUBESTOQUE,LOTE,DT_REPROCESSAR,"
        "FL_REPROCESSADO) VALUES (GEN_ID(GEN_ESTMOVIQUANTIDADE_EXCLUSAO,1),:CONTROL,:CD_PRODUTO,:CD_LOG,"
        " :CD_SUBESTOQUE,:LOTE,:DT_REPROCESSAR,'F')",
        {fCdControl, fCdProduto, fCdLogAlteracao, fCdSubestoque, fLote, formatDateTimeDB(fDtEncerramento)});
}

int TAcertoEstoqueItensList::Add(std::unique_ptr<TAcertoEstoqueItens> Value)
{
    items_.push_back(std::move(Value));
    return Count() - 1;
}

void TAcertoEstoqueItensList::checkIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(Format("Índice fora dos limites da lista (%d)", index));
}

TAcertoEstoqueItens* TAcertoEstoqueItensList::Get(int Index) const
{
    checkIndex(Index);
    return items_[Index].get();
}

void TAcertoEstoqueItensList::Delete(int Index)
{
    checkIndex(Index);
    items_.erase(items_.begin() + Index);
}

TAcertoEstoqueItens* TAcertoEstoqueItensList::GetById(int cdBarcode, int idEstAcertoEstoque) const
{
    for (const auto& item : items_)
        if (item->cdBarcode() == cdBarcode && item->idEstAcertoEstoque() == idEstAcertoEstoque)
            return item.get();
    return nullptr;
}

void TAcertoEstoque::setId(int value)
{
    fId = value;
    for (const auto& item : fAcertoEstoqueItensList)
        item->setIdEstAcertoEstoque(value);
}

void TAcertoEstoque::setCdSubestoque(int value)
{
    fCdSubestoque = value;
    for (const auto& item : fAcertoEstoqueItensList)
        item->setCdSubestoque(value);
}

void TAcertoEstoque::setCdControl(int value)
{
    fCdControl = value;
    for (const auto& item : fAcertoEstoqueItensList)
        item->setCdControl(value);
}

void TAcertoEstoque::setDtEncerramento(TDateTime value)
{
    fDtEncerramento = value;
    for (const auto& item : fAcertoEstoqueItensList)
        item->setDtEncerramento(value);
}

QVariant TAcertoEstoque::closingDateOrNull() const
{
    return ifThen(fDtEncerramento.isEmpty(), {}, formatDateTimeDB(fDtEncerramento));
}

QString TAcertoEstoque::insertStatement() const
{
    const bool oneProduct = fTpAcerto == TTipoAcertoEstoque::UmProduto;
    return SqlWithValues("insert into est_acerto_estoque (id,cd_subestoque,cd_control,dt_abertura,dt_encerramento,"
                         "cd_log_abertura,cd_log_encerramento,tp_acerto,cd_produto)"
                         " values (:id,:cd_subestoque,:cd_control,:dt_abertura,:dt_encerramento,"
                         ":cd_log_abertura,:cd_log_encerramento,:tp_acerto,:cd_produto)",
                         {fId, fCdSubestoque, fCdControl, formatDateTimeDB(fDtAbertura), closingDateOrNull(),
                          fCdLogAbertura, NullIfZero(fCdLogEncerramento), oneProduct ? "U" : "T",
                          ifThen(oneProduct, fCdProduto, {})});
}

QString TAcertoEstoque::updateStatement() const
{
    return SqlWithValues("update est_acerto_estoque set cd_subestoque = :cd_subestoque,     cd_control = :cd_control,"
                         "     dt_abertura = :dt_abertura,     dt_encerramento = :dt_encerramento,"
                         "     cd_log_abertura = :cd_log_abertura,     cd_log_encerramento = :cd_log_encerramento"
                         " where (id = :id)",
                         {fCdSubestoque, fCdControl, formatDateTimeDB(fDtAbertura), closingDateOrNull(), fCdLogAbertura,
                          NullIfZero(fCdLogEncerramento), fId});
}

QString TAcertoEstoque::deleteStatement() const
{
    return SqlWithValues("delete from est_acerto_estoque where (id = :id)", {fId});
}

QString TAcertoEstoque::fechamentoStatement() const
{
    return SqlWithValues("update est_acerto_estoque set  dt_encerramento=:dt_encerramento,"
                         "cd_log_encerramento=:cd_log_encerramento  where id=:id",
                         {formatDateTimeDB(fDtEncerramento), fCdLogEncerramento, fId});
}

QString TAcertoEstoque::insertSaidaAcertoStatement() const
{
    const QString history = Format("SAIDA POR ACERTO REFERENTE A INVENTARIO NA DATA %s", DateToStr(fDtEncerramento));
    return SqlWithValues("INSERT INTO ESTMOVIMENTOS(CODIGO,DATA_MOVIMENTO,HISTORICO,CONTROL, REG_CONFIRMADO)"
                         "VALUES(GEN_ID(GEN_ESTMOVIMENTOS_ID,1),:DATA_MOVIMENTO,:HISTORICO,:CONTROL,'T')",
                         {formatDateTimeDB(fDtEncerramento), history, fCdControl});
}

} // namespace kq
