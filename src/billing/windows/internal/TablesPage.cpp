// The page "Cobrança": the insurer's billing table of each kind, and what it pays of it.
#include "billing/windows/internal/InsurerPage.h"
#include "billing/windows/uCadTabelaCobranca.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Hourglass.h"

namespace kq {
namespace {

// Describes one row of the page; column names, control names and the SQL filter are all derived
// from it. DIARIA, for example, gives the columns CD_TB_DIARIA, PERC_DIARIA, VL_CH_DIARIA and
// VL_UCO_DIARIA.
struct Kind {
    QString name; ///< Ends the names of its controls.
    QString TP_TABELA;
    QString label;
    QString charged; ///< As in "o percentual de cobrança das diárias".
    // When false, the CH and UCO fields of the row are still made, to keep the grid even, but
    // without a column and disabled.
    bool hasCoefficients = true;

    bool isPackage() const { return TP_TABELA == "PAC"; }
    // The column for packages is in the singular while the name is PACOTES, so it cannot be put
    // together from the name.
    QString tableColumn() const { return isPackage() ? "CD_TB_PACOTE" : "CD_TB_" + name; }
    /// Packages are charged with the percentage and values of the other procedures.
    QString valuesSuffix() const { return isPackage() ? "OUTROS" : name; }
};

// The order is that of the rows on the page and of the checks in validate. Elements are referred
// to by lines_ and by the lookups' handlers, so the array has to outlive the page. Packages have
// no `charged` text because validate does not ask for their percentage.
const Kind Kinds[] = {
    {"DIARIA", "DIA", "Tabela de diárias:", "das diárias"},
    {"TAXA", "TAX", "Tabela de taxas:", "das taxas"},
    {"MATERIAIS", "MAT", "Tabela de materiais:", "dos materiais", false},
    {"MEDICAMENTOS", "MED", "Tabela de medicamentos:", "dos medicamentos", false},
    {"SADT", "SAD", "Tabela de SADT:", "dos SADTs"},
    {"HONORARIOS", "HON", "Tabela de honorários:", "dos honorários"},
    {"OUTROS", "OUT", "Tabela auxiliar(outros itens):", "da tabela auxiliar"},
    {"PACOTES", "PAC", "Tabela de pacotes:"},
};

// All lookups share one search, and FTP_TABELA tells it which kind of table to list.
class TablesPage : public InsurerPage {
public:
    explicit TablesPage(TfrmConfiguraConvenio& window);

    bool validate() override;
    void showPackageLayout(bool packages) override;

private:
    struct Line {
        const Kind& kind;
        TKQLockup* table;
        TKQDBEdit* percentage;
    };

    TKQLockup* newTableLookup(const Kind& kind);
    TKQDBEdit* newValueEdit(const Kind& kind, const QString& prefix, const QString& label, bool exists);
    void SetTP_TABELA(const QString& TP_TABELA, TKQLockup* lookup);
    void CadastroEdicaoTabela(TKQLockup* lookup);

    TKQSearch* KQSrchTabelas;
    // Read when the search fills its parameter, so it has to be set before the search is shown.
    QString FTP_TABELA;
    std::vector<Line> lines_;
};

TablesPage::TablesPage(TfrmConfiguraConvenio& window) : InsurerPage(window)
{
    KQSrchTabelas = NewSearch(
        &form, {.name = "KQSrchTabelas",
                .sql = "SELECT CD_CONF_TABELA, NM_CONF_TABELA FROM FAT_CONF_TABELAS WHERE TP_TABELA = :TP_TABELA",
                .columns = {{"CD_CONF_TABELA", "Código", 100}, {"NM_CONF_TABELA", "Descrição", 400}}});
    KQSrchTabelas->StartCondition = scContains;
    KQSrchTabelas->GetParams = [this](TParams& params) { params[0].Value = FTP_TABELA; };

    std::vector<LayoutItems> rows;
    for (const Kind& kind : Kinds) {
        // Braced lists are evaluated from left to right, so the controls of a row are created in
        // the order in which they are read.
        lines_.push_back({kind, newTableLookup(kind), newValueEdit(kind, "PERC_", "Percentual:", true)});
        rows.push_back({lines_.back().table, lines_.back().percentage,
                        newValueEdit(kind, "VL_CH_", "Vlr. CH:", kind.hasCoefficients),
                        newValueEdit(kind, "VL_UCO_", "Vlr. UCO:", kind.hasCoefficients)});
    }
    QGridLayout* grid = GridBox(rows);
    grid->setColumnStretch(0, 1);
    addSheet("TabShtTabelas", "Cobrança", VBox({grid, Stretch}));
}

TKQLockup* TablesPage::newTableLookup(const Kind& kind)
{
    // notFound is left without a text because OnAfterFind decides whether to complain. The kind is
    // part of the WHERE clause, so the code of a table of another kind counts as not found.
    const LookupDesign design{
        .name = "KQLkpCD_TB_" + kind.name,
        .label = kind.label,
        .field = kind.tableColumn(),
        .sql = Format("SELECT NM_CONF_TABELA, CD_GRUPO FROM FAT_CONF_TABELAS"
                      " WHERE CD_CONF_TABELA = :CD_CONF_TABELA AND TP_TABELA = '%s'",
                      kind.TP_TABELA),
        .shown = "NM_CONF_TABELA;CD_GRUPO",
        .inactive = MsgNotActive,
    };
    TKQLockup* lookup = NewLookup(form.KQDsPrincipal, design, KQSrchTabelas);
    lookup->FieldNullCallButton = true;
    lookup->setButtonEditActive(true);
    lookup->OnButtonClick = [this, &kind, lookup] { SetTP_TABELA(kind.TP_TABELA, lookup); };
    lookup->OnButtonEditClick = [this, lookup] { CadastroEdicaoTabela(lookup); };
    // A found table goes on to the percentage default, which for packages concerns PERC_OUTROS.
    // When nothing is found, a code of 57 brings the message, while 0 passes silently.
    lookup->OnAfterFind = [this, &kind, lookup](bool found, const TFields&) {
        if (found)
            DefaultToFullPercentage(form.KQDsPrincipal->FieldByName("PERC_" + kind.valuesSuffix()));
        else if (lookup->Field()->AsInteger() != 0) // 0 is stored for "no table"
            MsgNotFound.show(lookup);
    };
    return lookup;
}

// The package row shows the OUTROS columns, read-only and disabled, so they can be edited in one
// place only. The control's name uses kind.name instead of the suffix, which keeps
// KQDBEdtPERC_PACOTES apart from KQDBEdtPERC_OUTROS although both show one column.
TKQDBEdit* TablesPage::newValueEdit(const Kind& kind, const QString& prefix, const QString& label, bool exists)
{
    TKQDBEdit* edit = NewEdit(form.KQDsPrincipal, exists ? prefix + kind.valuesSuffix() : QString(), label, 11,
                              "KQDBEdt" + prefix + kind.name);
    edit->setReadOnly(kind.isPackage());
    if (exists && !kind.isPackage())
        disabledForPackages << edit;
    else
        edit->setEnabled(false);
    return edit;
}

// The kind and the receiving lookup are set before Show, since the search is shared and would
// otherwise still serve the lookup that used it last.
void TablesPage::SetTP_TABELA(const QString& TP_TABELA, TKQLockup* lookup)
{
    FTP_TABELA = TP_TABELA;
    KQSrchTabelas->SetControl(lookup);
    KQSrchTabelas->Show();
}

void TablesPage::CadastroEdicaoTabela(TKQLockup* lookup)
{
    // Reads the text anew on each call, because the window opened below is given the lookup and
    // may change its code. Empty or non-numeric text counts as 0, which opens the window for a new
    // table.
    const auto typedCode = [lookup] { return StrToIntDef(lookup->Text(), 0); };
    {
        // The inner block ends the busy cursor before the focus moves and the lookup searches
        // again.
        const Hourglass busy;
        const auto operation = typedCode() > 0 ? TOperacaoEfetuada::Editar : TOperacaoEfetuada::Novo;
        if (auto* window = CreateForm<TfrmCadTabelaCobranca>(&form, true, typedCode(), operation, lookup))
            window->Free();
    }
    SetFocus(lookup);
    if (typedCode() > 0)
        lookup->FindRecord(); // the table may be new, renamed or gone
}

// Checks only the rows in use: the package row when the insurer works with packages, the others
// when it does not. The first refusal focuses its control and ends the check.
bool TablesPage::validate()
{
    for (const auto& [kind, table, percentage] : lines_) {
        if (kind.isPackage() != form.worksWithPackages())
            continue;
        // Also refuses 0, the value stored for "no table".
        if (AsInteger(table->Value()) < 1) {
            Refusal{"É necessário informar a tabela para continuar, verifique!", "Tabela não informada!"}.show(table);
            return false;
        }
        // Not asked of packages, whose percentage cannot be edited in their own row.
        if (!kind.isPackage() && AsFloat(percentage->Value()) == 0) {
            const QString text = Format("É necessário informar o percentual de cobrança %s, verifique!", kind.charged);
            Refusal{text, "Percentual não informado!"}.show(percentage);
            return false;
        }
    }
    return true;
}

// Either the package lookup or all the others can be used, matching the rows that validate checks.
void TablesPage::showPackageLayout(bool packages)
{
    InsurerPage::showPackageLayout(packages);
    for (const Line& line : lines_)
        line.table->setEnabled(line.kind.isPackage() == packages);
}

} // namespace

void AddTablesPage(TfrmConfiguraConvenio& form)
{
    new TablesPage(form);
}

} // namespace kq
