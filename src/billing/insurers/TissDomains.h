#pragma once

#include <QString>

namespace kq {

/// The TISS reference tables. The ordinals do not follow the codes, which stand beside them.
enum class TFatTipoTabelaDominioTiss : quint8 {
    OutrasTabelas = 0,                // 00
    Amb90 = 1,                        // 01
    Amb92 = 2,                        // 02
    Amb96 = 3,                        // 03
    Amb99 = 4,                        // 04
    Brasindice = 5,                   // 05
    Cbhpm = 6,                        // 06
    Ciefas93 = 7,                     // 07
    Ciefas2000 = 8,                   // 08
    RolAns = 9,                       // 09
    SusAmbulatorial = 10,             // 10
    SusHospitalar = 11,               // 11
    Simpro = 12,                      // 12
    Tunep = 13,                       // 13
    Vrpo = 14,                        // 14
    Uniodonto = 15,                   // 15
    PropriaProcedimentos = 16,        // 94
    PropriaMateriais = 17,            // 95
    PropriaMedicamentos = 18,         // 96
    PropriaTaxas = 19,                // 97
    PropriaPacotes = 20,              // 98
    PropriaGases = 21,                // 99
    TussProcedimentos = 22,           // 16
    TussOdontologicos = 23,           // 17
    TussTaxas = 24,                   // 18
    TussMateriais = 25,               // 19
    TussMedicamentos = 26,            // 20
    TussOutrasAreas = 27,             // 21
    TussProvisoria = 28,              // 91
    TussProvisoriaOdontologicos = 29, // 92
    TussProvisoriaProcedimentos = 30, // 93
};

struct TFatTabelaDominioTISS {
    TFatTipoTabelaDominioTiss Tipo = {};
    QString Codigo;
    QString Descricao;
};

/// The domains of TISS, the national standard of electronic billing. CD_TISS is always a key of FAT_TISS, never
/// the standard's own code.
class TissDomains {
public:
    // An unknown ordinal or code gives an empty record, whose kind is OutrasTabelas.
    static TFatTabelaDominioTISS FatGetDominioTISSTabelaCobranca(TFatTipoTabelaDominioTiss TP_TABELA);
    static TFatTabelaDominioTISS FatGetDominioTISSTabelaCobranca(const QString& CD_TABELA);
    /// The reference-table code of a billing table; empty when it has none.
    static QString FatGetDominioTISSTabelaCobranca(int CD_TABELA);

    /// The standard's code for TIPO 0, otherwise the description.
    static QString FatGetCodDescDominioTISS(int CD_TISS, int TIPO);
    static QString FatGetCodDominioTISS(int CD_TISS) { return FatGetCodDescDominioTISS(CD_TISS, 0); }
    static QString FatGetDescDominioTISS(int CD_TISS) { return FatGetCodDescDominioTISS(CD_TISS, 1); }

    /// The CD_TISS that the insurer gives to one of the hospital's room types; 0 when unmapped.
    static int FatGetTipoAposentoHospitalTISS(int CD_CONVENIO, int CD_TP_APOSENTO_HOSPITAL);
    /// Compares counts only: the mapping of an inactive room type counts too.
    static bool FatIsAposentoRelacionadoTISS(int CD_CONVENIO);
};

} // namespace kq
