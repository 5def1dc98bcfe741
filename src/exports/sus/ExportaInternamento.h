#pragma once

#include "exports/sus/BaseExportacaoSus.h"

namespace kq {

struct TProcedimentoCID {
    QString CD_PROCEDIMENTO;
    QString CID;
};

/// A discharged admission, as a row of the SUS table INTERNACOES.
class TExportaInternamento : public TBaseExportacaoSus {
    ExportRow row_;

public:
    TExportaInternamento(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao);

    int CD_INTERNAMENTO() const { return code_; }
    /// Loads that admission.
    void SetCD_INTERNAMENTO(int cd);

    /// The admission's newest discharge of kind A; 0 when it has none.
    int GetCD_ALTA(int cd) const;
    /// Of a doctor.
    QString GetCPF_SOLICITANTE(int cd) const;
    /// Of a client.
    QString GetNM_RESPONSAVEL(int cd) const;
    /// Of an admission.
    TProcedimentoCID GetPROCEDIMENTOS(int cd) const;

    /// Without a usable record number the stay would not be its patient's: refused, with a box.
    bool refused() const;
    /// Always inserts: an admission exported twice is there twice.
    bool SaveData();
    bool Gravar()
    {
        return pumping([this] { return SaveData(); });
    }

    FixedField ORGAO_NUMERO{row_, "ORGAO_NUMERO"};
    FixedField NUMERO_AIH{row_, "NUMERO_AIH"};
    ExportField<> CPF_SOLICITANTE{row_, "CPF_SOLICITANTE", Digits(11)};
    ExportField<> PROCED_SOLICITADO{row_, "PROCED_SOLICITADO", Digits(10)};
    FixedField CARATER_INTERNACAO{row_, "CARATER_INTERNACAO", "00"};
    ExportField<> DATA_EMISSAO{row_, "DATA_EMISSAO", Date};
    ExportField<> CPF_RESPONSAVEL{row_, "CPF_RESPONSAVEL", Digits(11)};
    FixedField PERMANENCIA{row_, "PERMANENCIA", "000"};
    ExportField<> ESPECIALIDADE{row_, "ESPECIALIDADE", Digits(2), ""};
    FixedField PTOS_MEDICOS{row_, "PTOS_MEDICOS", "0"};
    ExportField<> CID_PRIMARIO{row_, "CID_PRIMARIO", Text(5)};
    FixedField CID_SECUNDARIO{row_, "CID_SECUNDARIO"};
    ExportField<> ENFERMARIA{row_, "ENFERMARIA", Digits(4)};
    ExportField<> LEITO{row_, "LEITO", Digits(4)};
    FixedField AIH_ANTERIOR{row_, "AIH_ANTERIOR"};
    FixedField AIH_PROXIMA{row_, "AIH_PROXIMA"};
    FixedField CBO{row_, "CBO", "000000"};
    FixedField CNAE{row_, "CNAE", "000"};
    FixedField VINCULO_EMPREGATICIO{row_, "VINCULO_EMPREGATICIO", "0"};
    FixedField CCUSTO{row_, "CCUSTO", "00"};
    ExportField<> NOME_RESPONSAVEL{row_, "NOME_RESPONSAVEL", Text(60)};
    ExportField<> DATA_DA_INTERNACAO{row_, "DATA_DA_INTERNACAO", Date};
    ExportField<> DATA_DA_ALTA{row_, "DATA_DA_ALTA", Date};
    ExportField<> MOTIVO_ALTA{row_, "MOTIVO_ALTA", Digits(2)};
    FixedField UTI{row_, "UTI", "00000000"};
    ExportField<> UTI_DATAAUTORIZACAO{row_, "UTI_DATAAUTORIZACAO"};
    FixedField MUDANCA_PROCEDIMENTO{row_, "MUDANCA_PROCEDIMENTO"};
    FixedField DIARIAS_ACOMPANHANTE{row_, "DIARIAS_ACOMPANHANTE", "0"};
    FixedField NUMEROS_PARTO{row_, "NUMEROS_PARTO", "00000"};
    FixedField TEVE_INFECCAO{row_, "TEVE_INFECCAO", "N"};
    FixedField PROCED_LONGAPERM{row_, "PROCED_LONGAPERM"};
    FixedField GESTOR_SN{row_, "GESTOR_SN"};
    FixedField GESTOR_CPF{row_, "GESTOR_CPF"};
    FixedField GESTOR_AUTORIZACAO{row_, "GESTOR_AUTORIZACAO"};
    FixedField GESTOR_CODIGO{row_, "GESTOR_CODIGO", "000"};
    FixedField ANOMES_ENTREGA{row_, "ANOMES_ENTREGA"};
    ExportField<> STATUS{row_, "STATUS"};
    ExportField<> USERINCLUDE{row_, "USERINCLUDE", Stamp};
    FixedField REAPRESENTADA{row_, "REAPRESENTADA"};
    FixedField FOI_ENTREGUE{row_, "FOI_ENTREGUE"};
    FixedField NUMERO_PRENATAL{row_, "NUMERO_PRENATAL", "0000000000"};
    FixedField CID_ASSOCIADO{row_, "CID_ASSOCIADO"};
    FixedField CID_MORTE{row_, "CID_MORTE"};
    FixedField CNPJ_EMPREGADOR{row_, "CNPJ_EMPREGADOR"};

private:
    /// From dd/mm/yyyy, with or without a time, to yyyymmdd. Throws EConvertError.
    static QString Date(const QString& text) { return FormatDateTime("yyyymmdd", StrToDateTime(text)); }

    int code_ = 0;
};

} // namespace kq
