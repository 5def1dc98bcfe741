#pragma once

#include <QString>

namespace kq {

/// The lines at the top of every printout.
struct TCabecalhoRelatorio {
    QString Empresa;
    QString Endereco;
    QString Documentos; ///< CNPJ and CNES.
    QString Cidade;
    QString Estado;
    QString NomeForm; ///< "RelPa52" for the window frmRelPa52.
    bool EnableCodeBar = false;
    int CodCliente = 0; ///< The installation's customer code.
};

class ReportHeader {
public:
    /// Built anew from the company record. The child form's method of this name gives its own name as `formName`.
    static TCabecalhoRelatorio GetInfoCabecalhoRelatorio(const QString& formName = {});
};

} // namespace kq
