/*
 * Answers billing's questions about a professional by querying the database each time: who they
 * are, whether the insurer pays them directly, their occupation and their degree in a bill.
 * getPrestadorInfo builds on FatGetPrestadorCBOPadrao for the key of the occupation and on
 * TissDomains for its code. No result is kept between calls.
 */
#include "billing/insurers/Professionals.h"

#include "billing/insurers/TissDomains.h"
#include "session/Statements.h"

namespace kq {

TPrestadorInfo Professionals::getPrestadorInfo(int cdPrestador)
{
    // The test on TP_TISS stands in the join and not in WHERE, so that a professional without a
    // matching council is still found.
    const Row row = Statements::FirstRow(
        "SELECT M.*, T.CD_NM_TISS FROM MEDICOS M"
        " LEFT JOIN FAT_TISS T ON T.CD_TISS = M.CD_TP_CONSELHO_TISS AND T.TP_TISS = 152 WHERE M.COD = ?",
        {cdPrestador});
    // An unknown professional gives a record with COD 0 and spares the occupation queries.
    if (!row)
        return {};
    const int occupation = FatGetPrestadorCBOPadrao(cdPrestador);
    return {
        .COD = row.integer("COD"),
        .MEDICO = row.text("MEDICO"),
        .TipoConselho = row.text("CD_NM_TISS"),
        .CRM = row.text("CRM"),
        .UF_CONSELHO = row.text("UF_CONSELHO"),
        .CPF = row.text("CPF"),
        .CNS_PROFISSIONAL = row.text("CNS_PROFISSIONAL"),
        .CBO = occupation > 0 ? TissDomains::FatGetCodDominioTISS(occupation) : QString(),
        .INTERNO = row.flag("INTERNO"),
        .FL_ATIVO = row.flag("FL_ATIVO"),
    };
}

bool Professionals::FatisPrestadorConveniado(int CD_PRESTADOR, int CD_CONVENIO)
{
    // Only the value '5' marks direct payment; a row with another value counts the same as no row.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM CONV_PAGA_MEDICO WHERE CODMEDICO = ? AND CODCONVENIO = ? AND PAGO_PELO_CONVENIO = '5'",
        {CD_PRESTADOR, CD_CONVENIO});
}

int Professionals::FatGetPrestadorCBOPadrao(int CD_PRESTADOR)
{
    return Statements::FirstRow("SELECT CD_CBO_TISS FROM GLO_PRESTADOR_CBO"
                                " WHERE CD_PRESTADOR = ? AND IS_PRINCIPAL = 'T' AND FL_ATIVO = 'T'",
                                {CD_PRESTADOR})
        .integer("CD_CBO_TISS");
}

bool Professionals::FatisPrestadorCBOPadrao(int CD_PRESTADOR, int CD_CBO)
{
    // With CD_CBO 0 this is true for a professional without a principal occupation.
    return FatGetPrestadorCBOPadrao(CD_PRESTADOR) == CD_CBO;
}

int Professionals::FatGetTpProfissionalGuiaIndividual(int codProfissional, int codItem, int cdFatura)
{
    return Statements::FirstRow("SELECT P.CD_TP_PROFISSIONAL FROM FAT_FATURAMENTO_GUIAS_PROC P"
                                " JOIN FAT_FATURAMENTO_GUIAS G ON G.ID_GUIA = P.ID_GUIA"
                                " WHERE P.CD_PRESTADOR = ? AND P.CD_PROCEDIMENTO = ? AND G.CD_FATURA = ?",
                                {codProfissional, codItem, cdFatura})
        .integer("CD_TP_PROFISSIONAL");
}

} // namespace kq
