#pragma once

namespace kq {

/// What a record is opened for, by a registration window or by an operation that loads it.
enum class TOperacaoEfetuada { Novo = 0, Editar = 1, Visualizar = 2 };

} // namespace kq
