/*
 * Fills the heading of a printout from a single read of the company record, putting CEP and CNPJ
 * into their printed form.
 */
#include "session/ReportHeader.h"

#include "forms/util/Formatting.h"
#include "platform/core/Format.h"
#include "session/Configuration.h"

namespace kq {

TCabecalhoRelatorio ReportHeader::GetInfoCabecalhoRelatorio(const QString& formName)
{
    const TInfoEmpresa company = Configuration::GetEmpresaInfo();
    // The first three characters of `formName` are dropped whatever they are, and the default
    // empty name gives an empty NomeForm. An empty address part still leaves its dash.
    return {
        .Empresa = company.Fornecedor,
        .Endereco = Format("%s %s - %s - %s - %s - %s - %s - %s", company.NomeTpLogradouro, company.Endereco,
                           company.NrEndereco, company.Bairro, company.Cidade, company.Estado,
                           Formatting::FormataCep(company.Cep), company.Telefone),
        .Documentos = Format("CNPJ: %s - CNES: %s", Formatting::FormataCNPJ_CPF(company.Cgc), company.CnesHospital),
        .Cidade = company.Cidade,
        .Estado = company.Estado,
        .NomeForm = formName.mid(3),
        .EnableCodeBar = company.EnableBarCode,
        .CodCliente = company.KqCodCliente,
    };
}

} // namespace kq
