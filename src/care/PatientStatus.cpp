/*
 * Derives a patient's state from stored procedures and, for those neither admitted nor dead, from
 * the days since the last discharge. GetStatusPaciente asks for the status text first and falls
 * back on ClienteInternadoDentroPeriodoLimite, which compares the configured window with the age
 * of the latest discharge. GetStatusCliente reads a separate procedure and knows nothing of that
 * window.
 */
#include "care/PatientStatus.h"

#include "forms/util/Dates.h"
#include "platform/core/Text.h"
#include "platform/system/Clock.h"
#include "session/Configuration.h"
#include "session/Statements.h"

namespace kq {

bool PatientStatus::ClienteEstaInternado(int CD_CLIENTE, TDateTime Data)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM PP_INT_GET_INTERNADOS_POR_DIA(?, 'T', ?)", {Data, CD_CLIENTE});
}

bool PatientStatus::ClienteEstaInternado(int CD_CLIENTE)
{
    return ClienteEstaInternado(CD_CLIENTE, Now());
}

TStatusPaciente PatientStatus::GetStatusPaciente(int CD_CLIENTE)
{
    using enum TStatusPaciente;
    const QString status = TrimUpper(
        Statements::FirstRow("SELECT STATUS FROM PP_INT_GET_STATUS_PACIENTE(?)", {CD_CLIENTE}).text("STATUS"));
    if (status == u"INTERNADO")
        return spInternado;
    if (status == u"FALECIDO")
        return spFalecido;
    // Any other text, or no row at all, ends here, so a return is reported only after admission
    // and death are ruled out.
    return ClienteInternadoDentroPeriodoLimite(CD_CLIENTE, Today()) ? spRetorno : spLiberado;
}

TStatusCliente PatientStatus::GetStatusCliente(int Cliente)
{
    using enum TStatusCliente;
    static const QHash<QString, TStatusCliente> byText{
        {"INTERNADO", scInternado}, {"FALECIDO", scFalecido}, {"INDEFINIDO", scIndefinido}};
    const Row row = Statements::FirstRow("SELECT STATUS FROM PP_GET_STATUS_CLIENTE(?)", {Cliente});
    // Unlike in GetStatusPaciente the case must match; an unknown text or a missing row gives
    // scNormal.
    return byText.value(row.text("STATUS").trimmed(), scNormal);
}

int PatientStatus::GetQTDiasLimiteRetornoInternacao()
{
    // Without a company setting the window is 5 days.
    return Configuration::CompanyInteger("FL_QT_DIAS_RETORNO_ALTA", 5);
}

TDateTime PatientStatus::GetLastDateFromInternamentoCliente(int CD_CLIENTE)
{
    // MAX skips stays that have no discharge yet, so an open admission leaves the previous
    // discharge as the answer.
    return Statements::FirstRow("SELECT MAX(DT_ALTA) AS DT_ALTA FROM PP_INT_GET_INTERNACOES_PACIENTE(?)", {CD_CLIENTE})
        .dateTime("DT_ALTA");
}

int PatientStatus::GetQtDiasUltimaInternacaoPaciente(int CD_CLIENTE, TDateTime DT_MOVIMENTO)
{
    return Dates::GetDiferencaDatasDias(GetLastDateFromInternamentoCliente(CD_CLIENTE), DT_MOVIMENTO);
}

bool PatientStatus::ClienteInternadoDentroPeriodoLimite(int CD_CLIENTE, TDateTime DT_MOVIMENTO)
{
    // The last day counts: with a window of 5, a difference of 5 days is inside and 6 is not.
    // Without any discharge the count starts in 1899 and falls far outside.
    return GetQTDiasLimiteRetornoInternacao() >= GetQtDiasUltimaInternacaoPaciente(CD_CLIENTE, DT_MOVIMENTO);
}

} // namespace kq
