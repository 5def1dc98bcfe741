/*
 * Reads one discharged admission from the hospital database and inserts it as a row of the SUS
 * table INTERNACOES. The constructor loads the admission at once, so an object that exists has
 * found a discharge. Each assigned field lands in the shared row_, from which SaveData later
 * builds the statement. The stay's number is not part of row_: it is fetched at the moment of
 * writing, under a lock.
 */
#include "exports/sus/ExportaInternamento.h"

#include "platform/core/Format.h"
#include "session/Locks.h"

namespace kq {

TExportaInternamento::TExportaInternamento(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao)
    : TBaseExportacaoSus(conexao, conexaoSUS, cdInternacao)
{
    SetCD_INTERNAMENTO(INTERNACAO());
}

void TExportaInternamento::SetCD_INTERNAMENTO(int cd)
{
    // Nothing in the SQL ties A to I. They belong together only because GetCD_ALTA looked up the
    // discharge for the same cd.
    const Row stay = hospitalRow("SELECT I.DT_INTERNACAO, I.LEITO, A.DT_ALTA, A.CD_TIPO_ALTA, I.CD_QUARTO, I.CD_MEDICO,"
                                 " I.CD_PACIENTE, I.CD_PRONTUARIO"
                                 " FROM PP_INT_GET_DETALHES_INTERNACAO(?) I, INT_ALTAS A WHERE A.CD_ALTA = ?",
                                 {cd, GetCD_ALTA(cd)});
    // Stands before the first assignment, so an admission without a discharge leaves the values
    // loaded earlier untouched.
    if (stay.isNull("DT_ALTA"))
        throw Exception(Format("A alta da internação %d não foi localizada. Nada foi exportado para o SUS.", cd));
    code_ = cd;
    SetREGISTRO(stay.text("CD_PRONTUARIO"));
    DATA_EMISSAO = stay.text("DT_INTERNACAO");
    DATA_DA_INTERNACAO = stay.text("DT_INTERNACAO");
    DATA_DA_ALTA = stay.text("DT_ALTA");
    MOTIVO_ALTA = stay.text("CD_TIPO_ALTA");
    ENFERMARIA = stay.text("CD_QUARTO");
    LEITO = stay.text("LEITO");
    CPF_SOLICITANTE = GetCPF_SOLICITANTE(stay.integer("CD_MEDICO"));
    // Must follow the line above, because it reads back the field just filled: the requesting
    // doctor is also exported as the responsible one.
    CPF_RESPONSAVEL = CPF_SOLICITANTE();
    NOME_RESPONSAVEL = GetNM_RESPONSAVEL(stay.integer("CD_PACIENTE"));
    const TProcedimentoCID performed = GetPROCEDIMENTOS(cd);
    PROCED_SOLICITADO = performed.CD_PROCEDIMENTO;
    CID_PRIMARIO = performed.CID;
    USERINCLUDE = "";
}

int TExportaInternamento::GetCD_ALTA(int cd) const
{
    // The highest code counts as the newest: with codes 10 and 14 of kind A and 17 of another
    // kind, the result is 14. MAX over no rows is NULL, which becomes 0.
    return resultValue("SELECT MAX(CD_ALTA) FROM INT_ALTAS WHERE TIPO_ALTA = 'A' AND CD_INTERNAMENTO = ?", {cd},
                       ftInteger)
        .toInt();
}

QString TExportaInternamento::GetCPF_SOLICITANTE(int cd) const
{
    return hospitalRow("SELECT CPF FROM MEDICOS WHERE COD = ?", {cd}).text("CPF");
}

QString TExportaInternamento::GetNM_RESPONSAVEL(int cd) const
{
    return hospitalRow("SELECT RESPONSAVEL FROM CLIENTES WHERE REGISTRO = ?", {cd}).text("RESPONSAVEL");
}

TProcedimentoCID TExportaInternamento::GetPROCEDIMENTOS(int cd) const
{
    // The braces fill the struct in member order. Both members are strings, so swapping the two
    // queries would still compile and would export the CID as the procedure.
    return {hospitalRow("SELECT CD_PROCEDIMENTO FROM PP_INT_GET_PROC_ALTA(?)", {cd}).text("CD_PROCEDIMENTO"),
            hospitalRow("SELECT CID10_1 FROM INT_INTERNAMENTOS_AUX WHERE CD_INTERNAMENTO = ?", {cd}).text("CID10_1")};
}

bool TExportaInternamento::refused() const
{
    return Refuse(REGISTRO().isEmpty() ? Format("O paciente %d da internação %d não possui prontuário válido no"
                                                " cadastro. Nada foi exportado para o SUS.",
                                                patientCode(), code_)
                                       : QString());
}

bool TExportaInternamento::SaveData()
{
    if (refused())
        return false;
    // The patient's next number is taken under the patient's lock: two workstations would otherwise take the same.
    return Locks::Holding({"SUS.INTERNACOES", REGISTRO()}, [this] {
        // The number has to be read inside the callback. Read before the lock is held, it could
        // already be used by another workstation when the insert runs.
        const ColumnValues key{{"NR_INTERNACAO", GetNR_INTERNACAO()}, {"REGISTRO", REGISTRO()}};
        return writeSus(InsertStatement("INTERNACOES", key + row_.values()));
    });
}

} // namespace kq
