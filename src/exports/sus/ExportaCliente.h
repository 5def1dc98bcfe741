#pragma once

#include "exports/sus/BaseExportacaoSus.h"

namespace kq {

/// The admission's patient, as a row of the SUS table PACIENTES.
class TExportaCliente : public TBaseExportacaoSus {
    ExportRow row_;

public:
    TExportaCliente(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao);

    int CD_CLIENTE() const { return code_; }
    /// Loads that client. A missing nationality or sex gets a default, which ReportDefaults tells the user of.
    void SetCD_CLIENTE(int cd);
    QString GetCartaoSUS(int cd) const;

    bool isClienteExportado() const;
    /// A patient without a usable record number is refused, with a box: it would be written over another.
    bool refused() const;
    /// Shows, once, the boxes of the defaults that the loading gave. They wait until the admission is known not to be
    /// refused: a refused export shows the refusal alone.
    void ReportDefaults() const;
    /// Updates the row with this REGISTRO, except its STATUS, or inserts one.
    bool SaveData();
    bool Gravar()
    {
        return pumping([this] { return SaveData(); });
    }

    ExportField<> NOME{row_, "NOME", Text(60)};
    ExportField<> MUNICIPIO{row_, "MUNICIPIO", Text(20)};
    ExportField<> LOGRADOURO{row_, "LOGRADOURO", Text(25)};
    ExportField<> LOGRADOURO_NUMERO{row_, "LOGRADOURO_NUMERO", Digits(5)};
    ExportField<> COMPLEMENTO{row_, "COMPLEMENTO", Text(15)};
    ExportField<> UF{row_, "UF", Text(2)};
    ExportField<> MUNICIPIO_IBGE{row_, "MUNICIPIO_IBGE", Digits(6)};
    ExportField<> CEP{row_, "CEP", Digits(8)};
    ExportField<> NACIONALIDADE{row_, "NACIONALIDADE", std::bind_front(&TExportaCliente::nationality, this)};
    ExportField<> NASCIMENTO{row_, "NASCIMENTO", Digits(8)};
    ExportField<> SEXO{row_, "SEXO", std::bind_front(&TExportaCliente::sex, this)};
    ExportField<> CARTAO_SUS{row_, "CARTAO_SUS", Digits(15)};
    ExportField<> TIPO_DOCUMENTO{row_, "TIPO_DOCUMENTO", DocumentKind};
    ExportField<> NR_DOCUMENTO{row_, "NR_DOCUMENTO", Digits(11)};
    ExportField<> NOME_MAE{row_, "NOME_MAE", Text(50)};
    ExportField<> NOME_PAI{row_, "NOME_PAI", Text(50)};
    FixedField STATUS{row_, "STATUS"};
    ExportField<> RACA{row_, "RACA", Digits(2)};
    ExportField<> BAIRRO{row_, "BAIRRO", Text(30)};
    ExportField<> CODIGOLOGRADOURO{row_, "CODIGOLOGRADOURO", Digits(3)};
    ExportField<> NR_TELEFONE{row_, "FONE", SomenteNumeros};
    ExportField<> USERINCLUDE{row_, "USERINCLUDE", Stamp};

private:
    static QString DocumentKind(const QString& name);
    QString nationality(const QString& code) const;
    QString sex(const QString& name) const;
    void reportDefault(const QString& missing, const QString& exportedAs) const;
    void loadAddress(const Row& client);

    int code_ = 0;
    mutable QStringList defaults_; ///< the boxes not shown yet
};

} // namespace kq
