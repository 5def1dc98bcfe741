/*
 * Builds the window that edits one row of FAT_CONF_TABELAS at a time. The constructor points the
 * inherited dataset, key box and name box at that table, then stacks four groups of controls made
 * by the helpers below. Each helper binds its controls to that same dataset, so the row is the
 * only state they share and no code here copies values between them. A new row gets its starting
 * values from KQDataSet1NewRecord.
 */
#include "billing/windows/uCadTabelaCobranca.h"

#include "billing/windows/internal/Lookups.h"
#include "components/KQDBControls.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Layouts.h"

namespace kq {

// The constructor sets this for a modal window only. Being a QPointer it turns null by itself when
// the window is destroyed, so nothing here resets it.
QPointer<TfrmCadTabelaCobranca> frmCadTabelaCobranca;

namespace {

// Runs during static initialisation, before any caller can ask for the class by name. An owner
// that is not a widget becomes null through qobject_cast.
const ClassRegistry::Entry registration("TfrmCadTabelaCobranca", [](QObject* owner) {
    return CreateForm<TfrmCadTabelaCobranca>(qobject_cast<QWidget*>(owner));
});

TDBRadioGroup* newKinds(QWidget* owner, TDataSet* row)
{
    // The row stores the three-letter code, not the label. setUpKeySearch decodes the same codes
    // for its result list, so a new kind has to be added in both places.
    auto* kinds = new TDBRadioGroup(owner, "DBRadioGrpTP_TABELA", "Tipo da tabela: ",
                                    {{"Diárias", "DIA"},
                                     {"Taxas", "TAX"},
                                     {"Honorários Médicos", "HON"},
                                     {"Materiais", "MAT"},
                                     {"SADT", "SAD"},
                                     {"Outros Procedimentos", "OUT"},
                                     {"Medicamentos", "MED"},
                                     {"Pacotes", "PAC"}},
                                    4);
    kinds->bind(row, "TP_TABELA");
    return kinds;
}

TKQLockup* newGroupLookup(QWidget* owner, TDataSet* row)
{
    // Both queries share this filter, so a code typed by hand is held to the same rule as one
    // picked from the list. It already ends in a WHERE clause, which is why the lookup can append
    // its key with AND.
    const QString parents = " FROM FAT_GRUPO_FATURAMENTO WHERE FL_ANALITICO = 'F'";
    TKQSearch* search = NewSearch(owner, {.name = "KQSrchGrupos",
                                          .sql = "SELECT CD_GRUPO, NM_GRUPO" + parents,
                                          .columns = {{"CD_GRUPO", "Código", 100}, {"NM_GRUPO", "Grupo", 400}}});
    const LookupDesign design{
        .name = "KQLkpCD_GRUPO",
        .label = "Grupo de faturamento:",
        .field = "CD_GRUPO",
        .sql = "SELECT NM_GRUPO" + parents + " AND CD_GRUPO = :CD_GRUPO",
        .shown = "NM_GRUPO",
        .notFound = {"Grupo não localizado, verifique!", "Registro não localizado!"},
        .inactive = {"O grupo informado encontra-se desativado, verifique!", "Registro não está ativo!"},
    };
    TKQLockup* lookup = NewLookup(row, design, search);
    // Two digits, a dot and three digits. The "1" keeps the dot in the stored value, as in
    // "12.000", and the insurer's window relies on it when it cuts the code at the dot.
    lookup->setEditMask("!00.000;1;_");
    return lookup;
}

TKQLockup* newTissLookup(QWidget* owner, TDataSet* row)
{
    const QString referenceTables = " FROM FAT_TISS WHERE TP_TISS = 1514";
    const SearchDesign search{
        .name = "KQSrchTISS",
        .sql = "SELECT CD_TISS, CD_NM_TISS, NM_TISS" + referenceTables,
        .columns = {{"CD_TISS", "Código", 50}, {"CD_NM_TISS", "Cód. Int.", 60}, {"NM_TISS", "Descrição", 400}},
    };
    // The row keeps CD_TISS while the user reads the other two columns, so both names in "shown"
    // must also be in the SELECT.
    const LookupDesign design{
        .name = "KQLkpCD_TISS",
        .label = "Código tabela de domínio TISS:",
        .field = "CD_TISS",
        .sql = "SELECT CD_NM_TISS, NM_TISS" + referenceTables + " AND CD_TISS = :CD_TISS",
        .shown = "CD_NM_TISS;NM_TISS",
        .notFound = {"O código informado não foi localizado, verifique!", "Registro não localizado!"},
        .inactive = {"O código informado encontra-se desativado, verifique!", "Registro não está ativo!"},
    };
    return NewLookup(row, design, NewSearch(owner, search));
}

QLayout* newIndexLine(QWidget* owner, TDataSet* row)
{
    // These three values can be read here but not typed; the check box is the only control of the
    // line that changes the row.
    const auto shown = [row](const QString& field, const QString& label, int width) {
        TKQDBEdit* edit = NewEdit(row, field, label, width);
        edit->setReadOnly(true);
        return edit;
    };
    auto* brasindice = new TDBCheckBox(owner, "DBChkIS_UPDATE_BRASINDICE", "At. Brasindice");
    brasindice->bind(row, "IS_UPDATE_BRASINDICE");
    return HBox({shown("NM_INDICE", "Nome do índice:", 24), shown("VL_INDICE", "Valor do índice:", 12),
                 shown("QT_HORAS_RETORNO_ALTA", "Horas para retorno de alta:", 19), Stretch, brasindice});
}

} // namespace

TfrmCadTabelaCobranca::TfrmCadTabelaCobranca(QWidget* owner, bool isModal, int Codigo,
                                             TOperacaoEfetuada TipoOperacaoEfetuada, TKQCustomDBEdit* ObjRETORNO)
    : TfrmModeloCadastro(owner, isModal, Codigo, TipoOperacaoEfetuada, ObjRETORNO)
{
    setObjectName("frmCadTabelaCobranca");
    setCaption("Cadastro de tabelas de cobrança");
    setClientSize(601, 252);
    FIELD_ACTIVE = "FL_ATIVO";
    KQDataSet1->setCommandText("SELECT * FROM FAT_CONF_TABELAS WHERE CD_CONF_TABELA = :CD_CONF_TABELA");
    KQDBEdtBtn1->bind(KQDataSet1, "CD_CONF_TABELA");
    KQDBEdit1->bind(KQDataSet1, "NM_CONF_TABELA");
    KQDBEdit1->setLabelCaption("Descrição da tabela:");
    setUpKeySearch();
    AddControls(VBox({newKinds(this, KQDataSet1), newGroupLookup(this, KQDataSet1), newTissLookup(this, KQDataSet1),
                      newIndexLine(this, KQDataSet1)}));
    if (isModal)
        frmCadTabelaCobranca = this;
}

void TfrmCadTabelaCobranca::setUpKeySearch()
{
    // DECODE has no default, so a code outside the eight listed gives an empty type; 'HON' is
    // listed as HONORARIO.
    KQSearch1->SqlOfSearch =
        "SELECT CD_CONF_TABELA, NM_CONF_TABELA, TRIM(DECODE(TP_TABELA, 'DIA', 'DIARIA', 'HON', 'HONORARIO',"
        " 'MAT', 'MATERIAL', 'MED', 'MEDICAMENTO', 'OUT', 'OUTROS', 'PAC', 'PACOTES', 'SAD', 'SADT', 'TAX', 'TAXAS'))"
        " AS TIPO FROM FAT_CONF_TABELAS";
    KQSearch1->setColumns(
        {{"CD_CONF_TABELA", "Código", 100}, {"NM_CONF_TABELA", "Nome da tabela", 400}, {"TIPO", "Tipo", 100}});
    KQSearch1->TableSearch = "CONV_TIPO_TABELAS_PADRAO";
    KQSearch1->FieldResult = "CD_CONF_TABELA";
    KQSearch1->FieldStartSearch = "NM_CONF_TABELA";
    KQSearch1->ActiveRecordField = "FL_ATIVO";
    KQSearch1->DisplayOptions = sdAllRecords; // this is where an inactive table is made active again
}

void TfrmCadTabelaCobranca::KQDataSet1NewRecord(TDataSet& DataSet)
{
    // The base goes first, so that the three values below prevail over any it sets for the same
    // columns.
    TfrmModeloCadastro::KQDataSet1NewRecord(DataSet);
    DataSet.FieldByName("TP_TABELA").setValue("DIA");
    DataSet.FieldByName("FL_ATIVO").setValue("T");
    DataSet.FieldByName("IS_UPDATE_BRASINDICE").setValue("F");
}

} // namespace kq
