/*
 * Answers questions about inpatient stays straight from the database and keeps no state.
 * GetInternaInfo turns a client's or an admission's code into one admission code, and
 * loadAdmission turns that into a filled record, adding the TISS accommodation. Each failed search
 * on that path ends in notFound, so the user gets one message and the caller an empty record. The
 * remaining methods are single queries that show no message.
 */
#include "care/Admissions.h"

#include "billing/insurers/TissDomains.h"
#include "platform/ui/Dialogs.h"
#include "session/Statements.h"

namespace kq {
namespace {

// The empty record has INTERNACAO 0, by which a caller can tell it from a real admission.
TInternaInfo notFound(const QString& message)
{
    Dialogs::Information(message);
    return {};
}

TInternaInfo loadAdmission(int code)
{
    const Row row = Statements::FirstRow("SELECT * FROM PP_INT_GET_DETALHES_INTERNACAO(?)", {code});
    if (!row)
        return notFound("Internamento não localizado, verifique!");

    // The mapping depends on the insurer as well as on the room type. The result is kept because
    // the record needs the code itself and two descriptions derived from it.
    const int accommodation =
        TissDomains::FatGetTipoAposentoHospitalTISS(row.integer("CD_CONVENIO"), row.integer("CD_TIPO_APOSENTO"));
    // Designated initializers must follow the order in which TInternaInfo declares its fields. A
    // field added there but not here silently keeps its default.
    return {
        .CD_ESPECIALIDADE = row.integer("CD_ESPECIALIDADE"),
        .NM_ESPECIALIDADE = row.text("NM_ESPECIALIDADE"),
        .CD_PACIENTE = row.integer("CD_PACIENTE"),
        .NM_PACIENTE = row.text("NM_PACIENTE"),
        .DT_NASCIMENTO = row.dateTime("DT_NASCIMENTO"),
        .IDADE_ATUAL = row.integer("IDADE_ATUAL"),
        .ENDERECO = row.text("ENDERECO"),
        .BAIRRO = row.text("BAIRRO"),
        .NUMERO = row.text("NUMERO"),
        .SEXO = row.text("SEXO"),
        .Sexo = SexFromText(row.text("SEXO")),
        .CD_CIDADE = row.integer("CD_CIDADE"),
        .NM_CIDADE = row.text("NM_CIDADE"),
        .CD_CONVENIO = row.integer("CD_CONVENIO"),
        .NM_CONVENIO = row.text("NM_CONVENIO"),
        .DT_INTERNACAO = row.dateTime("DT_INTERNACAO"),
        .CD_QUARTO = row.integer("CD_QUARTO"),
        .NM_QUARTO = row.text("NM_QUARTO"),
        .LEITO = row.integer("LEITO"),
        .NM_LEITO = row.text("NM_LEITO"),
        .CD_MEDICO = row.integer("CD_MEDICO"),
        .NM_MEDICO = row.text("NM_MEDICO"),
        .CD_SETOR = row.integer("CD_SETOR"),
        .NM_SETOR = row.text("NM_SETOR"),
        .CD_ALTA = row.integer("CD_ALTA"),
        .DT_ALTA = row.dateTime("DT_ALTA"),
        .INTERNACAO = row.integer("INTERNACAO"),
        .CONVENIO_MATRICULA = row.text("CONVENIO_MATRICULA"),
        .CONVENIO_GUIA = row.text("CONVENIO_GUIA"),
        .CONVENIO_DT_VALIDADE = row.dateTime("CONVENIO_DT_VALIDADE"),
        .CD_PRONTUARIO = row.integer("CD_PRONTUARIO"),
        .ID_DT_INTERNACAO = row.integer("ID_DT_INTERNACAO"),
        .ID_QUARTO_LEITO = row.integer("ID_QUARTO_LEITO"),
        .ID_MEDICO = row.integer("ID_MEDICO"),
        .ID_SETOR = row.integer("ID_SETOR"),
        .TIPO_LEITO = row.text("TIPO_LEITO"),
        .CD_TIPO_APOSENTO = row.integer("CD_TIPO_APOSENTO"),
        .NM_TIPO_APOSENTO = row.text("NM_TIPO_APOSENTO"),
        .CD_TISS_APOSENTO = accommodation,
        .CD_NM_TISS_APOSENTO = TissDomains::FatGetCodDescDominioTISS(accommodation, 0),
        .NM_TISS_APOSENTO = TissDomains::FatGetDescDominioTISS(accommodation),
    };
}

} // namespace

TInternaInfo Admissions::GetInternaInfo(int CodCliente, int CodInterna)
{
    // The client's code wins: with 12 and 500, admission 500 is not looked at, even if client 12
    // has no open one. With 0 and 500, admission 500 is loaded.
    if (CodCliente >= 1) {
        // The conditions on discharge and type belong to this search alone; a search by admission
        // code does not apply them here.
        const int open = Statements::FirstRow("SELECT CD_INTERNAMENTO FROM INT_INTERNAMENTOS"
                                              " WHERE CD_PACIENTE = ? AND DT_ALTA IS NULL AND TP_INTERNAMENTO = 'I'",
                                              {CodCliente})
                             .integer("CD_INTERNAMENTO");
        // A query without a row reads as code 0.
        if (open < 1)
            return notFound("Não localizado internamento ativo para este cliente, verifique!");
        return loadAdmission(open);
    }
    if (CodInterna < 1)
        return notFound("Não foi possível localizar a internação, sem valores nos parâmetros de busca!");
    return loadAdmission(CodInterna);
}

bool Admissions::IntExisteConsumoInternamento(int codInternacao)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM ESTMOVIMENTOS WHERE INTERNACAO = ?", {codInternacao});
}

bool Admissions::IntExisteTaxaInternamento(int codInternacao)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM INT_INTERNAMENTO_TAXA WHERE CD_INTERNAMENTO = ?", {codInternacao});
}

int Admissions::GetLogIDInternamento(int CD_INTERNAMENTO)
{
    // FirstRow takes the lowest ID, so the ordering is what makes this the first movement. An
    // admission without movements gives 0.
    return Statements::FirstRow("SELECT CD_LOG FROM INT_INTERNAMENTOS_MOV WHERE CD_INTERNAMENTO = ? ORDER BY ID",
                                {CD_INTERNAMENTO})
        .integer("CD_LOG");
}

} // namespace kq
