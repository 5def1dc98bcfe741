/*
 * Looks up products, catalogue entries and manufacturers with one parameterised SELECT per call,
 * and reads the name of the psychotropic group from the company settings. No state is kept between
 * calls and nothing is written. The barcode setting decides which table a product code refers to,
 * so a code only has meaning together with that mode.
 */
#include "stock/Products.h"

#include "session/Configuration.h"
#include "session/Statements.h"

namespace kq {

TEstInfoMatMed Products::EstGetInfoProduto(int CD_PRODUTO)
{
    const char* fromProduct = "SELECT P.CODIGO, P.NOME, P.GRUPO, G.DESCRICAO, P.UNIDADE, P.CONCENTRACAO, P.DT_CADASTRO,"
                              " P.CD_BARCODE, P.TIPOBRAS"
                              " FROM PRODUTOS P JOIN ESTGRUPOS G ON G.CODGRUPO = P.GRUPO WHERE P.CODIGO = ?";
    // The aliases repeat the column names of the other query, so that the one mapping below can
    // read either result. The join finds one row per brand linked to the entry, and DISTINCT folds
    // the equal ones. An entry that no row of PRODUTOS refers to is not found here, though
    // EstGetDadosProdutoHospital would still find it.
    const char* fromCatalogue =
        "SELECT DISTINCT H.CD_PRODUTO_HOSP CODIGO, H.NM_PRODUTO NOME, H.CD_GRUPO GRUPO, G.DESCRICAO,"
        " H.CD_UNIDADE UNIDADE, H.APRESENTACAO CONCENTRACAO, H.DT_CADASTRO, '' CD_BARCODE, H.FL_MAT_MED TIPOBRAS"
        " FROM EST_PRODUTOS_HOSPITAL H JOIN PRODUTOS P ON P.CD_PRODUTO_HOSP = H.CD_PRODUTO_HOSP"
        " JOIN ESTGRUPOS G ON G.CODGRUPO = P.GRUPO WHERE H.CD_PRODUTO_HOSP = ?";
    const Row row =
        Statements::FirstRow(Configuration::GetEmpresaInfo().EnableBarCode ? fromCatalogue : fromProduct, {CD_PRODUTO});
    return {
        .Codigo = row.integer("CODIGO"),
        .Nome = row.text("NOME"),
        .Grupo = row.text("GRUPO"),
        .DescricaoGrupo = row.text("DESCRICAO"),
        .Unidade = row.text("UNIDADE"),
        .Concentracao = row.text("CONCENTRACAO"),
        .DtCadastro = row.dateTime("DT_CADASTRO"),
        .CdBarcode = row.text("CD_BARCODE"),
        .TipoMatMed = row.text("TIPOBRAS"),
    };
}

TEstInfoProdutosHospital Products::EstGetDadosProdutoHospital(int CD_PRODUTO)
{
    const Row row = Statements::FirstRow("SELECT * FROM EST_PRODUTOS_HOSPITAL WHERE CD_PRODUTO_HOSP = ?", {CD_PRODUTO});
    return {
        .CD_PRODUTO_HOSP = row.integer("CD_PRODUTO_HOSP"),
        .NM_PRODUTO = row.text("NM_PRODUTO"),
        .CD_GRUPO = row.text("CD_GRUPO"),
        .APRESENTACAO = row.text("APRESENTACAO"),
        .CD_UNIDADE = row.text("CD_UNIDADE"),
        .FL_MAT_MED = row.text("FL_MAT_MED"),
        .DT_CADASTRO = row.dateTime("DT_CADASTRO"),
        .FL_PADRONIZADO = row.text("FL_PADRONIZADO"),
        .FL_STATUS = row.text("FL_STATUS"),
    };
}

QString Products::EstIsMatMed(int CD_ITEM)
{
    return Statements::ResultValue("SELECT TIPOBRAS FROM PRODUTOS WHERE CODIGO = ?", {CD_ITEM}, ftString).toString();
}

QString Products::GetGrupoPsicotropico()
{
    return Configuration::CompanyValue("FL_CD_GRP_PSICOTROPICO");
}

bool Products::estExisteCnpjFabricante(int cdFabricante, const QString& cnpj)
{
    // The CAST gives the parameter a width of its own instead of the column's, so that an overlong
    // text just fails to match.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM EST_FABRICANTE WHERE CD_FABRICANTE <> ? AND CNPJ = CAST(? AS VARCHAR(1000))",
        {cdFabricante, cnpj});
}

QString Products::estGetFabricanteCnpj(const QString& cnpj)
{
    // The text is compared as it stands, so it must be punctuated as the stored one is.
    const char* query =
        "SELECT CD_FABRICANTE || ' - ' || NM_FABRICANTE FROM EST_FABRICANTE WHERE CNPJ = CAST(? AS VARCHAR(1000))";
    return Statements::ResultValue(query, {cnpj}, ftString).toString();
}

} // namespace kq
