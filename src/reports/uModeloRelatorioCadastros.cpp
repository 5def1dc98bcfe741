/*
 * Turns the window's choices into the query of a registration listing and outputs it in the layout
 * that flTipo selects. The radio groups set flStatus, flTipo and the state of the selection frame;
 * a button calls run, which closes both datasets and starts the report, and BeforeOpen then takes
 * the text from GetSQL. With a flag column the SQL itself selects by status, otherwise the
 * datasets' filter asks isActive row by row. FormCreate sets defaults, so a descendant has to call
 * it before it sets its own values.
 */
#include "reports/uModeloRelatorioCadastros.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"

namespace kq {
namespace {

/// Upper-casing a quoted text or name would change what the query selects or which column it names.
QString upperOutsideLiterals(QString sql)
{
    // The mask is as long as the query and blank where a literal stands, so positions match and
    // blanks keep the original character: select 'ab' from t becomes SELECT 'ab' FROM T.
    const QString masked = UpperCase(MaskSqlLiterals(sql));
    for (qsizetype at = 0; at < sql.size(); ++at)
        if (masked[at] != ' ')
            sql[at] = masked[at];
    return sql;
}

/// The query, ending in a WHERE to which " AND …" can be added. Only a WHERE of the outer query counts: one inside a
/// subquery, a quoted text or a comment would take the added conditions into the wrong place.
QString readyForConditions(QString sql)
{
    // The added full stop comes back blank only when the query ends inside something masked, such
    // as a comment that would swallow the conditions added later.
    if (MaskSqlLiterals(sql + '.').endsWith(' '))
        sql += '\n'; // ends a "--" comment
    const qsizetype where = FindOuterKeyword(sql, "WHERE");
    if (where < 0)
        return Format(" %s WHERE 1=1 ", sql);
    // AND binds tighter, and would restrict only the last alternative.
    const QString condition = sql.mid(where + 5);
    // "WHERE A=1 OR B=2" becomes "WHERE ( A=1 OR B=2)". Text with an outer GROUP is left as it is,
    // since the brackets would enclose the GROUP BY too.
    const bool alternatives = FindOuterKeyword(condition, "OR") >= 0 && FindOuterKeyword(condition, "GROUP") < 0;
    return alternatives ? Format("%sWHERE (%s)", sql.left(where), condition) : sql;
}

} // namespace

TfrmModeloRelatorioCadastros::TfrmModeloRelatorioCadastros(QWidget* owner, int CD_RESTRICAO, const QString& name)
    : TfrmModeloRelatorio(owner, CD_RESTRICAO, name)
{
    setCaption("Relatório cadastral - ");
    setClientSize(800, 270);
    rgMostrar->setItems({"Ativos", "Inativos", "Todos"});
    rgTipo->setItems({"Analítico", "Sintético"});
    rgFiltro->setItems({"Todos", "Somente Selecionados"});
    rgOrdenar->setItems({"Sem Ordenação"});
    for (TRadioGroup* group : {rgMostrar, rgTipo, rgFiltro, rgOrdenar}) {
        // Done before the handlers are assigned below, so this first choice cannot reach them.
        group->setItemIndex(0);
        group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        group->layout()->setAlignment(Qt::AlignTop);
    }
    rgMostrar->OnClick = [this] { rgMostrarClick(); };
    rgTipo->OnClick = [this] { rgTipoClick(); };
    rgFiltro->OnClick = [this] { rgFiltroClick(); };
    btnVisualizar->OnClick = [this] { btnVisualizarClick(); };
    btnImprimir->OnClick = [this] { btnImprimirClick(); };
    wire(*frxRptRelAnalitico, *KQDsRelAnalitico);
    wire(*frxRptRelSintetico, *KQDsRelSintetico);

    QHBoxLayout* choices = HBox({VBox({HBox({rgMostrar, rgTipo}), rgFiltro}), rgOrdenar});
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(VBox({choices, HBox({btnVisualizar, btnImprimir})}));
    columns->addWidget(FrmRegSelRelatorioCadastral, 1);
}

void TfrmModeloRelatorioCadastros::wire(TfrxReport& report, TKQDataSet& dataSet)
{
    // The text is built at each opening, so the choices of that moment count. A dataset that stays
    // open keeps its earlier query.
    dataSet.BeforeOpen = [this, &dataSet](TDataSet&) { dataSet.setCommandText(GetSQL()); };
    dataSet.OnFilterRecord = [this](TDataSet& rows, bool& accept) {
        // Under stInativo the right side is false, so the rows accepted are those for which
        // isActive answers false.
        accept = flStatus == stTodos || isActive(rows) == (flStatus == stAtivo);
    };
    report.OnGetValue = [this](const QString& name, QVariant& value) { getValueReport(name, value); };
    report.AddFunction("Function GetStatusRegistro:String;");
    report.OnUserFunction = [this, &dataSet](const QString& name, const QVariantList&) {
        return TrimUpper(name) == u"GETSTATUSREGISTRO" ? QVariant(GetStatusRegistro(dataSet)) : QVariant();
    };
}

void TfrmModeloRelatorioCadastros::FormCreate()
{
    TfrmModeloRelatorio::FormCreate();
    // Passing the field its own value brings the filters of both datasets into line with it, also
    // when no descendant names a column.
    SetflActiveRecordField(flActiveRecordField);
    FrmRegSelRelatorioCadastral->SetFrameEnabled(true);
    FrmRegSelRelatorioCadastral->FrameDesativado();
    SetflTipo(tpAnalitico);
    SetflStatus(stAtivo);
    SetflReportType(trAmbos);
    // Takes position 0, which GetOrderBy reads as no order, so its field text is never used.
    // Unless flTableReport is set, the table name is read here, so the frame needs its query by
    // now.
    AddFieldOrderBy("Sem Ordenação", "", "");
}

void TfrmModeloRelatorioCadastros::SetformCaption(const QString& Value)
{
    title_ = OnlyFirstUp(Value);
    setCaption(Format("Relatório cadastral - %s", Value));
}

void TfrmModeloRelatorioCadastros::SetflActiveRecordField(const QString& Value)
{
    flActiveRecordField = Value;
    // With a flag column GetSQL adds the status condition, and filtering the rows again would be
    // wasted work.
    for (TKQDataSet* dataSet : {KQDsRelAnalitico, KQDsRelSintetico})
        dataSet->setFiltered(IsBlank(Value));
}

void TfrmModeloRelatorioCadastros::SetflReportType(TTipoRelatorio Value)
{
    flReportType = Value;
    rgTipo->setEnabled(Value == trAmbos);
    rgTipo->setItemIndex(Value == trSintetico ? 1 : 0);
}

void TfrmModeloRelatorioCadastros::AddFieldOrderBy(const QString& Caption, const QString& Field, const QString& Table)
{
    // With no table given, the field NOME of a report on CLIENTES is stored as "CLIENTES.NOME".
    SetsqlOrderBy({{Caption}, {Format("%s.%s", IsBlank(Table) ? GetflTableReport() : Table, Field)}});
}

void TfrmModeloRelatorioCadastros::SetsqlOrderBy(const TOrderBy& Value)
{
    order_.ListCaption += Value.ListCaption;
    order_.ListFields += Value.ListFields;
    const int chosen = rgOrdenar->ItemIndex();
    rgOrdenar->setItems(order_.ListCaption);
    // Replacing the items must not lose the user's choice; where nothing was chosen, -1 becomes
    // the first option.
    rgOrdenar->setItemIndex(std::max(chosen, 0));
    // The first three options fit in 304; each further one adds 16, so five options give 336.
    setHeight(304 + 16 * std::max(int(order_.ListCaption.size()) - 3, 0));
}

QString TfrmModeloRelatorioCadastros::GetflTableReport()
{
    // Read from the frame's query once and then kept. A descendant can set flTableReport itself
    // beforehand.
    if (IsBlank(flTableReport))
        flTableReport = GetTableNameFromSQL(FrmRegSelRelatorioCadastral->KQDataSet1->CommandText());
    return flTableReport;
}

QString TfrmModeloRelatorioCadastros::GetflFieldReport()
{
    if (IsBlank(flFieldReport))
        flFieldReport = FrmRegSelRelatorioCadastral->KQLockup1->DataField();
    return flFieldReport;
}

QString TfrmModeloRelatorioCadastros::GetWhere()
{
    return FrmRegSelRelatorioCadastral->GetSQLCondition(GetflTableReport(), GetflFieldReport());
}

QString TfrmModeloRelatorioCadastros::GetOrderBy() const
{
    const int chosen = rgOrdenar->ItemIndex();
    return chosen > 0 ? Format("ORDER BY %s", order_.ListFields.value(chosen)) : QString();
}

// "select CODIGO from CLIENTES" with flag CLIENTES.FL_ATIVO, status "Ativos", keys 3 and 7 picked
// and order NOME ends in: WHERE 1=1 AND (CLIENTES.FL_ATIVO IS DISTINCT FROM 'F') AND
// (CLIENTES.CODIGO in (3,7)) ORDER BY CLIENTES.NOME. The order comes last because no condition may
// follow it.
QString TfrmModeloRelatorioCadastros::GetSQL()
{
    const QString& own = flTipo == tpAnalitico ? SQLAnalitico : SQLSintetico;
    QString sql = readyForConditions(upperOutsideLiterals(own.trimmed()));
    // A NULL flag is active, as GetStatusRegistro and the configuration value have it; "<> 'F'" would drop the
    // record from both "Ativos" and "Inativos".
    if (flStatus != stTodos && !IsBlank(flActiveRecordField))
        sql = Format(flStatus == stAtivo ? " %s AND (%s IS DISTINCT FROM 'F') " : " %s AND (%s = 'F') ", sql,
                     flActiveRecordField);
    if (onlyPicked())
        sql = Format(" %s AND (%s) ", sql, GetWhere());
    return Format("%s %s", sql, GetOrderBy());
}

bool TfrmModeloRelatorioCadastros::LoadStatusRegistro(const QString& Key)
{
    // Anything but F counts as active, a blank value included. The map saves a second read when
    // the filter and the printed status ask for the same key.
    if (!activeByKey_.contains(Key))
        activeByKey_.insert(Key, GloGetConfigSystemValue(GetflTableReport(), "FL_ATIVO", Key) != u"F");
    return activeByKey_.value(Key);
}

/// The row's own state: its flag column when the dataset selects it, else the table's, else the configuration value.
bool TfrmModeloRelatorioCadastros::isActive(const TDataSet& dataSet)
{
    // "CLIENTES.FL_ATIVO" gives FL_ATIVO, the name under which the dataset would have the column.
    const QString column = flActiveRecordField.section('.', -1).trimmed();
    if (const TField* flag = dataSet.FindField(column))
        return flag->AsString() != u"F";
    const TField& key = dataSet.FieldByName(GetflFieldReport());
    if (column.isEmpty())
        return LoadStatusRegistro(key.AsString());
    // The query finds a row only for a record flagged F, so an empty result means active. It runs
    // anew for each call.
    return ResultIsEmpty(Format("SELECT 1 FROM %s WHERE %s = ? AND %s = 'F'", SqlIdentifier(GetflTableReport()),
                                SqlIdentifier(GetflFieldReport()), SqlIdentifier(column)),
                         Args{key.Value()});
}

QString TfrmModeloRelatorioCadastros::GetStatusRegistro(const TDataSet& DataSet)
{
    return flStatus == stAtivo || (flStatus == stTodos && isActive(DataSet)) ? "Ativo" : "Inativo";
}

bool TfrmModeloRelatorioCadastros::PossoGerarRelatorio()
{
    if (onlyPicked() && FrmRegSelRelatorioCadastral->IsEmpty())
        rgFiltro->setItemIndex(int(tpTodos));
    return true;
}

void TfrmModeloRelatorioCadastros::GeraRelatorio(bool Imprimir)
{
    // Closed first so that the next opening runs BeforeOpen and picks up the present choices.
    FecharTabelas({KQDsRelAnalitico, KQDsRelSintetico});
    activeByKey_.clear(); // a record may have been switched off since the last report
    (flTipo == tpSintetico ? frxRptRelSintetico : frxRptRelAnalitico)->prepareAndOutput(Imprimir);
}

void TfrmModeloRelatorioCadastros::run(bool print)
{
    const Hourglass previewing(btnVisualizar), printing(btnImprimir);
    if (PossoGerarRelatorio())
        GeraRelatorio(print);
}

void TfrmModeloRelatorioCadastros::getValueReport(const QString& VarName, QVariant& Value)
{
    const QHash<QString, TRadioGroup*> choices = {
        {"MOSTRAR", rgMostrar}, {"TIPO", rgTipo}, {"FILTRO", rgFiltro}, {"ORDENADO", rgOrdenar}};
    // A name that is not in the table gives a null pointer and falls through to the title and the
    // common header.
    if (const TRadioGroup* group = choices.value(VarName))
        Value = group->Text();
    else if (VarName == u"TITULO")
        Value = title_;
    else
        getValueCabecalho(VarName, Value);
}

} // namespace kq
