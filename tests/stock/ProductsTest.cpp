/*
 * Checks product, catalogue and manufacturer lookups against the sample data by flattening each
 * returned record into one line of text. A lookup that finds nothing gives a blank record or an
 * empty string, not an error.
 */
#include "stock/Products.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

class ProductsTest : public SampleTest, public Products {
protected:
    static QString described(int code)
    {
        const TEstInfoMatMed p = EstGetInfoProduto(code);
        return Format("%d|%s|%s|%s|%s|%s|%s|%s|%s", p.Codigo, p.Nome, p.Grupo, p.DescricaoGrupo, p.Unidade,
                      p.Concentracao, p.DtCadastro, p.CdBarcode, p.TipoMatMed);
    }
};

TEST_F(ProductsTest, BarcodeModeDescribesTheCatalogueInsteadOfTheProduct)
{
    // 30/12/1899 is how a zero TDateTime prints, so this is a record with no field filled.
    const QString notFound = "0||||||30/12/1899||";
    // Moving the product to code 20 while its catalogue entry stays 2 makes each mode find just
    // one of the two codes.
    sql("UPDATE PRODUTOS SET CODIGO = 20 WHERE CODIGO = 2");
    EXPECT_EQ(described(2), "2|CEFAZOLINA|01.002|ANTIBIÓTICOS|FA|1 G|06/01/2025||MED");
    EXPECT_EQ(described(20), notFound);

    setting("FL_ESTOQUE_ENABLE_BARCODE", "F");
    EXPECT_EQ(described(20), "20|CEFAZOLINA JEQUITIBÁ|01.002|ANTIBIÓTICOS|FA|1 G|06/01/2025|2004431847997|MED");
    EXPECT_EQ(described(2), notFound);
}

TEST_F(ProductsTest, ReadsCatalogueKindAndPsychotropicGroup)
{
    const TEstInfoProdutosHospital h = EstGetDadosProdutoHospital(5);
    EXPECT_EQ(Format("%d|%s|%s|%s|%s|%s|%s|%s|%s", h.CD_PRODUTO_HOSP, h.NM_PRODUTO, h.CD_GRUPO, h.APRESENTACAO,
                     h.CD_UNIDADE, h.FL_MAT_MED, h.DT_CADASTRO, h.FL_PADRONIZADO, h.FL_STATUS),
              "5|SERINGA DESCARTÁVEL|02.001|10 ML|UN|MAT|06/01/2025|T|T");
    EXPECT_EQ(EstGetDadosProdutoHospital(99).CD_PRODUTO_HOSP, 0);
    EXPECT_EQ(EstIsMatMed(5), "MAT");
    EXPECT_EQ(GetGrupoPsicotropico(), "01.003");
}

TEST_F(ProductsTest, FindsManufacturerByCnpj)
{
    // The product passed in is left out of the search: manufacturer 1 holds this number, so it is
    // taken for 2 but free for 1.
    EXPECT_TRUE(estExisteCnpjFabricante(2, "87500474000180"));
    EXPECT_FALSE(estExisteCnpjFabricante(1, "87500474000180"));
    EXPECT_EQ(estGetFabricanteCnpj("87500474000180"), "1 - LABORATÓRIO JEQUITIBÁ");
    for (const QString& hostile : {QString("' OR '' = '"), QString(900, '8')}) {
        EXPECT_FALSE(estExisteCnpjFabricante(0, hostile));
        EXPECT_EQ(estGetFabricanteCnpj(hostile), "");
    }
}

} // namespace
} // namespace kq::test
