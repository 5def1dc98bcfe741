#pragma once

#include "care/PatientStatus.h"

namespace kq {

/// The name, the parents and the address are in upper case.
struct TDetalhesCliente {
    int REGISTRO = 0;
    QString NOME;
    QString CGC;
    QString CPF_CLI;
    QString TIPODOC;
    TDateTime NASCIMENTO;
    QString PAI;
    QString MAE;
    QString ENDERECO;
    QString NM_TP_LOGRADOURO;
    QString NUMERO;
    QString BAIRRO;
    int CODCIDADE = 0;
    QString CIDADE;
    QString CEP;
    QString PRONTUARIO;
    QString ESTADOCIVIL;
    QString NM_NACIONALIDADE;
    QString NM_PROFISSAO;
    QString TELEFONE;
    QString TELEFONE2;
    QString TELEFONE3;
    QString TELEFONE4;
    TStatusPaciente StatusPaciente = TStatusPaciente::spLiberado;
    bool FL_TP_REGISTRO = false; ///< False only for a client that was created from a supplier.
};

/// The person who answers for a patient.
struct TDetalhesRespCliente {
    QString ID_RESPONSAVEL;
    bool RESPONSAVEL_MORA_JUNTO = false;
    QString RESPONSAVEL;
    QString TIPO_DOC_RESPONSAVEL;
    QString DOC_RESPONSAVEL;
    QString UF;
    QString DESCRICAO; ///< The state's name.
    int COD = 0;       ///< The town.
    QString CIDADE;
    QString CEP_RESPONSAVEL;
    QString ENDERECORES;
    QString NUMERO_ENDERECO_RESPONSAVEL;
    QString BAIRRO_ENDERECO_RESPONSAVEL;
    QString FONERES;
};

/// Clients, who are the patients and everyone else who owes the hospital money, and their documents.
class Clients {
public:
    /// Warning: a client who lacks a town, a street type, a nationality or a profession reads like one that does not
    /// exist, with only REGISTRO, StatusPaciente and FL_TP_REGISTRO set. Callers may rely on it.
    static TDetalhesCliente GetDetalhesCliente(int CodCliente);
    static TDetalhesCliente GetDetalhesCliente(const QString& Protuario);
    /// 0 when nobody has the record number.
    static int GetCodCliente(const QString& Prontuario);

    /// Empty unless the responsible person has a town.
    static TDetalhesRespCliente GetDetalhesResponsavelCliente(int CodCliente);
    static TDetalhesRespCliente GetDetalhesResponsavelCliente(const QString& Protuario);

    /// Does this installation hold admissions of the product's earlier version?
    static bool ISClienteAntigo();

    // Does a client other than the first argument (-1: any client) hold the document? `Detalhes` is written only then.

    /// Active clients only; the document is compared as typed.
    static bool DocumentoJaCadastrado(int Cliente, const QString& Doc, TDetalhesCliente& Detalhes);
    /// Active clients only; the digits are compared. A text without digits is false: it would otherwise find every
    /// client who has no CPF.
    static bool CpfJaCadastrado(int Cliente, const QString& Cpf, TDetalhesCliente& Detalhes);
    /// Inactive clients too; the digits are compared, and none is false, for the same reason.
    static bool CNSJaCadastrado(int Cliente, const QString& CNS, TDetalhesCliente& Detalhes);
    static bool ExisteMatriculaParaOutroPaciente(int CD_PACIENTE, int CD_CONVENIO, const QString& CD_MATRICULA,
                                                 TDetalhesCliente& Detalhes);

    /// The last argument becomes "code - name" of another holder of the document, active or not, or else empty.
    static bool existeCNPJCliente(int Codigo, const QString& CnpjCpf, QString& Cliente);
    static bool existeCNPJFornecedor(int Codigo, const QString& CnpjCpf, QString& Fornecedor);
};

} // namespace kq
