#pragma once

#include "platform/core/DateTime.h"

#include <QString>

namespace kq {

struct TGloInfoKQFaturamento {
    bool FaturamentoIntegrado = false;
    bool ImportaMovimentoEstoque = false;
    int CdMedicoHospital = 0;
    QString NmMedicoHospital;
    int CdSetorCentroCirurgico = 0;
    QString NmSetorCentroCirurgico;
    int CdTabelaRefMateriais = 0;
    QString NmTabelaRefMateriais;
    int CdTabelaRefMedicamentos = 0;
    QString NmTabelaRefMedicamentos;
    TDateTime DtInicioFaturamento; ///< Now, when not configured.
};

struct TGloInfoKQFinanceiro {
    TDateTime DtInicioFinanceiro; ///< Now, when not configured.
    int TipoJuro = 0;
    int NrRecibo = 0;
    int NrLinhasNF = 0;
    int NrCaracteresLinhaNF = 0;
    double TaxaJuro = 0;
    double TaxaMulta = 0;
    bool ResponsavelFinanceiro = false;
};

struct TGloInfoKQMateriais {
    int SubestoquePrincipal = 0;
    bool ImprimirRequisicao = false;
    bool ImprimeRequisicaoAtendimentoDireto = false;
    bool ImprimeRequisicaoPesquisaDireto = false;
    bool ImprimirEspelhoNota = false;
    bool ImprimirEspelhoNotaDireto = false;
    bool AlternarSubestoque = false;
    bool ExibeLinhasRelValorSugerido = false;
    bool EnableBarCode = false;
    bool EnableBarCodeMisto = false;
    int CdFornecedorDoacao = 0;
    int CdFornecedorEmprestimo = 0;
    int CdSetorDefaultPA = 0;
    int CdSetorAdministrativo = 0;
    QString CdGrupoPsicotropicoA;
    QString CdGrupoPsicotropicoB;
    QString CdGrupoAntibiotico;
    int CdConvenioTerceiros = 0;
    QString EnderecoEtiquetadora;
    TDateTime DtInicioRastreabilidade; ///< 01/01/2050 until barcodes are in use.
    quint8 ModoBarCode = 0;            ///< 0 no barcodes, 1 mixed, 2 barcodes only.
};

/// The settings of the billing, finance and stock modules, read afresh at every call.
class ModuleSettings {
public:
    static TGloInfoKQFaturamento GloGetConfKQFaturamento();
    static TGloInfoKQFinanceiro GloGetConfKQFinanceiro();
    /// Also writes: the first reading with barcodes enabled fixes the traceability date for good.
    static TGloInfoKQMateriais GloGetConfKQMateriais();
};

} // namespace kq
