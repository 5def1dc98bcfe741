/*
 * Builds the text of the INSERT for one unit's movement line; running it is left to the caller.
 */
#include "stock/internal/UnitExit.h"

#include "platform/db/SqlText.h"
#include "session/SqlLiterals.h"

namespace kq {

QString InsertStatementOf(const UnitExit& exit)
{
    // The values are matched to the named placeholders by position, so the list must keep their
    // order in the text. The key is drawn from the generator when the statement runs, not when it
    // is built.
    return SqlWithValues(
        "INSERT INTO ESTMOVIQUANTIDADE ( CODIGO,PRODUTO,CONTROL,SUB_ESTOQUE_ORIGEN,SUB_ESTOQUE_DESTINO,"
        " QUANTIDADE,QUANTIDADE_DEVOLVIDA,ESTOQUE_ANTES,CUSTOMEDIO_ANTES,"
        " DESCONTO,ICMS,IPI,VALOR_TOTAL,ST,CUSTO_NF,VALOR_ICMS,VALOR_IPI,"
        " VALOR_DESCONTO,DATA_MOVIMENTO,TIPO_OPERACAO,FATURADO_CONVENIO,"
        " ENTRAREMESTOQUENFCONSIGNA,PRECO_DE_VENDA,REG_CONFIRMADO,CD_BARCODE)"
        " VALUES (GEN_ID(GEN_ESTMOVIQUANTIDADE_ID,1),:PRODUTO,:CONTROL,:SUB_ESTOQUE_ORIGEN, NULL,"
        " 1.000000,0,0,0, 0,0,0,0,'',0,0, 0,0,:DATA_MOVIMENTO,:TIPO_OPERACAO, '',0,0, 'F',:CD_BARCODE)",
        {exit.product, exit.transaction, exit.subStock, SqlLiterals::FormatDateTimeDB(exit.date.datePart()),
         exit.movementCode, exit.barcode});
}

} // namespace kq
