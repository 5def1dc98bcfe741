#pragma once

#include "reports/uFrameRegistrosSelecionados.h"
#include "reports/uModeloRelatorio.h"

namespace kq {

enum class TStatus { stAtivo = 0, stInativo = 1, stTodos = 2 };
using enum TStatus;

enum class TTipo { tpAnalitico = 0, tpSintetico = 1 };
using enum TTipo;

/// The layouts that a descendant offers.
enum class TTipoRelatorio { trAnalitico = 0, trSintetico = 1, trAmbos = 2 };
using enum TTipoRelatorio;

enum class TTipoSelecao { tpTodos = 0, tpSelecionados = 1 };
using enum TTipoSelecao;

/// Order options and, in the same positions, their SQL field lists.
struct TOrderBy {
    QStringList ListCaption;
    QStringList ListFields;
};

/// The base of the listings of one registration table. A descendant's constructor sets up the selection frame and gives
/// the two reports templates that include the part "registry-header"; its FormCreate sets the rest.
class TfrmModeloRelatorioCadastros : public TfrmModeloRelatorio {
    Q_OBJECT

public:
    explicit TfrmModeloRelatorioCadastros(QWidget* owner = nullptr, int CD_RESTRICAO = -1,
                                          const QString& name = "frmModeloRelatorioCadastros");

    TRadioGroup* const rgMostrar = new TRadioGroup(this, "rgMostrar", " Mostrar: ");
    TRadioGroup* const rgTipo = new TRadioGroup(this, "rgTipo", " Tipo: ");
    TRadioGroup* const rgFiltro = new TRadioGroup(this, "rgFiltro", " Filtrar: ");
    TRadioGroup* const rgOrdenar = new TRadioGroup(this, "rgOrdenar", " Ordenar por: ");
    TBitBtn* const btnVisualizar = new TBitBtn(this, "btnVisualizar", "Visualizar", TImage::Search);
    TBitBtn* const btnImprimir = new TBitBtn(this, "btnImprimir", "Imprimir", TImage::Print);
    TFrameRegistrosSelecionados* const FrmRegSelRelatorioCadastral =
        new TFrameRegistrosSelecionados(this, "FrmRegSelRelatorioCadastral");

    TKQDataSet* const KQDsRelAnalitico = new TKQDataSet(this, "KQDsRelAnalitico");
    TKQDataSet* const KQDsRelSintetico = new TKQDataSet(this, "KQDsRelSintetico");
    TfrxDBDataset* const frxDBDsRelAnalitico = new TfrxDBDataset(this, "frxDBDsRelAnalitico", KQDsRelAnalitico);
    TfrxDBDataset* const frxDBDsRelSintetico = new TfrxDBDataset(this, "frxDBDsRelSintetico", KQDsRelSintetico);
    TfrxReport* const frxRptRelAnalitico = new TfrxReport(this, "frxRptRelAnalitico");
    TfrxReport* const frxRptRelSintetico = new TfrxReport(this, "frxRptRelSintetico");

    /// Queries that select the key column and end with their FROM or WHERE, since conditions and order are appended.
    QString SQLAnalitico, SQLSintetico;

    void FormCreate() override;

    /// Sets the report's title and the window's caption.
    void SetformCaption(const QString& Value);
    /// Blank for a table without a flag column, whose records' states are configuration values.
    void SetflActiveRecordField(const QString& Value);
    void SetflReportType(TTipoRelatorio Value);
    void SetflStatus(TStatus Value) { flStatus = Value; }
    void SetflTipo(TTipo Value) { flTipo = Value; }
    /// A blank table is the report's own.
    void AddFieldOrderBy(const QString& Caption, const QString& Field, const QString& Table = {});
    /// Adds to the options that there are.
    void SetsqlOrderBy(const TOrderBy& Value);

    // The table and key of the selection frame.
    QString GetflTableReport();
    QString GetflFieldReport();

    QString GetWhere();
    QString GetOrderBy() const;
    QString GetSQL();
    /// "Ativo" or "Inativo", for the current row of one of the two datasets. Under "Todos" it is the row's true state,
    /// also when the dataset does not select the flag column; the other choices answer what they show.
    QString GetStatusRegistro(const TDataSet& DataSet);
    /// True when the configuration does not mark the key inactive. Read once per report.
    bool LoadStatusRegistro(const QString& Key);

    /// Always true; without picked records it falls back to all of them.
    bool PossoGerarRelatorio();
    void GeraRelatorio(bool Imprimir);
    /// Answers the variables of both reports.
    virtual void getValueReport(const QString& VarName, QVariant& Value);

    void rgMostrarClick() { SetflStatus(TStatus(rgMostrar->ItemIndex())); }
    void rgTipoClick() { SetflTipo(TTipo(rgTipo->ItemIndex())); }
    void rgFiltroClick() { statusFrames(FrmRegSelRelatorioCadastral, onlyPicked()); }
    void btnVisualizarClick() { run(false); }
    void btnImprimirClick() { run(true); }

protected:
    TStatus flStatus = stAtivo;
    TTipo flTipo = tpAnalitico;
    TTipoRelatorio flReportType = trAmbos;
    QString flActiveRecordField;
    QString flTableReport;
    QString flFieldReport;

private:
    void wire(TfrxReport& report, TKQDataSet& dataSet);
    bool onlyPicked() const { return TTipoSelecao(rgFiltro->ItemIndex()) == tpSelecionados; }
    bool isActive(const TDataSet& dataSet);
    void run(bool print);

    QString title_;
    TOrderBy order_;
    QHash<QString, bool> activeByKey_;
};

} // namespace kq
