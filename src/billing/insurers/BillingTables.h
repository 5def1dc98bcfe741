#pragma once

#include "billing/insurers/TissDomains.h"
#include "platform/core/DateTime.h"

namespace kq {

enum class TTipoTabelaFaturamento : quint8 {
    Diarias = 0,
    Taxas = 1,
    Honorarios = 2,
    Materiais = 3,
    Sadt = 4,
    Outros = 5,
    Medicamentos = 6,
    Nenhum = 7, ///< Package tables too.
};

struct TInfoTabelaFaturamento {
    int CD_TABELA = 0;
    QString NM_CONF_TABELA;
    QString CD_GRUPO;
    int CD_TISS = 0;
    QString TP_TABELA;
    TFatTipoTabelaDominioTiss TipoTiss = {};
    TTipoTabelaFaturamento TipoTabela = {};
    bool IS_UPDATE_BRASINDICE = false;
    QString NM_INDICE;
    double VL_INDICE = 0;
    int QT_HORAS_RETORNO_ALTA = 0;
    bool FL_ATIVO = false;
};

/// Flags are the stored texts, "T" or "F".
struct TInfoItemTabelaFaturamento {
    int CD_ITEM = 0;
    int CD_TABELA = 0;
    QString CD_ITEM_TXT;
    QString CD_APRESENTACAO_TXT;
    QString NM_REDUZIDO;
    QString NM_COMPLETO;
    QString IS_CIRURGICO;
    QString IS_ANESTESIA;
    QString IS_VIDEO;
    QString IS_OPM;
    QString IS_REEMBOLSAVEL;
    QString IS_CONTROLADO;
    int CD_PORTE = 0; ///< The anaesthetist's.
    int CD_PORTE_CIRURGICO = 0;
    double NR_FRACAOPORTE = 0;
    int NR_AUXILIAR = 0;
    QString ABF_CONS;
    QString BRAS_LAB;
    QString BRAS_APR;
    QString BRAS_MED;
    int NR_INCIDENCIA = 0;
    double QT_FILME = 0;
    double QT_UCO = 0;
    double CH_OPER = 0;
    double CH = 0;
    double CH_ANESTESISTA = 0;
    double VL_UNIT = 0;
    int NR_DIVISOR = 0;
    double VL_TOTAL = 0;
    QString CD_GRUPO;
    QString NM_LABORATORIO;
    QString FL_ATIVO;
};

/// Which item of a billing table bills an item of the hospital's own catalogue.
struct TInfoItemConfConvenioHospital {
    int ID = 0;
    QString TP_ITEM;
    int CD_ITEM_HOSPITAL = 0;
    int CD_ITEM_TABELA = 0;
    int CD_TABELA = 0;
    TDateTime DT_INCLUSAO;
    QString FL_IGNORADO;
    QString FL_ATIVO;
};

/// Price tables and the hospital items related to them. What does not exist gives an empty record.
class BillingTables {
public:
    /// "DIA", "TAX", "HON", "MAT", "SAD", "OUT" or "MED"; empty for Nenhum.
    static QString FatGetTipoTabelaFaturamento(TTipoTabelaFaturamento TP_TABELA);
    static TTipoTabelaFaturamento FatGetTipoTabelaFaturamento(const QString& TP_TABELA);

    static TInfoTabelaFaturamento FatGetInfoTabelaFaturamento(int CD_TABELA);
    static TInfoItemTabelaFaturamento FatGetInfoItemTabelaFaturamento(int CD_TABELA, int CD_ITEM);

    static TInfoItemConfConvenioHospital FatGetInfoRelItemHospConv(int id);
    /// ID is -1 when the item is not related.
    static TInfoItemConfConvenioHospital FatGetInfoRelItemHospConv(int CD_ITEM_HOSPITAL, int CD_TABELA);
    /// The two arguments are in the record also when the item is not related.
    static TInfoItemConfConvenioHospital FatGetInfoRelItemTabelaConv(int CD_ITEM_TABELA, int CD_TABELA);

    /// -1 when the item is not related.
    static int FatGetIDItemFaturamentoConfigurado(int CD_ITEM_HOSPITAL, int CD_TABELA);
    /// The table's item for a hospital item.
    static int FatGetCodTabelaItemFaturamentoConfigurado(int CD_ITEM_HOSPITAL, int CD_TABELA);
    /// The hospital item of a relation.
    static int FatGetCodItemFaturamentoConfigurado(int id);
    /// Related, and the relation is active.
    static bool FatisItemFaturamentoConfigurado(int CD_ITEM_HOSPITAL, int CD_TABELA);
    /// Related and not ignored, whether active or not.
    static bool FatisItemHospitalPermitidoConvenio(int CD_ITEM_HOSPITAL, int CD_TABELA);
};

} // namespace kq
