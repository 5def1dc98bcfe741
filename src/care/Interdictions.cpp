/*
 * Looks up closures of beds, rooms and sectors, and admission movements that name them, without
 * writing anything. Questions about stored rows go through findItem, which completes the caller's
 * query with the kind and the values. The question about one moment goes through interdictionAt to
 * a stored procedure chosen by the kind. An empty row travels back as false, 0 or not closed.
 */
#include "care/Interdictions.h"

#include "platform/core/Format.h"
#include "session/Statements.h"

namespace kq {
namespace {

/// The first row about an item. `query` ends where a further condition may follow.
Row findItem(QString query, TTipoMovimento kind, int value1, int value2, int value3 = 0)
{
    // Starts right after the caller's "WHERE" or "AND", so the query passed in has to end with one
    // of them.
    query += " TIPO = ? AND VALOR1 = ?";
    Args args{GetDescricaoTipoMovimentoInternacao(kind), value1};
    // Condition and argument are added together, so placeholders and values stay in step: 12 and 0
    // add only " AND VALOR2 = ?" with 12.
    for (const auto& [column, value] : {std::pair{"VALOR2", value2}, {"VALOR3", value3}}) {
        if (value > 0) {
            query += Format(" AND %s = ?", column);
            args << value;
        }
    }
    return Statements::FirstRow(query, args);
}

Row interdictionAt(TTipoMovimento kind, TDateTime moment, int value1, int value2)
{
    // Only the bed procedure takes value2, since a bed is named by two values; for a room or a
    // sector it is ignored.
    switch (kind) {
    case TTipoMovimento::tmLeito:
        return Statements::FirstRow("SELECT * FROM PP_INT_INTERDITADO_LEITO(?, ?, ?)", {value1, value2, moment});
    case TTipoMovimento::tmQuarto:
        return Statements::FirstRow("SELECT * FROM PP_INT_INTERDITADO_QUARTO(?, ?)", {value1, moment});
    case TTipoMovimento::tmSetor:
        return Statements::FirstRow("SELECT * FROM PP_INT_INTERDITADO_SETOR(?, ?)", {value1, moment});
    }
    // Any other kind has no procedure; its empty row makes ItemInterditadoNaData answer not
    // closed.
    return {};
}

} // namespace

bool Interdictions::ItemJaInterditado(TTipoMovimento TIPO, int VALOR1, int VALOR2)
{
    return bool(findItem("SELECT 1 FROM INT_INTERDICOES WHERE", TIPO, VALOR1, VALOR2));
}

int Interdictions::GetCodigoItemInterditado(TTipoMovimento TIPO, int VALOR1, int VALOR2)
{
    return findItem("SELECT CD_INTERDICOES FROM INT_INTERDICOES WHERE DT_FIM IS NULL AND", TIPO, VALOR1, VALOR2)
        .integer("CD_INTERDICOES");
}

TInterdicao Interdictions::ItemInterditadoNaData(TTipoMovimento TIPO, TDateTime Data, int VALOR1, int VALOR2)
{
    const Row row = interdictionAt(TIPO, Data, VALOR1, VALOR2);
    return {row.text("RESULT") == u"S", row.dateTime("DT_INICIO"), row.dateTime("DT_FINAL")};
}

bool Interdictions::ItemMovimentouInternacao(TTipoMovimento TIPO, int VALOR1, int VALOR2, int VALOR3)
{
    return bool(findItem("SELECT 1 FROM INT_INTERNAMENTOS_MOV WHERE", TIPO, VALOR1, VALOR2, VALOR3));
}

} // namespace kq
