/*
 * Edits one insurer's row of CONVENIOS together with the settings held by the InsurerPage
 * components. Choosing an insurer puts its row in edit mode, and the AfterEdit handler then clears
 * the pages, loads them and finally records the code in loaded_. Until that happens insurer()
 * answers 0 and a save is refused. A save validates the pages, then writes the group values, the
 * pages and the row in one transaction. Run modally, the window serves the one insurer it was
 * given and closes after a save or a confirmed cancel; otherwise it returns to a new record for
 * the next choice.
 */
#include "billing/windows/uConfiguraConvenio.h"

#include "billing/windows/internal/InsurerPage.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "session/Locks.h"

#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QTabBar>

namespace kq {

// FormCreate sets it for a modal run, and it becomes null by itself when that window is destroyed.
QPointer<TfrmConfiguraConvenio> frmConfiguraConvenio;

namespace {

// Text rather than a number, so that the leading zeros survive. It serves new records and rows
// whose sequence is empty.
const QString NoLotYet = "000000000";
const QString TwoDecimals = "#,0.00";
const QString ThreeDecimals = "#,0.000";

/// Lets the nine tabs fit a screen of 1024 pixels.
class NarrowTabs : public QProxyStyle {
public:
    // QWidget::setStyle takes no ownership, so the style is made a child of its owner, which
    // deletes it.
    explicit NarrowTabs(QObject* owner) : QProxyStyle("Fusion") { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        // Only the horizontal padding of a tab is halved, by integer division: 24 becomes 12 and
        // 25 also becomes 12.
        return metric == PM_TabBarTabHSpace ? usual / 2 : usual;
    }
};

/// The columns with three decimals, which are also those that show 0 when empty.
QStringList valueColumns()
{
    QStringList columns{"VL_CH", "VL_FILME", "VL_UCO", "PERC_BANDA_CBHPM", "PERC_CIRURGICO", "PERC_VIDEO"};
    // Only kinds with the ch flag have these two columns; naming them for another kind would ask
    // the dataset for a field that this list has no ground to expect.
    for (const InsurerTable& table : InsurerTables())
        if (table.ch)
            columns << "VL_CH_" + table.suffix << "VL_UCO_" + table.suffix;
    return columns;
}

// The values follow the order of the fields, which lets editAgain look one up by the field's
// Index().
QVariantList valuesOf(const TDataSet& row)
{
    QVariantList values;
    for (const TField* field : row.Fields())
        values << field->Value();
    return values;
}

QWidget* newPanel(const QString& name, QLayout* content)
{
    auto* panel = new QWidget;
    panel->setObjectName(name);
    panel->setLayout(content);
    content->setContentsMargins({});
    return panel;
}

/// Gives the insurer each missing group of the prefix, and fills the values that are still 0. A group is missing by
/// itself: the insurer may already have others of the prefix, and two kinds may share it, yet each group comes once.
void completeGroups(int insurer, const QString& prefix, double ch, double uco)
{
    // The column name comes first so that the INSERT can put its alias, "G.", directly before it,
    // while the UPDATE uses the text as it is. Prefix "12" covers 12.001 as well as 12.000.
    const QString hasPrefix = "CD_GRUPO STARTING WITH CAST(? AS VARCHAR(20))";
    // The placeholders are positional and take uco before ch, the reverse of this function's
    // parameters. Swapping them would raise no error and store each value in the other's column.
    Statements::ExecQuery(
        "INSERT INTO FAT_CONF_VALOR_CONVENIO (CD_CONVENIO, CD_GRUPO, VL_UCO, VL_CH, VL_FILME, PERC_BANDA_CBHPM)"
        " SELECT ?, G.CD_GRUPO, ?, ?, 0, 0 FROM FAT_GRUPO_FATURAMENTO G"
        " WHERE NOT EXISTS (SELECT 1 FROM FAT_CONF_VALOR_CONVENIO V"
        "  WHERE V.CD_CONVENIO = ? AND V.CD_GRUPO = G.CD_GRUPO)"
        " AND G.FL_ANALITICO = 'T' AND G.FL_ATIVO = 'T' AND G." +
            hasPrefix,
        {insurer, uco, ch, insurer, prefix});
    // Only zeros are replaced: with ch at 12.5, a group at 0 becomes 12.5 and one at 10 stays.
    // When two kinds share a prefix, the first one to give a nonzero value therefore wins.
    for (const auto& [column, value] : {std::pair{"VL_UCO", uco}, {"VL_CH", ch}})
        Statements::ExecQuery(
            Format("UPDATE FAT_CONF_VALOR_CONVENIO SET %s = ? WHERE CD_CONVENIO = ? AND %s = 0 AND %s", column, column,
                   hasPrefix),
            {value, insurer, prefix});
}

} // namespace

void BillingPrerequisites::configureInsurer(int CD_CONVENIO)
{
    if (auto* window = CreateForm<TfrmConfiguraConvenio>(TForm::ActiveForm(), CD_CONVENIO))
        window->Free();
}

TfrmConfiguraConvenio::TfrmConfiguraConvenio(QWidget* owner, int CONVENIO)
    : TfrmModeloMdiChild(owner, "frmConfiguraConvenio"), FCodConvenio(CONVENIO)
{
    setCaption("Configurações de convênios");
    setClientSize(602, 501);
    PageCtrlPrincipal->tabBar()->setStyle(new NarrowTabs(this));
    AddTablesPage(*this);
    AddGridPages(*this);
    AddParameterPages(*this);
    AddAutomaticChargingPage(*this);
    setLayout(VBox({newPanel("pnlTopo", HBox({KQLkpCD_CONVENIO})), PageCtrlPrincipal, newSurcharges(),
                    newPanel("pnlBottom", HBox({Stretch, btnGravar, btnCancelar}))}));
    // Comes after the pages are added, because it walks the existing InsurerPage components and
    // would otherwise reach none.
    atualizaStatusComponentes(false);

    // The lot sequence moves under the window as lots are created: the save compares the key and what it changes,
    // so that it keeps a sequence it did not touch, and refuses one that it did when the row moved meanwhile.
    KQDsPrincipal->UpdateMode = upWhereKeyOnly;
    // The handlers are attached before FormCreate calls AppendTabelas, so that the first record
    // already gets its formats and defaults.
    KQDsPrincipal->AfterOpen = [this](TDataSet&) { KQDsPrincipalAfterOpen(); };
    KQDsPrincipal->AfterEdit = [this](TDataSet&) { KQDsPrincipalAfterEdit(); };
    KQDsPrincipal->OnNewRecord = [this](TDataSet&) { KQDsPrincipalNewRecord(); };
    btnGravar->OnClick = [this] { btnGravarClick(); };
    btnCancelar->OnClick = [this] { btnCancelarClick(); };
    KQLkpCD_CONVENIO->setEnabled(!runsModally());
}

TKQLockup* TfrmConfiguraConvenio::newInsurerLookup()
{
    TKQSearch* search = NewSearch(this, {.name = "KQSrchConvenios",
                                         .sql = "SELECT COD, CONVENIO FROM CONVENIOS",
                                         .columns = {{"COD", "Código", 100}, {"CONVENIO", "Convênio", 400}},
                                         .startOpened = false,
                                         .activeField = "ATIVO"});
    // The design carries no texts for a missing or inactive insurer, since refuseInsurer shows
    // them and may also have to close the window.
    const LookupDesign design{.name = "KQLkpCD_CONVENIO",
                              .label = "Convênio:",
                              .field = "COD",
                              .sql = "SELECT CONVENIO FROM CONVENIOS WHERE COD = :COD",
                              .shown = "CONVENIO",
                              .activeField = "ATIVO"};
    TKQLockup* lookup = NewLookup(KQDsPrincipal, design, search);
    lookup->OnAfterFind = [this](bool found, const TFields&) { KQLkpCD_CONVENIOAfterFind(found); };
    lookup->OnNotActive = [this] {
        refuseInsurer("O convênio informado encontra-se desativado, verifique!", "Convênio desativado!");
    };
    return lookup;
}

QGroupBox* TfrmConfiguraConvenio::newSurcharges()
{
    const auto edit = [this](const QString& field, const QString& label) {
        return NewEdit(KQDsPrincipal, field, label, 18);
    };
    QLayout* line = HBox({edit("PERC_CIRURGICO", "Perc. Cirúrgico(%):"), edit("PERC_VIDEO", "Perc. Vídeo(%):"),
                          edit("VL_FILME", "Vlr. Filme(m²):"), edit("VL_ADICIONAL", "Perc. Adicional(%):"),
                          edit("VL_INSTRUMENTADOR", "Perc. Instrumentador(%):"), Stretch});
    // These two stay bound to the row though hidden, and fillEmptyColumns still gives their
    // columns 0 when they are empty.
    for (TKQDBEdit* general :
         {edit("VL_CH", "Vlr. do CH:"), edit("VL_UCO", "Vlr. UCO:")}) { // superseded by each kind's
        general->hide();
        general->setEnabled(false);
        line->addWidget(general);
    }
    QGroupBox* box = GroupBox(" Outros: ", line);
    box->setObjectName("GroupBxOutros");
    return box;
}

void TfrmConfiguraConvenio::FormCreate()
{
    TfrmModeloMdiChild::FormCreate();
    AppendTabelas({KQDsPrincipal});
    if (!runsModally())
        return;
    frmConfiguraConvenio = this;
    setFormStyle(fsNormal);
    Position = poDesktopCenter;
    // Comes last because the choice can load the insurer or refuse it and close the window, and
    // both need the setup above.
    KQLkpCD_CONVENIO->takeChoice(FCodConvenio);
}

void TfrmConfiguraConvenio::Present()
{
    // FormCreate may already have refused the insurer and closed the window, so a released one
    // must not enter a modal loop.
    if (runsModally() && !Released())
        ShowModal();
    else
        TfrmModeloMdiChild::Present();
}

// Gives the code only while the key in the row is the one whose pages were loaded. A key just
// typed, a half-loaded insurer and a new record all give 0.
int TfrmConfiguraConvenio::insurer() const
{
    const TField* code = KQLkpCD_CONVENIO->Field();
    return code && code->AsInteger() == loaded_ ? loaded_ : 0;
}

bool TfrmConfiguraConvenio::requireInsurer()
{
    const bool chosen = insurer() > 0;
    if (!chosen)
        RequiredFieldMissing.show(KQLkpCD_CONVENIO);
    return chosen;
}

void TfrmConfiguraConvenio::atualizaStatusComponentes(bool packages)
{
    // Kept as well as shown, because AtualizaValoresCHUCOGrupo reads it during a save and writes
    // no group values when it is set.
    packages_ = packages;
    for (InsurerPage* page : Components<InsurerPage>())
        page->showPackageLayout(packages);
}

void TfrmConfiguraConvenio::KQLkpCD_CONVENIOAfterFind(bool Found)
{
    if (!Found)
        refuseInsurer("O código informado não foi localizado, verifique!", "Convênio não localizado!");
    else if (insurer() <= 0) // coming back to the same insurer keeps what was typed
        SetaEstadoRegistro(*KQDsPrincipal, {KQLkpCD_CONVENIO->Value()});
}

void TfrmConfiguraConvenio::refuseInsurer(const QString& text, const QString& caption)
{
    Refusal{text, caption}.show(KQLkpCD_CONVENIO);
    // A modal window has its lookup disabled, so the user could not choose another insurer and
    // there is nothing left to do in it.
    if (runsModally())
        Close();
}

void TfrmConfiguraConvenio::KQDsPrincipalAfterOpen()
{
    // Formats affect display only and round nothing in the row. They are set after each opening,
    // when the fields are there to receive them.
    SetDisplayFormat(*KQDsPrincipal, valueColumns(), ThreeDecimals);
    SetDisplayFormat(*KQDsPrincipal, {"VL_ADICIONAL", "VL_INSTRUMENTADOR"}, TwoDecimals);
    for (const InsurerTable& table : InsurerTables())
        SetDisplayFormat(*KQDsPrincipal, {"PERC_" + table.suffix}, TwoDecimals);
}

void TfrmConfiguraConvenio::KQDsPrincipalAfterEdit()
{
    const int code = KQDsPrincipal->FieldByName("COD").AsInteger();
    // Taken before fillEmptyColumns, so a default filled in below counts as a change: a VL_FILME
    // read as empty and set to 0 is repeated by editAgain.
    asRead_ = valuesOf(*KQDsPrincipal);
    clearPages();
    ProcuraRegistrosLockups();
    fillEmptyColumns();
    LoadParamsValues(code);
    loaded_ = code; // last, so that a half-loaded insurer cannot be saved
}

void TfrmConfiguraConvenio::KQDsPrincipalNewRecord()
{
    // Also sets loaded_ to 0, so a new record cannot be saved until an insurer has been chosen and
    // loaded.
    clearPages();
    LimpaTodosOsLockups();
    KQDsPrincipal->FieldByName("NR_SEQUENCIA_LOTE").setValue(NoLotYet);
    PageCtrlPrincipal->setCurrentIndex(0);
}

void TfrmConfiguraConvenio::fillEmptyColumns()
{
    const auto fill = [this](const QString& column, const QVariant& value) {
        // Only empty fields are filled; a stored 0 is left alone. The values go into the row being
        // edited and reach the database only with a save.
        if (TField& field = KQDsPrincipal->FieldByName(column); field.AsString().isEmpty())
            field.setValue(value);
    };
    // The percentages of the kinds are handled apart from valueColumns, whose empty columns become
    // 0.
    for (const InsurerTable& table : InsurerTables())
        DefaultToFullPercentage(KQDsPrincipal->FieldByName("PERC_" + table.suffix));
    for (const QString& column : valueColumns())
        fill(column, 0);
    fill("NR_SEQUENCIA_LOTE", NoLotYet);
    fill("FL_GUIA_INDIVIDUAL_PRESTADOR", "F");
}

void TfrmConfiguraConvenio::clearPages()
{
    // Reset before the pages are emptied, so that at no moment do blank pages count as those of a
    // loaded insurer.
    loaded_ = 0;
    for (InsurerPage* page : Components<InsurerPage>())
        page->clear();
}

void TfrmConfiguraConvenio::LoadParamsValues(int code)
{
    for (InsurerPage* page : Components<InsurerPage>())
        page->load(code);
}

void TfrmConfiguraConvenio::btnGravarClick()
{
    const Hourglass busy(btnGravar);
    // Brings text still pending in a control into the row before anything is checked. The
    // conditions then run in order and stop at the first failure, so no transaction starts for
    // invalid pages, and the window keeps the insurer when the save fails.
    KQDsPrincipal->UpdateRecord();
    if (PossoGravar() && requireInsurer() && saveAll())
        leaveInsurer();
}

bool TfrmConfiguraConvenio::PossoGravar()
{
    // Stops at the first page that fails, so the later ones are not asked.
    return std::ranges::all_of(Components<InsurerPage>(), &InsurerPage::validate);
}

bool TfrmConfiguraConvenio::saveAll()
{
    // Not GravarRegistro, whose box would keep the transaction open while the user reads it.
    std::optional<EReconcileError> refusal;
    const auto keepRefusal = [&](auto&, const EReconcileError& error, auto, auto&) { refusal = error; };
    // The dataset's own handler comes back when this function ends, whichever way it returns.
    const QScopedValueRollback<decltype(KQDsPrincipal->OnReconcileError)> keeping(KQDsPrincipal->OnReconcileError,
                                                                                  keepRefusal);
    if (Atomically([this] {
            // Lots are numbered under the insurer's row lock, which every writer of the row takes first.
            Locks::Take(LockOwner::RowOf("CONVENIOS", "COD", insurer()));
            // Takes its figures from the fields being edited, not from the stored row, so it can
            // run before the row is posted. If a later step fails, its statements are rolled back
            // with the rest.
            AtualizaValoresCHUCOGrupo();
            SaveParamsValues();
            return KQDsPrincipal->PostAndApply(); // last, because the dataset cannot follow a rollback
        }))
        return true;

    // The transaction is over by now, so the box can wait for the user without holding the
    // insurer's lock. A failure that left no reconcile error shows nothing here.
    if (TReconcileAction action = raSkip; refusal)
        GloCommonReconcileError(*KQDsPrincipal, *refusal, ukModify, action);
    if (KQDsPrincipal->State() == dsBrowse)
        editAgain();
    return false;
}

/// When the commit itself fails, the dataset takes its row for saved: reads it again and repeats the user's changes.
void TfrmConfiguraConvenio::editAgain()
{
    const QVariantList typed = valuesOf(*KQDsPrincipal);
    // Reading the row again would otherwise run KQDsPrincipalAfterEdit, which clears the pages and
    // reloads them, losing what was typed there.
    const QScopedValueRollback keepingPages(KQDsPrincipal->AfterEdit, TDataSet::Event());
    SetaEstadoRegistro(*KQDsPrincipal, {loaded_});
    // "before" receives the values the user started from, while asRead_ moves on to those just
    // read, ready for another failed attempt.
    const QVariantList before = std::exchange(asRead_, valuesOf(*KQDsPrincipal));
    for (TField* field : KQDsPrincipal->Fields())
        if (typed[field->Index()] != before[field->Index()])
            field->setValue(typed[field->Index()]);
}

void TfrmConfiguraConvenio::AtualizaValoresCHUCOGrupo()
{
    if (packages_)
        return;
    for (const InsurerTable& kind : InsurerTables()) {
        if (!kind.ch)
            continue;
        const auto column = [&](const char* prefix) { return &KQDsPrincipal->FieldByName(prefix + kind.suffix); };
        // A kind with no table chosen, or whose table is not found, gives no row and is skipped.
        // Group "12.000" is cut at the dot to "12", the prefix under which completeGroups looks
        // for the analytic groups.
        if (const Row table =
                FirstRow("SELECT CD_GRUPO FROM FAT_CONF_TABELAS WHERE CD_CONF_TABELA = ?", {column("CD_TB_")->Value()}))
            completeGroups(insurer(), table.text("CD_GRUPO").section('.', 0, 0), column("VL_CH_")->AsFloat(),
                           column("VL_UCO_")->AsFloat());
    }
}

void TfrmConfiguraConvenio::SaveParamsValues()
{
    // Runs inside the transaction of saveAll, so the pages are stored or undone together with the
    // insurer's row.
    for (InsurerPage* page : Components<InsurerPage>())
        page->save(insurer());
}

void TfrmConfiguraConvenio::btnCancelarClick()
{
    const Hourglass busy(btnCancelar);
    // No is the default, so a hasty Enter keeps the edits; that answer only moves the focus on.
    if (Dialogs::Confirm("Tem certeza que deseja cancelar a alteração?", "Cancelar alteração!",
                         Dialogs::Buttons::YesNoDefaultNo))
        leaveInsurer();
    else
        SelectNext();
}

void TfrmConfiguraConvenio::leaveInsurer()
{
    if (runsModally()) {
        Close();
        return;
    }
    // Starting a new record runs KQDsPrincipalNewRecord, which empties the pages and lookups and
    // returns to the first tab. The focus is set afterwards, so that this change of tab cannot
    // take it away.
    AppendTabelas({KQDsPrincipal});
    SetFocus(KQLkpCD_CONVENIO);
}

} // namespace kq
