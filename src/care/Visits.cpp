/*
 * Reads emergency visits from LUSINDE_ENTIQUETAS, joined with the names they refer to. GetPAInfo
 * fills a record for one visit, and paGetUltimosDataMedico turns a patient's latest visits into
 * display text. Both only read, and both drop visits whose joined rows are missing.
 */
#include "care/Visits.h"

#include "platform/core/Format.h"
#include "session/Statements.h"

namespace kq {

TPAInfo Visits::GetPAInfo(int CD_ATENDIMENTO)
{
    const Row row = Statements::FirstRow(
        "SELECT A.COD_PACIENTE, A.COD_MEDICO, A.COD_CONV, P.NOME, M.MEDICO, C.CONVENIO, A.DATA, A.DT_SAIDA, P.SEXO"
        " FROM LUSINDE_ENTIQUETAS A"
        " JOIN CLIENTES P ON P.REGISTRO = A.COD_PACIENTE"
        " JOIN MEDICOS M ON M.COD = A.COD_MEDICO"
        " JOIN CONVENIOS C ON C.COD = A.COD_CONV"
        " WHERE A.COD_ID = ?",
        {CD_ATENDIMENTO});
    // Returning early keeps the defaults of TPAInfo; otherwise the missing SEXO text would be
    // taken for female.
    if (!row)
        return {};
    return {
        .COD_PACIENTE = row.integer("COD_PACIENTE"),
        .COD_MEDICO = row.integer("COD_MEDICO"),
        .COD_CONV = row.integer("COD_CONV"),
        .NOME = row.text("NOME"),
        .MEDICO = row.text("MEDICO"),
        .CONVENIO = row.text("CONVENIO"),
        .DATA = row.dateTime("DATA"),
        .DT_SAIDA = row.dateTime("DT_SAIDA"),
        .Sexo = SexFromText(row.text("SEXO")),
    };
}

TPaUltimosDataMedico Visits::paGetUltimosDataMedico(int cdCliente)
{
    // The server sorts before FIRST 3 cuts, so these are the newest. A visit without a matching
    // doctor takes none of the three places.
    const auto visits = Statements::Rows("SELECT FIRST 3 A.DATA, M.COD, M.MEDICO"
                                         " FROM LUSINDE_ENTIQUETAS A JOIN MEDICOS M ON M.COD = A.COD_MEDICO"
                                         " WHERE A.COD_PACIENTE = ? ORDER BY A.DATA DESC",
                                         {cdCliente});
    TPaUltimosDataMedico latest;
    // Each visit adds to both lists, which keeps their positions paired; fewer than three visits
    // give shorter lists.
    for (const Row& visit : visits) {
        latest.Datas << FormatDateTime("dd/mm/yy hh:mm", visit.dateTime("DATA"));
        latest.Medicos << Format("%d - %s", visit.integer("COD"), visit.text("MEDICO"));
    }
    return latest;
}

} // namespace kq
