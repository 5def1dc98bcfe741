/*
 * Answers questions about guides with one bound query per method and keeps nothing between calls.
 * The yes-or-no checks test whether a row came back; the lookups copy the first row into a record.
 */
#include "billing/bills/Guides.h"

#include "session/Statements.h"

namespace kq {

bool Guides::FatGuiaConvenioDataInvalida(TDate Data, int CD_INTERNAMENTO, int CD_CONVENIO)
{
    // DT_VALIDADE is the last day covered: the time of day is dropped, so a guide valid until the
    // 10th still covers the 10th at 15:00. A guide without a date never matches.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM INT_GUIAS_CONVENIO WHERE CD_INTERNAMENTO = ? AND CD_CONVENIO = ? AND DT_VALIDADE >= ?",
        {CD_INTERNAMENTO, CD_CONVENIO, Data.datePart()});
}

bool Guides::FatGuiaConvenioExiste(const QString& CD_GUIA, int CD_INTERNACAO, int CD_CONVENIO)
{
    // The admission's own use of the number is left out, or its guide would count as taken by
    // itself.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM PP_INT_GET_DETALHE_GUIA(?) WHERE CD_CONVENIO = ? AND CD_INTERNAMENTO <> ?",
        {CD_GUIA, CD_CONVENIO, CD_INTERNACAO});
}

TControleGuiaConvenio Guides::FatGetControleGuiaConvenio(int CD_INTERNACAO)
{
    const Row row = Statements::FirstRow(
        "SELECT CONVENIO_MATRICULA, CONVENIO_GUIA, CONVENIO_DT_VALIDADE FROM PP_INT_GET_DETALHES_INTERNACAO(?)",
        {CD_INTERNACAO});
    return {row.text("CONVENIO_MATRICULA").left(17), row.text("CONVENIO_GUIA").left(25),
            row.dateTime("CONVENIO_DT_VALIDADE")};
}

TFatGuiaInfo Guides::fatGetGuiaPrincipalFatura(int cdFatura)
{
    // No order is asked for, so with two principal guides either may come back.
    const Row row = Statements::FirstRow(
        "SELECT * FROM FAT_FATURAMENTO_GUIAS WHERE CD_FATURA = ? AND FL_PRINCIPAL = 'T'", {cdFatura});
    return {row.text("NR_GUIA"), row.text("NR_AUTORIZACAO"), row.dateTime("VALIDADE_AUTORIZACAO"),
            row.dateTime("VALIDADE_GUIA"), true};
}

TFatGuiaInfo Guides::fatGetGuiaPrestadorProcFatura(int cdFatura, int cdPrestador, int cdProcedimento)
{
    const Row row = Statements::FirstRow(
        "SELECT G.* FROM FAT_FATURAMENTO_GUIAS G JOIN FAT_FATURAMENTO_GUIAS_PROC P ON P.ID_GUIA = G.ID_GUIA"
        " WHERE G.CD_FATURA = ? AND P.CD_PRESTADOR = ? AND P.CD_PROCEDIMENTO = ?",
        {cdFatura, cdPrestador, cdProcedimento});
    return {row.text("NR_GUIA"), row.text("NR_AUTORIZACAO"), row.dateTime("VALIDADE_GUIA"),
            row.dateTime("VALIDADE_AUTORIZACAO"), false};
}

} // namespace kq
