#pragma once

#include "components/KQComboBox.h"
#include "reports/uModeloRelatorio.h"

namespace kq {

/// The base of the reports on antibiotics and psychotropics over a period. A descendant lays its filters out in
/// pnlFiltros and gives frxRptRelatorio a landscape template that includes the part "controlled-drugs-bands".
class TfrmModeloRelatorioControlados : public TfrmModeloRelatorio {
    Q_OBJECT

public:
    explicit TfrmModeloRelatorioControlados(QWidget* owner = nullptr, int CD_RESTRICAO = -1,
                                            const QString& name = "frmModeloRelatorioControlados");

    TRadioGroup* const rgTipo = new TRadioGroup(this, "rgTipo", " Tipo do Relatório: ");
    TRadioGroup* const rgPeriodo = new TRadioGroup(this, "rgPeriodo", " Tipo: ");
    TKQComboBox* const KQComboBxAno = new TKQComboBox(this, "KQComboBxAno", "Ano:");
    TKQComboBox* const KQComboBoxSemestre = new TKQComboBox(this, "KQComboBoxSemestre", "Semestre:");
    TKQComboBox* const KQComboBoxTrimestre = new TKQComboBox(this, "KQComboBoxTrimestre", "Trimestre:");
    TKQComboBox* const KQComboBoxMes = new TKQComboBox(this, "KQComboBoxMes", "Mês:");
    TKQMaskEdit* const KQMaskEdtData = new TKQMaskEdit(this, "KQMaskEdtData", "Data:", "!99/99/0000;1;_");
    QWidget* const pnlFiltros = new QWidget(this);
    TBitBtn* const btnVisualizar = new TBitBtn(this, "btnVisualizar", "Visualizar", TImage::Search);
    TBitBtn* const btnImprimir = new TBitBtn(this, "btnImprimir", "Imprimir", TImage::Print);

    TKQDataSet* const KQDsRelatorio = new TKQDataSet(this, "KQDsRelatorio");
    TfrxDBDataset* const frxDBDsRelatorio = new TfrxDBDataset(this, "frxDBDsRelatorio", KQDsRelatorio);
    TfrxReport* const frxRptRelatorio = new TfrxReport(this, "frxRptRelatorio");

    /// Checks the descendant's filters.
    virtual bool PossoImprimir() = 0;
    /// The query of KQDsRelatorio, whose BeforeOpen may give values to its parameters.
    virtual QString GetSQL() { return {}; }
    /// Override it to answer TITULO and the other variables of a descendant's template.
    virtual void frxRptRelatorioGetValue(const QString& VarName, QVariant& Value);

    void FormCreate() override;
    using TfrmModeloRelatorio::StatusControles;
    /// Enables the controls that the kind of period needs.
    void StatusControles();

    // Both throw EConvertError without a year or with a date that does not exist.
    TDateTime GetDataInicial() const { return period().first; }
    TDateTime GetDataFinal() const { return period().second; }

    QString GetAno() const { return KQComboBxAno->Text(); }
    QString GetSemestre() const { return KQComboBoxSemestre->Text(); }
    QString GetTrimestre() const { return KQComboBoxTrimestre->Text(); }
    QString GetMes() const { return KQComboBoxMes->Text(); }
    QString GetDia() const { return KQMaskEdtData->Text(); }
    QString GetTipoRelatorio() const { return rgTipo->Text(); }
    /// "A" or "P".
    QString GetSiglaTipoRelatorio() const { return GetTipoRelatorio().left(1); }
    QString GetTipoPeriodo() const { return rgPeriodo->Text(); }
    /// "2015", "2015 - Segundo Trimestre" or "05/03/2016".
    QString GetTipoPeriodoDetalhe() const;

    void ImprimeVisualiza(bool Imprimir);

    void KQComboBxAnoChange();
    void rgPeriodoClick() { StatusControles(); }
    void btnVisualizarClick() { run(btnVisualizar, false); }
    void btnImprimirClick() { run(btnImprimir, true); }

protected:
    // As they were when the window opened.
    TGloInfoKQMateriais InfoMateriais;
    TInfoEmpresa InfoEmpresa;

private:
    enum PeriodKind { Year, Semester, Quarter, Month, Day };

    PeriodKind periodKind() const { return PeriodKind(rgPeriodo->ItemIndex()); }
    /// Null for a year or a day.
    TKQComboBox* partOfYear() const;
    std::pair<TDateTime, TDateTime> period() const;
    /// False, once the user was told and the control has the focus, when there is no period to print.
    bool periodIsValid();
    void run(TBitBtn* button, bool print);
};

} // namespace kq
