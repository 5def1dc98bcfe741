// One small descendant of each report base. Their templates are in module/reports.

#include "MenuEntries.h"

#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "reports/uModeloRelatorioCadastros.h"
#include "reports/uModeloRelatorioControlados.h"

using namespace kq;

namespace host {
namespace {

// This code and the next reach ExibeRel as a template argument of openReport, so they must be
// compile-time constants.
constexpr int Unrestricted = -1;
constexpr int ControlledDrugsRight = 40;

// The constructor only fills in what the base works with: the picker of single products, a
// detailed and a brief statement with a template for each, and the field that tells active
// products.
class ProductsReport : public TfrmModeloRelatorioCadastros {
public:
    ProductsReport(QWidget* owner, int accessCode) : TfrmModeloRelatorioCadastros(owner, accessCode, "frmRelProdutos")
    {
        TFrameRegistrosSelecionados& picked = *FrmRegSelRelatorioCadastral;
        // The condition is never true, so the list of picked products starts empty, yet the
        // dataset has the CODIGO column that the lookup is bound to.
        picked.KQDataSet1->setCommandText("SELECT CODIGO FROM PRODUTOS WHERE 1 = 0");
        picked.KQLockup1->bind(picked.KQDataSet1, "CODIGO");
        // The parameter bears the name of the bound field, and the selected column is the one
        // named as ResultField.
        picked.KQLockup1->SetCommandText("SELECT NOME FROM PRODUTOS WHERE CODIGO = :CODIGO");
        picked.KQLockup1->ResultField = "NOME";
        // The columns shown and the field that the search starts on must be among those selected
        // here.
        picked.KQSearch1->SqlOfSearch = "SELECT CODIGO, NOME FROM PRODUTOS";
        picked.KQSearch1->setColumns({{"CODIGO", "Código", 80}, {"NOME", "Produto", 400}});
        picked.KQSearch1->FieldStartSearch = "NOME";

        // The left joins keep products that have no group or no manufacturer. The table has no
        // alias here or in the brief statement, so "PRODUTOS.FL_ATIVO" below is valid in both.
        SQLAnalitico = "SELECT PRODUTOS.*, G.DESCRICAO NM_GRUPO, F.NM_FABRICANTE FROM PRODUTOS "
                       "LEFT JOIN ESTGRUPOS G ON G.CODGRUPO = PRODUTOS.GRUPO "
                       "LEFT JOIN EST_FABRICANTE F ON F.CD_FABRICANTE = PRODUTOS.CD_FABRICANTE";
        SQLSintetico = "SELECT CODIGO, NOME, FL_ATIVO FROM PRODUTOS";
        frxRptRelAnalitico->setTemplate("products-detailed");
        frxRptRelSintetico->setTemplate("products-brief");
        SetformCaption("PRODUTOS");
        SetflActiveRecordField("PRODUTOS.FL_ATIVO");
    }

    void FormCreate() override
    {
        TfrmModeloRelatorioCadastros::FormCreate();
        // One list of orders is given for the form, so its columns have to exist in the detailed
        // and in the brief statement, as CODIGO and NOME do.
        AddFieldOrderBy("Código", "CODIGO");
        AddFieldOrderBy("Nome", "NOME");
    }
};

// groups() turns the chosen type of report into product groups, and the rest depends on it:
// PossoImprimir() refuses when they are not configured, and the dataset's BeforeOpen puts them
// into the parameters of GetSQL().
class DispensingReport : public TfrmModeloRelatorioControlados {
public:
    DispensingReport(QWidget* owner, int accessCode)
        : TfrmModeloRelatorioControlados(owner, accessCode, "frmRelSaidaControlados")
    {
        setCaption("Saídas de medicamentos controlados");
        frxRptRelatorio->setTemplate("controlled-dispensing");
        // The parameters are filled at each opening and not in the constructor, because the period
        // and the type can change between two runs.
        KQDsRelatorio->BeforeOpen = [this](TDataSet&) {
            TParams& params = KQDsRelatorio->Params();
            // groups() gives one code or two, and never an empty list, which first() and last()
            // require. With the single antibiotic group both parameters get the same code, and the
            // IN list then matches just that group.
            params.ParamByName("GRUPO_A").Value = groups().first();
            params.ParamByName("GRUPO_B").Value = groups().last();
            params.ParamByName("INICIO").Value = GetDataInicial();
            params.ParamByName("FIM").Value = GetDataFinal();
        };
    }

    bool PossoImprimir() override
    {
        // The codes are joined before the test, so only a complete lack of them is refused. One of
        // the two psychotropic groups is enough to print.
        const bool configured = !IsBlank(groups().join(""));
        if (!configured)
            Dialogs::Information("O grupo destes medicamentos não está configurado, verifique!");
        return configured;
    }

    QString GetSQL() override
    {
        // The four parameter names must match those set in BeforeOpen. The left join keeps a
        // movement that has no row in ESTMOVIMENTOS, with a null HISTORICO, and BETWEEN includes
        // both the first and the last date.
        return "SELECT P.CODIGO, P.NOME, P.CONCENTRACAO, Q.DATA_MOVIMENTO, Q.LOTE, Q.QUANTIDADE, M.HISTORICO "
               "FROM ESTMOVIQUANTIDADE Q JOIN PRODUTOS P ON P.CODIGO = Q.PRODUTO "
               "LEFT JOIN ESTMOVIMENTOS M ON M.CONTROL = Q.CONTROL "
               "WHERE P.GRUPO IN (:GRUPO_A, :GRUPO_B) AND Q.TIPO_OPERACAO IN ('SPA', 'SPP') "
               "AND Q.DATA_MOVIMENTO BETWEEN :INICIO AND :FIM ORDER BY P.NOME, P.CODIGO, Q.DATA_MOVIMENTO";
    }

    void frxRptRelatorioGetValue(const QString& VarName, QVariant& Value) override
    {
        // Only the title is answered here. Other names must go on to the base, or its own values
        // would be missing from the page.
        if (VarName == u"TITULO")
            Value = "Saídas para pacientes: " + GetTipoPeriodoDetalhe();
        else
            TfrmModeloRelatorioControlados::frxRptRelatorioGetValue(VarName, Value);
    }

private:
    QStringList groups() const
    {
        // Any type other than "A" counts as psychotropic.
        if (GetSiglaTipoRelatorio() == u"A")
            return {InfoMateriais.CdGrupoAntibiotico};
        return {InfoMateriais.CdGrupoPsicotropicoA, InfoMateriais.CdGrupoPsicotropicoB};
    }
};

// The menu action receives nothing but the window, so the report class and its access code are
// fixed as template arguments, which gives each report a function of its own.
template <typename Report, int AccessCode>
void openReport(MainWindow& window)
{
    window.ExibeRel(TFormRelClass::of<Report>(), AccessCode);
}

const MenuEntries entries{
    {.menu = Menu::Reports,
     .caption = "Cadastro de &produtos",
     .unattended = true,
     .action = openReport<ProductsReport, Unrestricted>},
    {.menu = Menu::Reports,
     .caption = "Saídas de &controlados",
     .unattended = true,
     .action = openReport<DispensingReport, ControlledDrugsRight>},
};

} // namespace
} // namespace host
