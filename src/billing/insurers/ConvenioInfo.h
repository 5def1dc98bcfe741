#pragma once

#include "billing/insurers/BillingTables.h"

#include <span>

namespace kq {

// The values of CONVENIOS.TP_CONVENIO.
inline constexpr int KQConstTP_SUS = 1;
inline constexpr int KQConstTP_MUNICIPAL = 2;
inline constexpr int KQConstTP_ESTADUAL = 3;
inline constexpr int KQConstTP_DPVAT = 4;
inline constexpr int KQConstTP_PARTICULAR_PF = 5;
inline constexpr int KQConstTP_PARTICULAR_PJ = 6;
inline constexpr int KQConstTP_GRATUIDADE = 7;
inline constexpr int KQConstTP_PRIVADAS = 8;

/// An insurer's kind. The ordinals are not the column's values.
enum class TTipoConvenio : quint8 {
    Sus = 0,
    Municipal = 3,
    Estadual = 4,
    Dpvat = 5,
    ParticularPF = 6,
    ParticularPJ = 7,
    Gratuidade = 8,
    Privado = 9,
    Desconhecido = 10,
};

/// An insurer's row and its settings. Of the seven billing tables, a percentage that is not set reads as 100.
struct TConvenioInfo {
    int CD_CONVENIO = 0;
    QString CONVENIO;
    QString CD_HOSPITAL_CONVENIO;
    bool FL_IS_CONV_CARTAO = false;
    bool EXIGE_GUIA = false;
    TTipoConvenio TipoConvenio = {};
    int CodTipoConvenio = 0; ///< A third numbering of the kinds, for the module programs.
    QString DescTipoConvenio;
    QString CD_OPERADORA;
    QString CNPJ;

    int CD_TB_DIARIA = 0;
    int CD_TB_PACOTE = 0;
    double PERC_DIARIA = 0;
    double VL_CH_DIARIA = 0;
    double VL_UCO_DIARIA = 0;
    QString CodTissDiaria;
    TFatTipoTabelaDominioTiss TipoTissDiaria = {};

    int CD_TB_TAXA = 0;
    double PERC_TAXA = 0;
    double VL_CH_TAXA = 0;
    double VL_UCO_TAXA = 0;
    QString CodTissTaxa;
    TFatTipoTabelaDominioTiss TipoTissTaxa = {};

    int CD_TB_MATERIAIS = 0;
    double PERC_MATERIAIS = 0;
    QString CodTissMateriais;
    TFatTipoTabelaDominioTiss TipoTissMateriais = {};

    int CD_TB_MEDICAMENTOS = 0;
    double PERC_MEDICAMENTOS = 0;
    QString CodTissMedicamentos;
    TFatTipoTabelaDominioTiss TipoTissMedicamentos = {};

    int CD_TB_SADT = 0;
    double PERC_SADT = 0;
    double VL_CH_SADT = 0;
    double VL_UCO_SADT = 0;
    QString CodTissSADT;
    TFatTipoTabelaDominioTiss TipoTissSADT = {};

    int CD_TB_HONORARIOS = 0;
    double PERC_HONORARIOS = 0;
    double VL_CH_HONORARIOS = 0;
    double VL_UCO_HONORARIOS = 0;
    QString CodTissHonorarios;
    TFatTipoTabelaDominioTiss TipoTissHonorarios = {};

    int CD_TB_OUTROS = 0;
    double PERC_OUTROS = 0;
    double VL_CH_OUTROS = 0;
    double VL_UCO_OUTROS = 0;
    QString CodTissOutros;
    TFatTipoTabelaDominioTiss TipoTissOutros = {};

    double VL_ADICIONAL = 0;      ///< A percentage: the surcharge on items billed as additional.
    double VL_INSTRUMENTADOR = 0; ///< A percentage: the scrub nurse's share.
    double VL_CH = 0;
    double VL_UCO = 0;
    double VL_FILME = 0; ///< Per square metre.
    double PERC_CIRURGICO = 0;
    double PERC_VIDEO = 0;
    double PERC_BANDA_CBHPM = 0;

    bool FL_GUIA_INDIVIDUAL_PRESTADOR = false;
    bool FL_CONV_TISS_COMPACTA_XML = false;
    bool FL_CONV_TISS_DESCRICAO_ITEM = false;
    bool FL_CONV_TISS_INFORMAR_CNPJ = false;
    int FL_CONV_TISS_TAM_COD_ITEM_XML = 0;
    bool FL_CONV_TISS_VALOR_PROFISSIONAL_CONVENIADO = false;
    QString FL_CONV_TISS_VERSAO_TISS; ///< As in "2_02_01".
    bool FL_IS_CONV_LOTE = false;
    bool FL_CONV_LOTE_MESANO = false;
    bool FL_CONV_LOTE_DIAMESANO = false;
    QString NR_SEQUENCIA_LOTE; ///< The last sequential lot number issued.
    bool FL_CONV_INFORMA_VALOR_CONVENIADO_EXTERNOS = false;
    bool FL_CONV_EXTERNO_SEM_GUIA = false;
    bool FL_CONV_TISS_SOMENTE_TXT = false;
    bool FL_CONV_TISS_ARQUIVO_POR_LOTE = false;
    bool FL_FIN_RESPONSAVEL_FINANCEIRO = false; ///< Only while the company's setting is on too.
    bool FL_IS_CONV_PACOTE = false;
    bool FL_CONV_TISS_SADT_LABORATORIO = false;
};

/// Where TConvenioInfo keeps one of its seven billing tables, for code that treats them all alike.
struct InsurerTable {
    TTipoTabelaFaturamento kind;
    QString suffix; ///< Of its columns in CONVENIOS, as in CD_TB_DIARIA and PERC_DIARIA.
    int TConvenioInfo::*table;
    double TConvenioInfo::*percentage;
    QString TConvenioInfo::*tissCode;
    TFatTipoTabelaDominioTiss TConvenioInfo::*tissKind;
    double TConvenioInfo::*ch; ///< Null for materials and medicines, as is `uco`.
    double TConvenioInfo::*uco;
};

/// In the record's order. The package table is not among them.
std::span<const InsurerTable> InsurerTables();

} // namespace kq
