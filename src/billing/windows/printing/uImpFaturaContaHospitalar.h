#pragma once

#include "reports/uModeloRelatorio.h"

namespace kq {

/// Prints a bill's mirror and TISS guides, a lot's summaries and the list of problems found in bills. It is never
/// seen, and serves one operation: each of them ends by closing it. Printing asks nothing; otherwise it previews.
class TfrmImpFaturaContaHospitalar : public TfrmModeloRelatorio {
    Q_OBJECT

public:
    explicit TfrmImpFaturaContaHospitalar(QWidget* owner = nullptr, int CD_RESTRICAO = -1);

    // The templates know each dataset as "frxDBDs" plus its name without the prefix (BillQueries.cpp).
    TKQDataSet *KQDsRelatorioPrincipal, *KQDsReport, *KQDsResumoEspelho, *KQDsOutrasDespesas;
    TKQDataSet *KQDsResumoFechamento, *KQDsGeralItensValor, *KQDsResumoFechamentoGrupo;
    TKQDataSet *KQDsResumoMedico, *KQDsLoteProfissionais, *KQDsResumoLaboratorio;
    TDataSet *cdsProcExame, *cdsIdentificacaoEquipe, *cdsProcExameComplemento, *cdsIdentificacaoEquipeComplemento;
    TDataSet* cdsConsistenciaContaConvenios;

    TfrxReport *frxRptEspelhoInt, *frxRptEspelhoPA, *frxRptTissResumoInternacao, *frxRptTissOutrasDespesas;
    TfrxReport *frxRptResumoFechamento, *frxRptResumoMedicos, *frxRptLotesProfissionais, *frxRptResumoLaboratorio;
    TfrxReport* frxRptConsistenciaContaConvenios;
    /// Blank forms, which no operation prints: a module program calls their prepareAndOutput.
    TfrxReport *frxRptTissGuiaConsulta, *frxRptTissGuiaSPSADT, *frxRptTissSolicitacaoInternacao,
        *frxRptTissHonorarioIndividual;

    void FormCreate() override;

    void ImprimeVisualizaEspelhoInt(int _CD_FATURA, bool isIMPRIMIR);
    void ImprimeVisualizaEspelhoPA(int _CD_FATURA, bool isIMPRIMIR);
    /// The admission summary, then the guide of other expenses.
    void ImprimeVisualizaTissInt(int _CD_FATURA, bool isIMPRIMIR);
    /// Emergency care has no guide: this prints nothing and leaves the form open.
    void ImprimeVisualizaTissPA(int /*_CD_FATURA*/, bool /*isIMPRIMIR*/) {}
    /// The two guides of the bill already set. It leaves the form open.
    void ImprimeVisualizaResumoInternacaoTISS(bool isIMPRIMIR);

    // A lot's summaries count the bills that are closed ("C") or partly closed ("P").
    void GeraVisualizaResumoFechamento(int _CD_LOTE, bool isImprimir);
    void GeraVisualizaResumoMedico(int _CD_LOTE, bool isImprimir);
    void GeraVisualizaResumoLaboratorio(int _CD_LOTE, bool isImprimir);
    void GeraVisualizaAnaliticoProfissional(int _CD_LOTE, bool isImprimir);

    /// Always previews; one problem a line.
    void GeraVisualizaInconsistenciaFatura(const QString& Lista);

    // Both close the queries, so that the next report reads them afresh.
    void SetCD_FATURA(int CD_FATURA);
    void SetCD_LOTE(int CD_LOTE);
    /// The first five procedures, with their professionals, go to the guide's first page and the rest to its second.
    void CarregaIdentificacaoEquipeProcExame();
    void NomeiaReport(TfrxReport& Report, const QString& Tipo) const;

    int GetCD_MEDICO_HOSPITAL();
    const TConvenioInfo& GetConvInfo();
    const TInfoEmpresa& GetHospitalInfo();
    /// The lot's number and the month of its closing.
    QString GetLoteCompetencia() const;

private:
    void createQueries();
    void createMemoryTables();
    void createReports();
    TKQDataSet* addQuery(const QString& name, const int& key, const QString& sql);
    void offerToReports(TDataSet* dataSet, const QString& name);
    void addProcedure(const Row& item, TDataSet& procedures, TDataSet& team);

    void answerMirror(const QString& name, QVariant& value);
    void answerHospital(const QString& name, QVariant& value);
    bool pricesInCH();
    static void output(TfrxReport* report, bool print);
    void outputAndClose(TfrxReport* report, bool print);

    TInfoEmpresa FHospitalInfo;
    int FCD_FATURA = 0;
    int FCD_MEDICO_HOSPITAL = 0;
    QString FNM_CLIENTE;
    int FCD_CLIENTE = 0;
    int FCD_ATENDIMENTO = 0;
    int FCD_CONVENIO = 0;
    int FCD_LOTE = 0;
    QString FNM_CONVENIO;
    TConvenioInfo FConvInfo;
    TDetalhesCliente FInfoCliente;
};

/// The form that one of the child form's FatVisualiza… operations is using; null otherwise.
extern TfrmImpFaturaContaHospitalar* frmImpFaturaContaHospitalar;

} // namespace kq
