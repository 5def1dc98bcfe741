#pragma once

#include <QString>

namespace kq {

/// What an interdiction, or a movement of an admission, refers to.
enum class TTipoMovimento {
    tmLeito = 0,  ///< VALOR1 is the room and VALOR2 the bed.
    tmSetor = 1,  ///< VALOR1 is the sector.
    tmQuarto = 2, ///< VALOR1 is the room.
};

/// The text that the TIPO columns store; the database's procedures compare with the same words.
inline QString GetDescricaoTipoMovimentoInternacao(TTipoMovimento Tipo)
{
    switch (Tipo) {
    case TTipoMovimento::tmLeito: return "LEITO";
    case TTipoMovimento::tmSetor: return "SETOR";
    case TTipoMovimento::tmQuarto: return "QUARTO";
    }
    return {};
}

} // namespace kq
