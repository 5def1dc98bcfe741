#pragma once

#include <QString>

namespace kq {

enum class TSexo { sxMasculino = 0, sxFeminino = 1 };

/// Of CLIENTES.SEXO: anything but exactly "MASCULINO" is female.
inline TSexo SexFromText(const QString& text)
{
    return text == u"MASCULINO" ? TSexo::sxMasculino : TSexo::sxFeminino;
}

} // namespace kq
