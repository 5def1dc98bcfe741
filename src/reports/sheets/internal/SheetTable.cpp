/*
 * Holds the caption, query and variables of every printed form and finds them by the form's name.
 * Queries are put together from pieces, each pairing columns with the joins that they need; a
 * source piece comes first and supplies the aliases that the others build on. The visit,
 * newer-visit and exam builders add their source and conditions, and definitions() combines them
 * into rows. The table is built once, on the first lookup.
 */
#include "reports/sheets/internal/SheetTable.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace kq {
namespace {

/// Columns and the tables that they come from. A is the visit and P its patient. Every join is outer, so that a visit
/// that lacks its doctor or town still prints.
struct Piece {
    // Without a comma at either end, since select() puts the commas between pieces.
    const char* columns;
    // Appended as it stands, so it opens with a space, except in a source piece, whose text
    // follows FROM directly. A piece that reads only tables already joined leaves it empty.
    const char* joins = "";
};
using Pieces = QList<Piece>;

// Needs only P, so it serves both visit tables. Its aliases TL and CI, like those of the other
// pieces, must stay unique among pieces used together.
constexpr Piece Patient{
    "P.REGISTRO AS CD_CLIENTE, P.NOME, P.PRONTUARIO, P.NASCIMENTO, P.SEXO, P.ESTADOCIVIL, P.CGC, P.CPF_CLI, P.MAE,"
    " P.PAI, TL.NM_TP_LOGRADOURO, P.ENDERECO, P.NUMERO, P.BAIRRO, P.CEP, P.TELEFONE, CI.CIDADE, CI.UF",
    " LEFT JOIN TIPO_LOGRADOURO TL ON TL.CD_TP_LOGRADOURO = P.CD_TP_LOGRADOURO"
    " LEFT JOIN CEP CI ON CI.COD = P.CODCIDADE"};
constexpr Piece Responsible{"P.RESPONSAVEL, P.ID_RESPONSAVEL, P.DOC_RESPONSAVEL, P.FONERES"};
// Joins CEP a second time, under CR, because the responsible person may live in another town than
// the patient. The renamed columns keep both towns apart in one row.
constexpr Piece ResponsibleAddress{
    "P.ENDERECORES, P.NUMERO_ENDERECO_RESPONSAVEL, CR.CIDADE AS CIDADE_RESPONSAVEL, CR.UF AS UF_RESPONSAVEL",
    " LEFT JOIN CEP CR ON CR.COD = P.CD_CIDADE_RESPONSAVEL"};
constexpr Piece Profession{"PR.NM_PROFISSAO", " LEFT JOIN PROFISSOES PR ON PR.CD_PROFISSAO = P.CD_PROFISSAO"};
/// The national health card is the membership at a public-health insurer, of which there may be several.
constexpr Piece HealthCard{"(SELECT FIRST 1 S.MATRICULA FROM INT_CONVENIOS_CLIENTE S"
                           " JOIN CONVENIOS SC ON SC.COD = S.CD_CONVENIO AND SC.TP_CONVENIO = '1'"
                           " WHERE S.CD_CLIENTE = P.REGISTRO AND S.MATRICULA <> '' ORDER BY S.CD_CONVENIO) AS CNS"};

// Also supplies ACIDENTE_TRABALHO, which the ACIDENTE variable reads; a form that lists ACIDENTE
// needs this piece unless its mark is left blank.
constexpr Piece DoctorAndInsurer{
    "A.COD_MEDICO AS CD_MEDICO, M.MEDICO, M.CRM, C.CONVENIO, A.NUM_CARTEIRA, A.DT_SAIDA, A.ACIDENTE_TRABALHO",
    " LEFT JOIN MEDICOS M ON M.COD = A.COD_MEDICO LEFT JOIN CONVENIOS C ON C.COD = A.COD_CONV"};
// Matches the patient and the insurer of this very visit, so memberships at other insurers stay
// out.
constexpr Piece Membership{
    "MC.MATRICULA, MC.DT_VALIDADE, MC.TITULAR",
    " LEFT JOIN INT_CONVENIOS_CLIENTE MC ON MC.CD_CLIENTE = P.REGISTRO AND MC.CD_CONVENIO = A.COD_CONV"};
// COD_FUN is also what the USUARIO_RESP variable looks its user up by.
constexpr Piece DeskUser{"A.COD_FUN, U.NOME AS NM_USUARIO", " LEFT JOIN USUARIO U ON U.COD = A.COD_FUN"};
constexpr Piece Sector{"SE.SETOR", " LEFT JOIN SETORES SE ON SE.CODIGO = A.CD_SETOR"};
constexpr Piece OriginAndReason{"PC.NM_PROCEDENCIA, MO.NM_MOTIVO",
                                " LEFT JOIN PA_ATENDIMENTOS_PROCEDENCIA PC ON PC.CD_PROCEDENCIA = A.CD_PROCEDENCIA"
                                " LEFT JOIN PA_ATENDIMENTOS_MOTIVO MO ON MO.CD_MOTIVO = A.CD_MOTIVO"};
// A sex other than the two named comes out null. For the two IIF columns, whatever differs from
// the tested letter, null included, takes the second text: CONSULTA or SIM.
constexpr Piece ExpenseHeading{"P.NOME, TRIM(DECODE(P.SEXO, 'MASCULINO', 'MASC', 'FEMININO', 'FEM')) AS SEXO,"
                               " TRIM(IIF(A.TP_CONSULTA = 'P', 'PROCEDIMENTO', 'CONSULTA')) AS TP_CONSULTA,"
                               " TRIM(IIF(A.ACIDENTE_TRABALHO = 'N', 'NÃO', 'SIM')) AS DS_ACIDENTE"};

/// Of the requested exams E.
constexpr Piece Exams{
    "E.CD_PROC_INTERNO, E.QUANTIDADE, E.DT_SOLICITACAO, E.NR_SEQUENCIA_RX, T.CO_PROCEDIMENTO, T.NO_PROCEDIMENTO,"
    " T.DS_PROCEDIMENTO, COALESCE(MS.MEDICO, E.NM_MEDICO_SOLICITANTE) AS NM_SOLICITANTE",
    " LEFT JOIN SUN_TB_PROCEDIMENTO T"
    " ON T.CD_PROC_INTERNO = E.CD_PROC_INTERNO AND T.DT_COMPETENCIA = E.DT_COMPETENCIA_PROC"
    " LEFT JOIN MEDICOS MS ON MS.COD = E.CD_MEDICO_SOLICITANTE"};
// The ID settles the order among requests for the same procedure.
constexpr auto ByProcedure = " ORDER BY E.CD_PROC_INTERNO, E.ID";

QString select(const Pieces& pieces)
{
    QStringList columns;
    QString tables;
    for (const Piece& piece : pieces) {
        columns += piece.columns;
        tables += piece.joins;
    }
    return Format("SELECT %s FROM %s", columns.join(", "), tables);
}

// The three sources give their code, moment and age the same names, so that templates can share their parts.

QString visit(const Pieces& pieces)
{
    const Piece source{"A.COD_ID AS CD_ATENDIMENTO, A.DATA, A.IDADE",
                       "LUSINDE_ENTIQUETAS A LEFT JOIN CLIENTES P ON P.REGISTRO = A.COD_PACIENTE"};
    return select(Pieces{source} + pieces) + " WHERE A.COD_ID = :COD_ID";
}

/// A visit of the newer emergency-care module.
QString newerVisit(const Pieces& pieces)
{
    // A is another table here, with other column names. The definitions pair it only with pieces
    // that read no A.COD_ columns.
    const Piece source{"A.CD_ATENDIMENTO, A.DT_ATENDIMENTO AS DATA, A.IDADE_QT AS IDADE",
                       "PA_ATENDIMENTOS A LEFT JOIN CLIENTES P ON P.REGISTRO = A.CD_CLIENTE"};
    return select(Pieces{source} + pieces) + " WHERE A.CD_ATENDIMENTO = :CD_ATENDIMENTO";
}

QString admissionExams()
{
    // The patient's data come from the procedure, not from CLIENTES, so there is no NASCIMENTO or
    // CD_CLIENTE. Variables computed from those, such as F_IDADE, cannot be listed for this form.
    // The conditions on E sit in the join, so an admission without exams still yields a row with
    // its heading.
    const Piece source{
        "I.INTERNACAO AS CD_ATENDIMENTO, I.DT_INTERNACAO AS DATA, I.IDADE_ATUAL AS IDADE, I.NM_PACIENTE,"
        " I.CD_PRONTUARIO, I.DT_NASCIMENTO, I.SEXO, I.NM_CONVENIO, I.CONVENIO_MATRICULA, I.CONVENIO_GUIA, I.NM_SETOR,"
        " I.NM_QUARTO, I.NM_LEITO, I.NM_MEDICO, I.NM_ESPECIALIDADE",
        "PP_INT_GET_DETALHES_INTERNACAO(:CD_INTERNACAO) I"
        " LEFT JOIN H_ATENDIMENTO_SADT E ON E.CD_ATENDIMENTO = :CD_ATENDIMENTO AND E.TP_ATENDIMENTO = 'I'"};
    return select({source, Exams}) + ByProcedure;
}

QString visitExams()
{
    // Introduces E, which the joins of Exams refer to, and so must precede it. The type 'P' keeps
    // out admission requests that happen to have the same code.
    const Piece requests{"E.ID",
                         " LEFT JOIN H_ATENDIMENTO_SADT E ON E.CD_ATENDIMENTO = A.COD_ID AND E.TP_ATENDIMENTO = 'P'"};
    return visit({Patient, DoctorAndInsurer, requests, Exams}) + ByProcedure;
}

// A row's variables and query belong together: DATA_MEDICO_1 needs the CD_CLIENTE of Patient, and
// USUARIO_RESP the COD_FUN of DeskUser. When a piece is removed from a query, check the names
// listed beside it.
std::vector<SheetDefinition> definitions()
{
    using Names = QStringList;
    const Names header{"EMPRESA", "ENDERECO", "DOCUMENTOS"};
    const Names company{"NOME_EMP",   "ENDERECO_EMP",   "CNS_EMP",    "CEP_EMP",
                        "ESTADO_EMP", "LOCALIDADE_EMP", "CODIGO_CNPJ"};
    const Names codeAndName{"ENABLE_CODEBAR", "NM_RELATORIO"};
    const QString ambulatory = "Ficha de Atendimento Ambulatorial";
    // Shared by both green sheets, which differ in caption, template and variables.
    const QString green = visit({Patient, DoctorAndInsurer, Responsible, ResponsibleAddress, Membership});

    return {
        {"frmRelProntoAtendimento", "Relatório Pronto Atendimento", visit({Patient, DoctorAndInsurer, Membership}),
         header + Names{"ACIDENTE", "ENABLE_CODEBAR"}},
        {"frmRelProntoAtendimentoMorvado", ambulatory, visit({Patient, DoctorAndInsurer, DeskUser}),
         header + Names{"USUARIO_RESP", "ENABLE_CODEBAR"}},
        {"frmRelProntoAtendimentoQuelvirana", "Relatório Pronto Atendimento", visit({Patient, DoctorAndInsurer}),
         header + codeAndName + Names{"DATA_MEDICO_1", "DATA_MEDICO_2", "DATA_MEDICO_3", "ATENDIMENTOS"}},
        {.formName = "frmRelProntoAtendimentoTordesa",
         .caption = ambulatory,
         .query = visit({Patient, DoctorAndInsurer, Profession}),
         .variables = company,
         .plainDocuments = true},
        {"frmRelProntoAtendimentoVelmora", "Pronto Atendimento Velmora",
         visit({Patient, DoctorAndInsurer, Responsible, Membership}),
         company + codeAndName + header + Names{"ACIDENTE"}},
        {"frmRelFichaVerde", "Ficha verde", green, company + codeAndName},
        {"frmRelFichaVerdeVelmora", "Ficha Verde Velmora", green, company + codeAndName + header},
        {"frmRelFichaSutura", "Ficha de Sutura", visit({{"P.NOME, P.CPF_CLI"}}), header},
        {"frmRelPa10", "Saída de sala", visit({ExpenseHeading, DoctorAndInsurer}), header},
        {"frmRelPa52", "Relatório da enfermagem", visit({Patient, DoctorAndInsurer, Sector}),
         header + codeAndName + Names{"TP_DOC"}},
        {.formName = "frmRelPa241",
         .caption = ambulatory,
         .query = visit({Patient, DoctorAndInsurer, HealthCard}),
         .variables = header + codeAndName + Names{"ACIDENTE", "TP_CIDADE", "TP_IDADE", "DT_ULTIMOS_ATENDIMENTOS"},
         .unmarkedAccident = true},
        {"frmRelPa301", ambulatory, visit({Patient, DoctorAndInsurer, HealthCard}),
         header + codeAndName + Names{"ACIDENTE"}},
        {"frmRelpa511", ambulatory, visit({Patient, DoctorAndInsurer, DeskUser, HealthCard}),
         header + Names{"NM_RELATORIO"}},
        {"frmRelPa541", "Ficha de atendimento ambulatorial", newerVisit({Patient, Profession})},
        {"frmRelPa571", "Ficha de atendimento ambulatorial", newerVisit({Patient, OriginAndReason, Sector, Profession}),
         header + Names{"DT_1", "DT_2", "DT_3"}},
        {"frmRelPa572", "Ficha de Identificação", newerVisit({Patient, Responsible, Sector}), header},
        {"frmImpressoRaiosX", "Impresso Raios-X", visitExams(),
         header + codeAndName + Names{"ENABLE_SEQUENCIA_RX", "F_IDADE"}},
        {"frmImpressoExamesInternados", "Ficha de Exames de Clientes Internados", admissionExams(),
         header + codeAndName},
    };
}

} // namespace

const SheetDefinition& SheetNamed(const QString& formName)
{
    // Never changed after it is built, so the returned reference stays valid for forms that keep
    // it.
    static const std::vector<SheetDefinition> table = definitions();
    // The match is exact, including case: frmRelpa511 has a small p where frmRelPa541 has a
    // capital.
    const auto found = std::ranges::find(table, formName, &SheetDefinition::formName);
    // Thrown from the constructor of TSheet, so a form without a row is never created.
    if (found == table.end())
        throw Exception(Format("O impresso %s não existe", formName));
    return *found;
}

} // namespace kq
