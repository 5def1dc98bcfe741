/*
 * Looks up clients and checks whether a document already belongs to someone else. A search by
 * record number is first turned into a client's code, and the overload that takes the code reads
 * the details. The checks that answer a client's details run through findClient, which calls
 * GetDetalhesCliente for the match; the two existeCNPJ checks run through findOtherHolder and
 * answer a text instead. Nothing is written to the database, so an answer holds only for the
 * moment of the query.
 */
#include "care/Clients.h"

#include "care/RecordNumbers.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "session/Statements.h"

namespace kq {
namespace {

/// The query answers a client's code.
bool findClient(const QString& query, const Args& args, TDetalhesCliente& details)
{
    // No row, or a null, gives 0 and counts as not found. The details are then left untouched, so
    // a caller that passes a fresh record can test its REGISTRO instead of the result, as
    // ClientSuppliers does.
    const int client = Statements::ResultValue(query, args, ftInteger).toInt();
    if (client > 0)
        details = Clients::GetDetalhesCliente(client);
    return client > 0;
}

// A blank document or membership number is no one's: many clients have none.
bool findOtherClient(int client, const QString& column, const QString& document, bool activeOnly,
                     TDetalhesCliente& details)
{
    // The column name is formatted into the statement because a placeholder can only stand for a
    // value, so pass only names fixed in code. The cast gives the parameter a width of its own, so
    // that a text longer than the column can still be compared.
    return !IsBlank(document) &&
           findClient(Format("SELECT REGISTRO FROM CLIENTES WHERE REGISTRO <> ? AND %s = CAST(? AS VARCHAR(1000))%s",
                             column, activeOnly ? " AND FL_ATIVO = 'T'" : ""),
                      {client, document}, details);
}

// Compares CGC exactly as given, so punctuation counts. The text must start with the code and a
// space, as in "45 - NAME": ClientSuppliers cuts it at the first space to get the code 45 back.
bool findOtherHolder(const QString& table, const QString& nameColumn, int code, const QString& document,
                     QString& holder)
{
    // Cleared before the blank check, so that no earlier name survives a false answer.
    holder.clear();
    if (IsBlank(document))
        return false;
    const Row row = Statements::FirstRow(
        Format("SELECT REGISTRO, %s FROM %s WHERE REGISTRO <> ? AND CGC = CAST(? AS VARCHAR(1000))", nameColumn, table),
        {code, document});
    holder = row ? Format("%d - %s", row.integer("REGISTRO"), row.text(nameColumn).trimmed()) : QString();
    return bool(row);
}

} // namespace

TDetalhesCliente Clients::GetDetalhesCliente(int CodCliente)
{
    const Row row = Statements::FirstRow(
        "SELECT C.NOME, C.CGC, C.CPF_CLI, C.TIPODOC, C.NASCIMENTO, C.PAI, C.MAE, C.ENDERECO, L.NM_TP_LOGRADOURO,"
        " C.NUMERO, C.BAIRRO, C.CODCIDADE, T.CIDADE, C.CEP, C.PRONTUARIO, C.ESTADOCIVIL, N.NOME AS NM_NACIONALIDADE,"
        " P.NM_PROFISSAO, C.TELEFONE, C.TELEFONE2, C.TELEFONE3, C.TELEFONE4, C.TP_REGISTRO"
        " FROM CLIENTES C"
        " JOIN CEP T ON T.COD = C.CODCIDADE"
        " JOIN TIPO_LOGRADOURO L ON L.CD_TP_LOGRADOURO = C.CD_TP_LOGRADOURO"
        " JOIN NACIONALIDADE N ON N.CODIGO = C.CD_NACIONALIDADE"
        " JOIN PROFISSOES P ON P.CD_PROFISSAO = C.CD_PROFISSAO"
        " WHERE C.REGISTRO = ?",
        {CodCliente});
    // REGISTRO repeats the argument, not the row, so a client found by CPF keeps its code even
    // when the joins drop its row; ClientSuppliers links by that code. The status is looked up
    // separately by the same code. The record number is formatted only when there is a row, which
    // keeps it empty otherwise. FL_TP_REGISTRO is true for anything but 'F', a missing row
    // included.
    return {
        .REGISTRO = CodCliente,
        .NOME = AnsiUpperCase(row.text("NOME")),
        .CGC = row.text("CGC"),
        .CPF_CLI = row.text("CPF_CLI"),
        .TIPODOC = row.text("TIPODOC"),
        .NASCIMENTO = row.dateTime("NASCIMENTO"),
        .PAI = AnsiUpperCase(row.text("PAI")),
        .MAE = AnsiUpperCase(row.text("MAE")),
        .ENDERECO = AnsiUpperCase(row.text("ENDERECO")),
        .NM_TP_LOGRADOURO = AnsiUpperCase(row.text("NM_TP_LOGRADOURO")),
        .NUMERO = row.text("NUMERO"),
        .BAIRRO = AnsiUpperCase(row.text("BAIRRO")),
        .CODCIDADE = row.integer("CODCIDADE"),
        .CIDADE = row.text("CIDADE"),
        .CEP = row.text("CEP"),
        .PRONTUARIO = row ? RecordNumbers::FormataNR_PRONTUARIO(row.text("PRONTUARIO")) : QString(),
        .ESTADOCIVIL = row.text("ESTADOCIVIL"),
        .NM_NACIONALIDADE = row.text("NM_NACIONALIDADE"),
        .NM_PROFISSAO = row.text("NM_PROFISSAO"),
        .TELEFONE = row.text("TELEFONE"),
        .TELEFONE2 = row.text("TELEFONE2"),
        .TELEFONE3 = row.text("TELEFONE3"),
        .TELEFONE4 = row.text("TELEFONE4"),
        .StatusPaciente = PatientStatus::GetStatusPaciente(CodCliente),
        .FL_TP_REGISTRO = row.text("TP_REGISTRO") != u"F",
    };
}

TDetalhesCliente Clients::GetDetalhesCliente(const QString& Protuario)
{
    // An unknown record number becomes code 0, so the details come back with REGISTRO 0.
    return GetDetalhesCliente(GetCodCliente(Protuario));
}

int Clients::GetCodCliente(const QString& Prontuario)
{
    // The number is put into the form of FormataNR_PRONTUARIO before the comparison, so a client
    // is found only if its number is stored in that form.
    return Statements::FirstRow("SELECT REGISTRO FROM CLIENTES WHERE PRONTUARIO = ?",
                                {RecordNumbers::FormataNR_PRONTUARIO(Prontuario)})
        .integer("REGISTRO");
}

TDetalhesRespCliente Clients::GetDetalhesResponsavelCliente(int CodCliente)
{
    // Both joins hang on the responsible person's town: the state comes from the town's row, not
    // from the client's. Without a town no row is left, and even a name that is filled in reads as
    // empty.
    const Row row = Statements::FirstRow(
        "SELECT C.ID_RESPONSAVEL, C.RESPONSAVEL_MORA_JUNTO, C.RESPONSAVEL, C.TIPO_DOC_RESPONSAVEL, C.DOC_RESPONSAVEL,"
        " U.UF, U.DESCRICAO, T.COD, T.CIDADE, C.CEP_RESPONSAVEL, C.ENDERECORES, C.NUMERO_ENDERECO_RESPONSAVEL,"
        " C.BAIRRO_ENDERECO_RESPONSAVEL, C.FONERES"
        " FROM CLIENTES C JOIN CEP T ON T.COD = C.CD_CIDADE_RESPONSAVEL JOIN CEP_UF U ON U.UF = T.UF"
        " WHERE C.REGISTRO = ?",
        {CodCliente});
    return {
        .ID_RESPONSAVEL = row.text("ID_RESPONSAVEL"),
        .RESPONSAVEL_MORA_JUNTO = row.flag("RESPONSAVEL_MORA_JUNTO"),
        .RESPONSAVEL = row.text("RESPONSAVEL"),
        .TIPO_DOC_RESPONSAVEL = row.text("TIPO_DOC_RESPONSAVEL"),
        .DOC_RESPONSAVEL = row.text("DOC_RESPONSAVEL"),
        .UF = row.text("UF"),
        .DESCRICAO = row.text("DESCRICAO"),
        .COD = row.integer("COD"),
        .CIDADE = row.text("CIDADE"),
        .CEP_RESPONSAVEL = row.text("CEP_RESPONSAVEL"),
        .ENDERECORES = row.text("ENDERECORES"),
        .NUMERO_ENDERECO_RESPONSAVEL = row.text("NUMERO_ENDERECO_RESPONSAVEL"),
        .BAIRRO_ENDERECO_RESPONSAVEL = row.text("BAIRRO_ENDERECO_RESPONSAVEL"),
        .FONERES = row.text("FONERES"),
    };
}

TDetalhesRespCliente Clients::GetDetalhesResponsavelCliente(const QString& Protuario)
{
    return GetDetalhesResponsavelCliente(GetCodCliente(Protuario));
}

bool Clients::ISClienteAntigo()
{
    // One row settles the answer, so the query asks for no more than that.
    return !Statements::ResultIsEmpty("SELECT FIRST 1 1 FROM INTERNA");
}

bool Clients::DocumentoJaCadastrado(int Cliente, const QString& Doc, TDetalhesCliente& Detalhes)
{
    // The text goes in unchanged: "12.345" does not match a stored "12345".
    return findOtherClient(Cliente, "CGC", Doc, true, Detalhes);
}

bool Clients::CpfJaCadastrado(int Cliente, const QString& Cpf, TDetalhesCliente& Detalhes)
{
    // "123.456.789-09" is searched as "12345678909", so a match needs bare digits in the column.
    const QString digits = Validators::SomenteNumeros(Cpf);
    return !digits.isEmpty() && findOtherClient(Cliente, "CPF_CLI", digits, true, Detalhes);
}

bool Clients::CNSJaCadastrado(int Cliente, const QString& CNS, TDetalhesCliente& Detalhes)
{
    const QString digits = Validators::SomenteNumeros(CNS);
    return !digits.isEmpty() && findOtherClient(Cliente, "CARTAO_SUS", digits, false, Detalhes);
}

bool Clients::ExisteMatriculaParaOutroPaciente(int CD_PACIENTE, int CD_CONVENIO, const QString& CD_MATRICULA,
                                               TDetalhesCliente& Detalhes)
{
    // " ab12 " is searched as "AB12"; the stored number is compared as it is. The same number
    // under another insurer is no duplicate, and inactive clients count too.
    const QString membership = TrimUpper(CD_MATRICULA);
    return !membership.isEmpty() &&
           findClient("SELECT CD_CLIENTE FROM INT_CONVENIOS_CLIENTE"
                      " WHERE CD_CLIENTE <> ? AND CD_CONVENIO = ? AND MATRICULA = CAST(? AS VARCHAR(1000))",
                      {CD_PACIENTE, CD_CONVENIO, membership}, Detalhes);
}

bool Clients::existeCNPJCliente(int Codigo, const QString& CnpjCpf, QString& Cliente)
{
    return findOtherHolder("CLIENTES", "NOME", Codigo, CnpjCpf, Cliente);
}

bool Clients::existeCNPJFornecedor(int Codigo, const QString& CnpjCpf, QString& Fornecedor)
{
    return findOtherHolder("FORNECED", "FORNECEDOR", Codigo, CnpjCpf, Fornecedor);
}

} // namespace kq
