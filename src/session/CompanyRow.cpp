/*
 * Fills the company record from the first row of a single query that joins EMPRESA to its city and
 * street type, normalising the texts on the way.
 */
#include "session/CompanyRow.h"

#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace kq {

TInfoEmpresa ReadCompanyRow(TSQLConnection& connection)
{
    // LEFT JOIN keeps the company when its city or street type code has no match; an inner join
    // would lose the whole row.
    const Row row = connection
                        .query("SELECT E.*, C.CIDADE, C.UF AS ESTADO, L.NM_TP_LOGRADOURO FROM EMPRESA E"
                               " LEFT JOIN CEP C ON C.COD = E.CD_CIDADE"
                               " LEFT JOIN TIPO_LOGRADOURO L ON L.CD_TP_LOGRADOURO = E.CD_TP_LOGRADOURO")
                        .first();
    // Thanks to the trim and upper case, " t " in EDITA_PRONTUARIO still counts as T.
    const auto upper = [&](const char* column) { return AnsiUpperCase(row.text(column).trimmed()); };
    const auto lower = [&](const char* column) { return row.text(column).trimmed().toLower(); };
    // Designated initializers must follow the order in which TInfoEmpresa declares its members, so
    // a new one has to go in its place.
    return {
        .Fornecedor = upper("FORNECEDOR"),
        .Endereco = upper("ENDERECO"),
        .Cidade = upper("CIDADE"),
        .Estado = upper("ESTADO"),
        .Cep = upper("CEP"),
        .Cgc = upper("CGC"),
        .InscEst = upper("INSCEST"),
        .Telefone = upper("TELEFONE"),
        .Prontuario = lower("PRONTUARIO"),
        .NInterna = lower("N_INTERNA"),
        .EditaProntuario = upper("EDITA_PRONTUARIO") == "T",
        .Medico1 = row.integer("MEDICO1"),
        .Medico2 = row.integer("MEDICO2"),
        .CdCidade = row.integer("CD_CIDADE"),
        .CdTpLogradouro = upper("CD_TP_LOGRADOURO"),
        .Bairro = upper("BAIRRO"),
        .NrEndereco = upper("NR_ENDERECO"),
        .NomeTpLogradouro = upper("NM_TP_LOGRADOURO"),
        .Complemento = upper("COMPLEMENTO"),
        .Ibge = upper("IBGE"),
        .SubestoquePrincipal = row.integer("SUBESTOQUE_PRINCIPAL"),
        .KqCodCliente = row.integer("KQ_CODCLIENTE"),
    };
}

} // namespace kq
