// The page "Cobrança automática": the items put on every new bill. They stay in memory until the window is saved.
#include "billing/windows/internal/InsurerPage.h"
#include "components/KQDBControls.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

namespace kq {
namespace {

// Holds one insurer's list in items_, which the grid shows, and fills it from a one-record form,
// entry_. addEntry moves a checked entry into the list, clear and load set the list up, and save
// writes it back whole.
class AutomaticChargingPage : public InsurerPage {
public:
    explicit AutomaticChargingPage(TfrmConfiguraConvenio& window);

    void clear() override;
    void load(int insurer) override;
    void save(int insurer) override;

private:
    TKQSearch* newSearch(const QString& name, const std::vector<TColumn>& columns);
    TKQLockup* newTableLookup();
    TKQLockup* newItemLookup();
    TKQDBGrid* newGrid();
    QString fromAllowedTables() const;
    QString fromItemsOfTable() const;
    void startEntry();
    void addEntry();

    /// Never saved: it only gives the entry controls their fields.
    TKQDataSet* entry_ = new TKQDataSet(&form, "kqdsCobrancaAutomatica",
                                        "SELECT CAST(NULL AS INTEGER) CD_TABELA, CAST(NULL AS INTEGER) CD_ITEM,"
                                        " CAST(NULL AS VARCHAR(1)) TP_ATENDIMENTO,"
                                        " CAST(NULL AS DOUBLE PRECISION) QUANTIDADE FROM RDB$DATABASE WHERE 1 = 0");
    // The members are initialized in the order of declaration, so entry_ must stay above the
    // lookups, which bind to it. Their handlers use table_ only when they run, after construction.
    TDataSet* items_ = new TDataSet(&form, "cdsGridCobrancaAutomatica");
    TKQLockup* table_ = newTableLookup();
    TKQLockup* item_ = newItemLookup();
};

AutomaticChargingPage::AutomaticChargingPage(TfrmConfiguraConvenio& window) : InsurerPage(window)
{
    entry_->OnNewRecord = [](TDataSet& entry) {
        entry.FieldByName("QUANTIDADE").setValue(1);
        entry.FieldByName("TP_ATENDIMENTO").setValue("T");
    };
    auto* attendance = new TDBRadioGroup(&form, "DBRadioGrpTP_ATENDIMENTO", " Tipo de Atendimento: ",
                                         {{"Todos", "T"}, {"Internamento", "I"}, {"Pronto Atendimento", "P"}}, 3);
    attendance->bind(entry_, "TP_ATENDIMENTO");
    TKQDBEdit* quantity = NewEdit(entry_, "QUANTIDADE", "Quantidade:", 10, "kqdbedtquantidade");
    auto* add = new TBitBtn(&form, "btnCobrancaAutomaticaAdd", "Adicionar", TImage::Add);
    add->OnClick = [this] { addEntry(); };
    // newGrid also defines the fields of items_, so it must have run before clear() calls
    // CreateDataSet.
    addSheet("tsCobrancaAutomatica", "Cobrança automática",
             VBox({table_, item_, HBox({attendance, quantity, Stretch, add}), newGrid()}));
}

TKQSearch* AutomaticChargingPage::newSearch(const QString& name, const std::vector<TColumn>& columns)
{
    TKQSearch* search = NewSearch(&form, {.name = name, .columns = columns});
    search->CaptionSarch = "Pesquisa de Itens";
    return search;
}

TKQLockup* AutomaticChargingPage::newTableLookup()
{
    TKQSearch* search = newSearch("kqsrcTabelaCobrancaAutomatica",
                                  {{"CD_CONF_TABELA", "Código", 150}, {"NM_CONF_TABELA", "Tabela", 400}});
    // The SQL is built anew before each search, because the allowed tables are read from the
    // window's current record and may have changed since the page was made.
    search->BeforeSearch = [this, search] {
        search->SqlOfSearch = "SELECT CD_CONF_TABELA, NM_CONF_TABELA" + fromAllowedTables();
    };
    const LookupDesign design{.name = "KQLkpCobrancaAutomaticaTabela",
                              .label = "Tabela de cobrança:",
                              .field = "CD_TABELA",
                              .shown = "NM_CONF_TABELA",
                              .inactive = MsgNotActive};
    TKQLockup* lookup = NewLookup(entry_, design, search);
    lookup->OnBeforeFind = [this, lookup] {
        // The appended AND relies on fromAllowedTables ending inside a WHERE clause. The name must
        // stay the first column, since addEntry reads it as result 0.
        lookup->SetCommandText("SELECT NM_CONF_TABELA" + fromAllowedTables() + " AND CD_CONF_TABELA = :CD_TABELA");
    };
    // This lookup reports a missing row here, so its design sets no notFound message, unlike that
    // of the item lookup.
    lookup->OnAfterFind = [](bool found, const TFields&) {
        if (!found)
            Dialogs::Information("O registro informado nao foi localizado, verifique!", "Registro nao localizado.");
    };
    return lookup;
}

TKQLockup* AutomaticChargingPage::newItemLookup()
{
    TKQSearch* search = newSearch("kqsrcItensCobrancaAutomatica",
                                  {{"CD_ITEM", "Código do Pacote", 150}, {"NM_COMPLETO", "Nome do Pacote", 400}});
    // Reads the table of the current entry at the moment of the search, so the items offered
    // follow the table chosen last.
    search->BeforeSearch = [this, search] { search->SqlOfSearch = "SELECT CD_ITEM, NM_COMPLETO" + fromItemsOfTable(); };
    const LookupDesign design{.name = "KQLkpCobrancaAutomaticaItem",
                              .label = "Item:",
                              .field = "CD_ITEM",
                              .shown = "NM_COMPLETO",
                              .notFound = MsgNotFound,
                              .inactive = MsgNotActive};
    TKQLockup* lookup = NewLookup(entry_, design, search);
    lookup->OnBeforeFind = [this, lookup] {
        lookup->SetCommandText("SELECT NM_COMPLETO" + fromItemsOfTable() + " AND CD_ITEM = :CD_ITEM");
    };
    return lookup;
}

TKQDBGrid* AutomaticChargingPage::newGrid()
{
    // The order of these fields is that of the columns in load's SELECT, whose rows are appended
    // by position. A field added or moved here must be added or moved there too.
    items_->AddField("CD_TABELA", ftInteger);
    items_->AddField("NM_TABELA", ftString, 200);
    items_->AddField("CD_ITEM", ftInteger);
    items_->AddField("NM_ITEM", ftString, 200);
    items_->AddField("TP_ATENDIMENTO", ftString, 1);
    items_->AddField("QUANTIDADE", ftFloat);

    auto* grid = new TKQDBGrid(&form, "kqdbgrdCobrancaAutomatica");
    grid->bind(items_, {{"NM_TABELA", "Tabela", 209},
                        {"NM_ITEM", "Item", 210}, // the widest, so that it takes the spare room
                        {"TP_ATENDIMENTO", "Atendimento", 80},
                        {"QUANTIDADE", "Quantidade", 80}});
    // Takes the row out of memory only; the database keeps it until save rewrites the insurer's
    // list.
    const auto remove = [this] {
        if (Dialogs::Confirm("Deseja remover este registro", "Exclusao.", Dialogs::Buttons::YesNoDefaultNo))
            items_->Delete();
    };
    NewGridMenu(grid, "pmGridCobrancaAutomatica")->AddItem("Excluir Item", remove, TImage::Delete);
    return grid;
}

/// The tables that the window shows for the insurer, saved or not. Professional fees are never charged automatically.
/// Without any table the condition finds nothing: an empty IN list would not even be a statement.
QString AutomaticChargingPage::fromAllowedTables() const
{
    // With CD_TB_DIARIA 3, CD_TB_TAXA 7 and the rest unset, the condition becomes CD_CONF_TABELA
    // IN (3, 7). Fields that are not above 0 are left out.
    QStringList codes;
    for (const QString kind : {"DIARIA", "PACOTE", "TAXA", "MATERIAIS", "MEDICAMENTOS", "SADT", "OUTROS"})
        if (const int code = form.KQDsPrincipal->FieldByName("CD_TB_" + kind).AsInteger(); code > 0)
            codes << QString::number(code);
    return " FROM FAT_CONF_TABELAS WHERE TP_TABELA <> 'HON' AND " +
           (codes.isEmpty() ? "1 = 0" : Format("CD_CONF_TABELA IN (%s)", codes.join(", ")));
}

QString AutomaticChargingPage::fromItemsOfTable() const
{
    return Format(" FROM FAT_CONF_TABELAS_DET_VALOR WHERE CD_TABELA = %d", table_->Field()->AsInteger());
}

void AutomaticChargingPage::startEntry()
{
    // Appends the blank record first, then clears the names that the lookups still show from the
    // entry before.
    DataSetOperations::AppendTabelas({entry_});
    table_->ClearResult();
    item_->ClearResult();
}

/// Finds again, because the table may have been changed after the item was accepted. False after telling the user.
bool holdsActiveRow(TKQLockup* lookup)
{
    if (lookup->Value().isNull()) {
        RequiredFieldMissing.show(lookup);
        return false;
    }
    // For the item, the find runs against the table now in the entry, so an item picked under an
    // earlier table is looked for in the present one.
    lookup->FindRecord();
    return lookup->GetStatement().FieldByName("FL_ATIVO").AsString() == "T";
}

void AutomaticChargingPage::addEntry()
{
    // Brings what the controls hold into the record first, so that the checks and the copy below
    // see what the user has just typed.
    entry_->UpdateRecord();
    // The order matters: the item is looked up within the table, so the table is checked first,
    // and the first failure ends the chain.
    if (!form.requireInsurer() || !holdsActiveRow(table_) || !holdsActiveRow(item_))
        return;
    // Table and item together are the key of the list, and the kind of attendance is not part of
    // it. Adding item 40 of table 3 for "I" and then for "P" leaves one row, with "P" and the
    // later quantity.
    if (items_->Locate("CD_TABELA;CD_ITEM", {table_->Value(), item_->Value()}))
        items_->Edit();
    else
        items_->Append();
    // Copied by name, so each field of entry_ needs a field of the same name in items_.
    for (const TField* field : entry_->Fields())
        items_->FieldByName(field->FieldName()).setValue(field->Value());
    // The names come from the finds that holdsActiveRow has just made. They must be read before
    // startEntry, which clears the results.
    items_->FieldByName("NM_TABELA").setValue(table_->GetResultValue(0));
    items_->FieldByName("NM_ITEM").setValue(item_->GetResultValue(0));
    items_->Post();
    startEntry();
    SetFocus(table_);
}

void AutomaticChargingPage::clear()
{
    // Leaves a blank entry and an empty list, ready for another insurer. load only appends, so
    // rows of the insurer before would stay in the list if this did not run first.
    startEntry();
    items_->CreateDataSet();
}

void AutomaticChargingPage::load(int insurer)
{
    // The inner joins bring in the names for the grid. A stored charge whose table or item no
    // longer has a row is therefore not listed, and the next save, which writes only the list,
    // does not keep it.
    for (const Row& item : Statements::Rows(
             "SELECT A.CD_TABELA, T.NM_CONF_TABELA, A.CD_ITEM, I.NM_COMPLETO, A.TP_ATENDIMENTO, A.QUANTIDADE"
             " FROM FAT_CONF_COBRANCA_AUTOMATICA A JOIN FAT_CONF_TABELAS T ON T.CD_CONF_TABELA = A.CD_TABELA"
             " JOIN FAT_CONF_TABELAS_DET_VALOR I ON I.CD_TABELA = A.CD_TABELA AND I.CD_ITEM = A.CD_ITEM"
             " WHERE A.CD_CONVENIO = ? ORDER BY A.CD_TABELA, A.CD_ITEM",
             {insurer}))
        items_->AppendRecord(item.values());
}

void AutomaticChargingPage::save(int insurer)
{
    // The insurer's rows are replaced as a whole, so removed, changed and new entries need no
    // tracking. The delete must come before the inserts, and with an empty list it is all that
    // happens.
    Statements::ExecQuery("DELETE FROM FAT_CONF_COBRANCA_AUTOMATICA WHERE CD_CONVENIO = ?", {insurer});
    for (int row = 0; row < items_->RecordCount(); ++row) {
        const auto value = [&](const QString& field) { return items_->valueAt(row, items_->FieldByName(field)); };
        Statements::ExecQuery(
            "INSERT INTO FAT_CONF_COBRANCA_AUTOMATICA"
            " (CD_TABELA, CD_ITEM, CD_CONVENIO, TP_ATENDIMENTO, QUANTIDADE, FL_STATUS) VALUES (?, ?, ?, ?, ?, 'T')",
            {value("CD_TABELA"), value("CD_ITEM"), insurer, value("TP_ATENDIMENTO"), AsInteger(value("QUANTIDADE"))});
    }
}

} // namespace

void AddAutomaticChargingPage(TfrmConfiguraConvenio& form)
{
    // The pointer is not kept here: the constructor itself adds the sheet to the window.
    new AutomaticChargingPage(form);
}

} // namespace kq
