#pragma once

#include <QString>

namespace kq {

/// Patients' membership numbers at their insurers. The checks ignore everything but the digits.
class InsurerCards {
public:
    /// The national health card (CNS). Of sixteen digits the last is ignored.
    static bool CheckCartaoSUS(const QString& Numero);
    static bool CheckCartaoUNIMED(const QString& Numero);
    /// Only an insurer of the SUS kind has its numbers checked.
    static bool MatriculaConvenioValida(int CD_CONVENIO, const QString& CD_MATRICULA);

    static QString getMatriculaConvenio(int cdConvenio, int cdCliente);
    /// The membership at insurer 1, cut to fifteen characters; not CLIENTES.CARTAO_SUS.
    static QString getCartaoSus(int cdCliente);
    static bool FatConvenioComMatricula(int CD_CONVENIO, int CD_CLIENTE);
};

} // namespace kq
