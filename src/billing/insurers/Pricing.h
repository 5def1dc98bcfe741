#pragma once

#include "billing/insurers/PriceFormula.h"

namespace kq {

struct TInfoValoresItemFatura {
    double CH = 0;
    double QT_FILME = 0;
    double VL_UNIT = 0;
    double NR_DIVISOR = 0;
    double CH_OPER = 0;
};

struct TFatValorImportadoBrasindice {
    bool Encontrado = false; ///< With a value above 0.
    double Valor = 0;
};

/// The price of a bill's item, and the rows that it is made from. Nothing is kept from one call to the next.
class Pricing {
public:
    /// The unit value, unrounded; 0 for an item that is not charged or not in the table. The three CD_TISS arguments
    /// are keys of FAT_TISS, 0 for none. TP_ATENDIMENTO is "I" for an admission, "P" for emergency care.
    static double FatCalculaValorItemFatura(const TInfoTabelaFaturamento& Tabela, const TConvenioInfo& Convenio,
                                            const QString& CD_GRUPO, int CD_PROFISSIONAL, int CD_ITEM,
                                            int CD_TISS_TP_PROFISSIONAL, int CD_TISS_TP_VIA_ACESSO,
                                            int CD_TISS_TP_ACOMODACAO, bool IS_ADICIONAL,
                                            const QString& TP_ATENDIMENTO);

    /// The film's value is always the insurer's own. A band of 20 and one of 120 both give the factor 1.2.
    static TInfoValoresConvGrupo FatGetValoresConvGrupo(const TConvenioInfo& CONF_CONVENIOS, const QString& CD_GRUPO);
    static TInfoValoresItemFatura FatGetValoresItemFatura(int CD_ITEM, int CD_TABELA);
    static TInfoValorPorteFatura FatGetValorPorteFatura(int CD_PORTE);
    /// A factor, despite its name: 1 when not set.
    static double FatGetPercentualConvenioTipoAposento(int CD_CONVENIO, int CD_TISS);
    /// A degree is paid unless the insurer has switched it off.
    static bool FatisGrauParticipacaoConvenio(int CD_CONVENIO, int CD_GRAU_PARTICIPACAO);
    static TFatValorImportadoBrasindice
    fatGetValorImportadoBrasindice(const QString& cdLaboratorio, const QString& cdItem, const QString& cdApresentacao);
};

} // namespace kq
