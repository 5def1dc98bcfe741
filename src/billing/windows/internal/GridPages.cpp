// The five grid pages: what each is made of, and the little that each does in its own way.
#include "billing/windows/internal/GridPage.h"

#include "components/KQDBControls.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"

namespace kq {
namespace {

constexpr int DegreeDomain = 156;
// The same domain is written as 1516 in the SQL of RoomTypes and TissRoomSearch, so the three have
// to change together.
constexpr int AccommodationDomain = 1516;

// The domain becomes part of the text at once, while :CD_TISS stays a parameter for the lookup. A
// code that exists only in another domain is therefore not found.
QString tissLookupSql(int domain)
{
    return Format("SELECT CD_NM_TISS, NM_TISS FROM FAT_TISS WHERE TP_TISS = %d AND CD_TISS = :CD_TISS", domain);
}

// `column` is the one value that the page keeps besides its key. The inner join leaves out a row
// whose code has no match in FAT_TISS.
QString tissListSql(const QString& table, const QString& column)
{
    return Format("SELECT C.CD_CONVENIO, C.CD_TISS, T.CD_NM_TISS, T.NM_TISS, C.%s FROM %s C"
                  " JOIN FAT_TISS T ON T.CD_TISS = C.CD_TISS WHERE C.CD_CONVENIO = :CD_CONVENIO ORDER BY C.CD_TISS",
                  column, table);
}

// GridPage keeps a reference to its design and does not copy it, so this design and the others
// below must outlive their pages, as constants at namespace scope do.
const GridPageDesign Degrees{
    .sheet = "TabShtGrauParticipacao",
    .caption = "Grau Participação",
    .table = "FAT_CONF_CONV_GRAU_PARTICIPACAO",
    .row = "KQDsPrincGrauParticipacao",
    .key = {.name = "KQLkpCD_TISSGrauParticipacao",
            .label = "Grau de participação:",
            .field = "CD_TISS",
            .sql = tissLookupSql(DegreeDomain),
            .shown = "CD_NM_TISS;NM_TISS",
            .notFound = {"O grau de participação informado não foi localizado, verifique!", "Item não localizado!"},
            .inactive = {"O grau de participação informado encontra-se desativado, verifique!", "Item inativo!"}},
    .defaults = {{"FL_STATUS", "T"}},
    .saveButton = "btnGrauParticipacaoAdicionar",
    .deleteButton = "btnGrauParticipacaoExcluir",
    .list = "KQDsGridGrauParticipacao",
    .listSql = tissListSql("FAT_CONF_CONV_GRAU_PARTICIPACAO", "FL_STATUS"),
    .grid = "KQDBGrdItensGrauParticipacao",
    .columns = {{"CD_NM_TISS", "Código", 60}, {"NM_TISS", "Descrição", 406}, {"FL_STATUS", "Status", 50}},
    .menu = "PopupActBarGridGrauParticipacao",
};

// A new row starts at 100 percent. The percentage is the page's only value, and it is formatted
// with two decimals both in the edit and in the grid.
const GridPageDesign Accommodations{
    .sheet = "TabShtTipoAposento",
    .caption = "Tipo de aposento",
    .table = "FAT_CONF_CONV_TIPO_APOSENTO",
    .row = "KQDsPrincTipoAposento",
    .key = {.name = "KQLkpCD_TISSTipoAposento",
            .label = "Tipo de aposento:",
            .field = "CD_TISS",
            .sql = tissLookupSql(AccommodationDomain),
            .shown = "CD_NM_TISS;NM_TISS",
            .notFound = {"O tipo de aposento informado não foi localizado, verifique!", "Item não localizado!"},
            .inactive = {"O tipo de aposento informado encontra-se desativado, verifique!", "Item inativo!"}},
    .defaults = {{"PERC_PAGO_APOSENTO", 100}},
    .saveButton = "btnAdicionarTipoAposento",
    .deleteButton = "btnExcluirTipoAposento",
    .list = "KQDsGridTipoAposento",
    .listSql = tissListSql("FAT_CONF_CONV_TIPO_APOSENTO", "PERC_PAGO_APOSENTO"),
    .grid = "KQDBGrdItensTipoAposento",
    .columns = {{"CD_NM_TISS", "Código", 60}, {"NM_TISS", "Descrição", 406}, {"PERC_PAGO_APOSENTO", "% Pago", 56}},
    .menu = "PopupActBarGridTipoAposento",
    .twoDecimals = {"PERC_PAGO_APOSENTO"},
};

// The lookup accepts only groups with FL_ANALITICO = 'T', and GroupSearch has the same condition,
// so the two should change together. The four values of a new row start at 0, which means that
// values left untouched are saved as zeros and not as nulls.
const GridPageDesign GroupValues{
    .sheet = "TabShtValoresGrupo",
    .caption = "Valores por Grupo",
    .table = "FAT_CONF_VALOR_CONVENIO",
    .row = "KQDsPrincValorGrupo",
    .key = {.name = "KQLkpCD_GRUPO",
            .label = "Grupo:",
            .field = "CD_GRUPO",
            .sql = "SELECT NM_GRUPO FROM FAT_GRUPO_FATURAMENTO WHERE FL_ANALITICO = 'T' AND CD_GRUPO = :CD_GRUPO",
            .shown = "NM_GRUPO",
            .notFound = {"O registro informado não foi localizado, verifique!", "Registro não localizado!"},
            .inactive = {"O registro informado encontra-se desativado, verifique!", "Registro inativo!"}},
    .defaults = {{"VL_CH", 0}, {"VL_FILME", 0}, {"VL_UCO", 0}, {"PERC_BANDA_CBHPM", 0}},
    .saveButton = "btnGravarValorGrupo",
    .deleteButton = "btnExcluirValorGrupo",
    .list = "KQDsGridValorGrupo",
    .listSql = "SELECT V.CD_CONVENIO, V.CD_GRUPO, G.NM_GRUPO, V.VL_CH, V.VL_FILME, V.VL_UCO, V.PERC_BANDA_CBHPM"
               " FROM FAT_CONF_VALOR_CONVENIO V JOIN FAT_GRUPO_FATURAMENTO G ON G.CD_GRUPO = V.CD_GRUPO"
               " WHERE V.CD_CONVENIO = :CD_CONVENIO ORDER BY V.CD_GRUPO",
    .grid = "KQDBGrdItensValorGrupo",
    .columns = {{"NM_GRUPO", "Grupo", 270},
                {"VL_CH", "Vlr. CH", 63},
                {"VL_UCO", "Vlr. UCO", 63},
                {"VL_FILME", "Vlr. Filme", 63},
                {"PERC_BANDA_CBHPM", "Banda CBHPM (%)", 110}},
    .menu = "PopupActBarGridValorGrupo",
    .twoDecimals = {"PERC_BANDA_CBHPM"},
    .threeDecimals = {"VL_CH", "VL_FILME", "VL_UCO"},
};

// This table names its insurer column CODCONVENIO, so the default is replaced here and the list's
// SQL uses that name too. The DECODE turns the codes 4 and 5 into the texts that ProvidersPage
// offers in its combo box; another code leaves the column empty.
const GridPageDesign Providers{
    .sheet = "TabShtPrestadorPagamento",
    .caption = "Prestador/Pgto.",
    .table = "CONV_PAGA_MEDICO",
    .insurerColumn = "CODCONVENIO",
    .row = "KQDsVinculoPrestador",
    .key = {.name = "KQLkpCD_PRESTADOR",
            .label = "Prestador:",
            .field = "CODMEDICO",
            .sql = "SELECT MEDICO, CPF, CRM FROM MEDICOS WHERE COD = :CODMEDICO",
            .shown = "MEDICO;CPF;CRM",
            .notFound = {"Profissional não cadastrado"},
            .inactive = {"O profissional informado, não está ativo, verifique seu cadastro"}},
    .saveButton = "btnGravarPrestador",
    .deleteButton = "btnExcluirPrestador",
    .list = "KQDsGridVinculoPrestador",
    .listSql = "SELECT P.CODMEDICO, M.MEDICO, P.CODIGO_PRESTADOR,"
               " TRIM(DECODE(P.PAGO_PELO_CONVENIO, '4', 'MÉDICO NÃO CONVENIADO', '5', 'MÉDICO CONVENIADO')) FORMA_PGTO"
               " FROM CONV_PAGA_MEDICO P JOIN MEDICOS M ON M.COD = P.CODMEDICO"
               " WHERE P.CODCONVENIO = :CODCONVENIO ORDER BY P.CODMEDICO",
    .grid = "KQDBGrdDadosVinculoConvenio",
    .columns = {{"CODMEDICO", "Código", 58},
                {"MEDICO", "Prestador", 214},
                {"FORMA_PGTO", "Forma/Pgto", 175}, // room for "MÉDICO NÃO CONVENIADO"
                {"CODIGO_PRESTADOR", "Cód. Operadora", 96}},
    .menu = "PopupActBarGridVinculoPrestador",
};

// Shared by both lookups of the page. It has to stand above RoomTypes, which copies it while the
// constants are initialized in the order of their definition.
const Refusal RoomTypeNotFound{"O Tipo de Quarto informado não foi localizada, verifique!", "Registro não localizado!"};

// Without a deleteButton, newButtons adds only the save button, and rows are deleted from the
// grid's menu. The list renames its columns, for example CD_TP_QUARTO to CD_TPQ_HOSP, so the
// inherited loadListedRow, which reads the key's own field name from the list, does not fit it.
const GridPageDesign RoomTypes{
    .sheet = "TabShtRelacionaTipoAposento",
    .caption = "Relaciona Aposento",
    .table = "FAT_CONF_TP_QUARTO_TISS",
    .row = "KQDsPrincRelacionaAposento",
    .key = {.name = "KQLkpCD_TP_QUARTO",
            .label = "Tipo de quarto do hospital:",
            .field = "CD_TP_QUARTO",
            .sql = "SELECT NM_TIPO_QUARTO FROM INT_TIPO_QUARTO WHERE CD_TIPO_QUARTO = :CD_TP_QUARTO",
            .shown = "NM_TIPO_QUARTO",
            .notFound = RoomTypeNotFound},
    .saveButton = "BitBtn1",
    .list = "KQDsGridRelacionaAposento",
    .listSql = "SELECT R.CD_TP_QUARTO CD_TPQ_HOSP, Q.NM_TIPO_QUARTO NM_TPQ_HOSP,"
               " R.CD_TP_QUARTO || ' - ' || Q.NM_TIPO_QUARTO CD_NM_TPQ_HOSP,"
               " R.CD_TISS CD_TPQ_TISS, T.NM_TISS NM_TPQ_TISS, R.CD_TISS || ' - ' || T.NM_TISS CD_NM_TPQ_TISS"
               " FROM FAT_CONF_TP_QUARTO_TISS R JOIN INT_TIPO_QUARTO Q ON Q.CD_TIPO_QUARTO = R.CD_TP_QUARTO"
               " JOIN FAT_TISS T ON T.CD_TISS = R.CD_TISS AND T.TP_TISS = 1516"
               " WHERE R.CD_CONVENIO = :CD_CONVENIO ORDER BY R.CD_TP_QUARTO",
    .grid = "KQDBGrdItens",
    .columns = {{"CD_NM_TPQ_HOSP", "Tipo Quarto Hospital", 280}, {"CD_NM_TPQ_TISS", "Tipo Quarto TISS", 280}},
    .menu = "PopupActBarGridRelacionaAposento",
};

// One search serves both the degrees and the accommodations; AddGridPages fills in TP_TISS for the
// lookup that opened it. In this and the next searches the column order matters, since NewSearch
// takes the first as the result and the last as the field to start searching in.
const SearchDesign TissSearch{
    .name = "KQSrchTiss",
    .sql = "SELECT CD_TISS, CD_NM_TISS, NM_TISS FROM FAT_TISS WHERE TP_TISS = :TP_TISS",
    .columns = {{"CD_TISS", "Código", 70}, {"CD_NM_TISS", "Cód. Tiss", 70}, {"NM_TISS", "Descrição", 300}},
};
const SearchDesign GroupSearch{
    .name = "KQSrchGrupos",
    .sql = "SELECT CD_GRUPO, NM_GRUPO FROM FAT_GRUPO_FATURAMENTO WHERE FL_ANALITICO = 'T'",
    .columns = {{"CD_GRUPO", "Código", 60}, {"NM_GRUPO", "Grupo", 300}},
};
// COD is the result here, and it goes into a lookup bound to CODMEDICO: the names differ, but the
// lookup's SQL compares the same MEDICOS.COD.
const SearchDesign ProviderSearch{
    .name = "KQSrchPrestador",
    .sql = "SELECT COD, MEDICO FROM MEDICOS",
    .columns = {{"COD", "Código", 100}, {"MEDICO", "Médico", 300}},
    .startOpened = false,
};
const SearchDesign HospitalRoomSearch{
    .name = "KQSrchTPQHosp",
    .sql = "SELECT CD_TIPO_QUARTO, NM_TIPO_QUARTO FROM INT_TIPO_QUARTO",
    .columns = {{"CD_TIPO_QUARTO", "Código", 80}, {"NM_TIPO_QUARTO", "Descrição", 300}},
    .activeField = {},
};
// Has the same domain as the lookup it serves, so each code picked here is one that the lookup's
// SQL can find.
const SearchDesign TissRoomSearch{
    .name = "KQSrchTPQTiss",
    .sql = "SELECT CD_TISS, NM_TISS FROM FAT_TISS WHERE TP_TISS = 1516",
    .columns = {{"CD_TISS", "Código", 80}, {"NM_TISS", "Descrição", 300}},
    .activeField = {},
};

// Its check box edits FL_STATUS directly in the row, so no hook is needed to load or save it.
class DegreesPage : public GridPage {
public:
    DegreesPage(TfrmConfiguraConvenio& window, TKQSearch* search) : GridPage(window, Degrees, search)
    {
        auto* paid = new TDBCheckBox(&form, "DBChkFL_STATUS", "Utiliza Valor");
        paid->bind(row, "FL_STATUS");
        layOut({paid, Stretch});
    }
};

class AccommodationsPage : public GridPage {
public:
    AccommodationsPage(TfrmConfiguraConvenio& window, TKQSearch* search) : GridPage(window, Accommodations, search)
    {
        layOut({NewEdit(row, "PERC_PAGO_APOSENTO", "Perc. da tabela:", 13), Stretch});
    }
};

// Edits four values for each group, and the group's code decides which of them may be typed. A
// loaded row first unlocks them all through rowLoaded; when the lookup then reports the group as
// found, keyFound locks those that the group does not use.
class GroupValuesPage : public GridPage {
public:
    explicit GroupValuesPage(TfrmConfiguraConvenio& window)
        : GridPage(window, GroupValues, NewSearch(&window, GroupSearch))
    {
        // Replaces the handler set by GridPage, which loads on every exit. Here the row is loaded
        // only if the focus went to a control after the key, so stepping back leaves the current
        // row alone.
        key->OnExit = [this] {
            if (form.TestaPosicaoControle(form.ActiveControl(), key) == TPosicaoControle::Depois)
                loadRow();
        };
        // After a step back from the group, a click may still bring the user straight to a value.
        for (TKQDBEdit* edit : {ch_, uco_, film_, band_})
            edit->OnEnter = [this] { loadRow(); };
        // Editar has already filled in the key, so the user goes straight to the first value.
        focusedByEditar = ch_;
        layOut({ch_, uco_, film_, band_, Stretch});
    }

private:
    // Unlocks everything for a blank row too, as there is no group yet to decide by.
    void rowLoaded() override { allow(true, true); }

    /// Only SADT (04) uses film; it, other procedures (05) and professional fees (06) use CH and UCO.
    void keyFound() override
    {
        // The first two digits name the parent group. Text 0401 gives 4 and unlocks CH, UCO and
        // film; 0502 gives 5 and unlocks only CH and UCO; 1201 gives 12 and locks all three. Text
        // that is no number counts as 0 and locks them as well.
        const int parent = StrToIntDef(key->Text().left(2), 0);
        allow(parent >= 4 && parent <= 6, parent == 4);
    }

    // The CBHPM band is not among these fields and stays editable whatever the group.
    void allow(bool coefficients, bool film)
    {
        ch_->setReadOnly(!coefficients);
        uco_->setReadOnly(!coefficients);
        film_->setReadOnly(!film);
        form.SetUnsetEditSomenteLeitura({ch_, uco_, film_});
    }

    // These initializers run after GridPage's constructor, so `row` already exists, and before
    // this class's constructor body, which uses the edits.
    TKQDBEdit* ch_ = NewEdit(row, "VL_CH", "Valor do CH:", 14, "KQDBEdtGRUPO_VL_CH");
    TKQDBEdit* uco_ = NewEdit(row, "VL_UCO", "Valor do UCO:", 14, "KQDBEdtGRUPO_VL_UCO");
    TKQDBEdit* film_ = NewEdit(row, "VL_FILME", "Valor do Filme:", 14, "KQDBEdtGRUPO_VL_FILME");
    TKQDBEdit* band_ = NewEdit(row, "PERC_BANDA_CBHPM", "Banda CBHPM (%):", 14);
};

// The form of payment is kept as a code in PAGO_PELO_CONVENIO but chosen in a combo box that is
// not bound to the row. rowLoaded carries it from the row to the box and beforeSave carries it
// back.
class ProvidersPage : public GridPage {
public:
    explicit ProvidersPage(TfrmConfiguraConvenio& window)
        : GridPage(window, Providers, NewSearch(&window, ProviderSearch))
    {
        TKQDBEdit* code = NewEdit(row, "CODIGO_PRESTADOR", "Código na operadora:", 20);
        AcceptOnlyDigits(code);
        // The order counts, because the code is derived from the position: the first entry is
        // stored as 4 and the second as 5.
        payment_->setItems({"MÉDICO NÃO CONVENIADO", "MÉDICO CONVENIADO"});
        layOut({code, payment_, Stretch});
    }

private:
    TField& paidBy() const { return row->FieldByName("PAGO_PELO_CONVENIO"); }
    // A new or blank row shows the first entry. An existing row shows the first for code 4 and the
    // second for any other code.
    void rowLoaded() override { payment_->setItemIndex(row->State() == dsEdit && paidBy().AsString() != "4" ? 1 : 0); }
    // Only here does the choice reach the row, just before saveRow writes it.
    void beforeSave() override { paidBy().setValue(payment_->ItemIndex() == 0 ? "4" : "5"); }

    TKQComboBox* payment_ = new TKQComboBox(&form, "KQComboBxFormaPagamento", "Forma de pagamento:");
};

// Relates each of the hospital's room types to a TISS one. The first is the key of the row and the
// second is its only value, edited in a lookup of its own.
class RoomTypesPage : public GridPage {
public:
    explicit RoomTypesPage(TfrmConfiguraConvenio& window)
        : GridPage(window, RoomTypes, NewSearch(&window, HospitalRoomSearch))
    {
        // Unlike a GridPageDesign, this one may be local: NewLookup copies the messages that its
        // handlers show later.
        const LookupDesign design{.name = "KQLkpCD_TISSRelacionaAposento",
                                  .label = "Tipo de quarto TISS:",
                                  .field = "CD_TISS",
                                  .sql = tissLookupSql(AccommodationDomain),
                                  .shown = "NM_TISS",
                                  .notFound = RoomTypeNotFound};
        // Gets no onFound handler, so finding a TISS type neither loads nor changes the row of the
        // key.
        accommodation_ = NewLookup(row, design, NewSearch(&form, TissRoomSearch));
        // Undoes what GridPage's constructor set, so showPackageLayout leaves this tab visible for
        // packages too.
        hiddenForPackages = false;
        layOut({accommodation_});
    }

private:
    // Loads as soon as the room type is found, without waiting for the key to lose the focus.
    // loadRow also looks the key up again at its end, but by then `loaded_` matches, so a second
    // call returns at once.
    void keyFound() override { loadRow(); }
    // GridPage looks up only the key's name. Without this the TISS lookup could go on showing the
    // name that belongs to the previous row.
    void rowLoaded() override { accommodation_->FindRecord(); }

    // Does not call the inherited version: both of its entries go through loadListedRow, which
    // needs a list field named CD_TP_QUARTO. So there is no Editar here, and Excluir works
    // straight from the list.
    void fillMenu(TPopupMenu& menu) override
    {
        const auto remove = [this] { deleteListedRelation(); };
        menu.AddItem("Excluir", remove, TImage::Delete);
    }

    // Deletes the grid's current record without loading it, so a different relation being edited
    // above keeps its typed values.
    void deleteListedRelation()
    {
        const Hourglass busy;
        if (!form.requireInsurer() || !Dialogs::Confirm("Tem certeza que deseja excluir esse relacionamento?",
                                                        "Exclusão de registro!", Dialogs::Buttons::YesNoDefaultNo))
            return;
        // Read now because clear and AtualizaGrid both close the list.
        const QVariant roomType = list->FieldByName("CD_TPQ_HOSP").Value();
        // The TISS code is part of the condition, so a relation that was given another TISS type
        // after the list was opened is not deleted.
        const bool deleted = Statements::ExecQuery(
            "DELETE FROM FAT_CONF_TP_QUARTO_TISS WHERE CD_TP_QUARTO = ? AND CD_CONVENIO = ? AND CD_TISS = ?",
            {roomType, form.insurer(), list->FieldByName("CD_TPQ_TISS").Value()});
        if (deleted && key->Value() == roomType)
            clear(); // the row being edited is gone
        // Has to follow clear, which leaves the list closed. It also runs when nothing was
        // deleted, and then shows the rows as they are now.
        AtualizaGrid(true);
    }

    TKQLockup* accommodation_;
};

} // namespace

// The pages are children of the window, which deletes them, so no pointer is kept. Their sheets
// are added in the order of these calls.
void AddGridPages(TfrmConfiguraConvenio& form)
{
    TKQSearch* tiss = NewSearch(&form, TissSearch);
    // The lookup's button calls SetControl before Show, so Control is the lookup that asked.
    // KQLkpCD_TISSTipoAposento gets 1516, and the degrees' lookup gets 156.
    tiss->GetParams = [tiss](TParams& params) {
        params[0].Value = tiss->Control()->objectName() == Accommodations.key.name ? AccommodationDomain : DegreeDomain;
    };
    new DegreesPage(form, tiss);
    new AccommodationsPage(form, tiss);
    new GroupValuesPage(form);
    new ProvidersPage(form);
    new RoomTypesPage(form);
}

} // namespace kq
