#pragma once

#include "platform/core/DateTime.h"

#include <QString>

// The records that the data module keeps.
namespace kq {

/// The hospital. Texts are trimmed and in upper case, except the two numbering schemes.
struct TInfoEmpresa {
    QString Fornecedor; ///< The hospital's name.
    QString Endereco;
    QString Cidade;
    QString Estado;
    QString Cep;
    QString Cgc; ///< CNPJ.
    QString InscEst;
    QString Telefone;
    QString Prontuario;
    QString NInterna;
    QString CnesHospital;
    bool EditaProntuario = false;
    int Medico1 = 0;
    int Medico2 = 0;
    int CdCidade = 0;
    QString CdTpLogradouro;
    QString Bairro;
    QString NrEndereco;
    QString NomeTpLogradouro;
    QString Complemento;
    QString Ibge;
    int MedicoHospital = 0;
    int SubestoquePrincipal = 0;
    bool EnableBarCode = false;
    bool EnableBarCodeMisto = false;
    QString CompetenciaSigtap;
    int KqCodCliente = 0; ///< The installation's customer number.
};

struct TUserInfo {
    int Codigo = 0;
    QString Nome;
    QString Senha; ///< As stored.
    int Subestoque = 0;
    int Setor = 0;
    bool UsuarioSuporte = false;
    bool SuperUsuario = false; ///< In the running module; the support user always is.
    TDateTime UltimoAcesso;
    bool Ativo = false;
};

/// For the module programs; the package leaves it empty.
struct TInfoUserSession {
    int CD_USUARIO = 0;
    TDateTime DT_INICIO;
};

} // namespace kq
