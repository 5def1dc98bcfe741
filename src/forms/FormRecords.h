#pragma once

#include "components/OperacaoEfetuada.h"

namespace kq {

enum class TTipoForm : unsigned char { Cadastro = 0, Relatorio = 1, Filho = 3 };

/// Where one control stands, in tab order, in relation to another.
enum class TPosicaoControle { Antes = 0, Depois = 1, Mesmo = 2 };

/// What the caller of a client lookup wants back. Each descendant of the lookup defines its own values.
enum class TResultConsultaClientes : int {};

} // namespace kq
