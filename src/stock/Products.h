#pragma once

#include "platform/core/DateTime.h"

namespace kq {

/// A material or a drug.
struct TEstInfoMatMed {
    int Codigo = 0;
    QString Nome;
    QString Grupo;
    QString DescricaoGrupo;
    QString Unidade;
    QString Concentracao; ///< The presentation, in barcode mode.
    TDateTime DtCadastro;
    QString CdBarcode; ///< The manufacturer's; empty in barcode mode.
    QString TipoMatMed;
};

/// A row of the hospital's own catalogue, which stands for all the brands of a product.
struct TEstInfoProdutosHospital {
    int CD_PRODUTO_HOSP = 0;
    QString NM_PRODUTO;
    QString CD_GRUPO;
    QString APRESENTACAO;
    QString CD_UNIDADE;
    QString FL_MAT_MED;
    TDateTime DT_CADASTRO;
    QString FL_PADRONIZADO;
    QString FL_STATUS;
};

/// Products, the hospital's catalogue and manufacturers. What is not found reads as empty.
class Products {
public:
    /// In barcode mode the code is one of the catalogue, not of PRODUTOS. A product without a group is not found.
    static TEstInfoMatMed EstGetInfoProduto(int CD_PRODUTO);
    /// The code is one of the catalogue.
    static TEstInfoProdutosHospital EstGetDadosProdutoHospital(int CD_PRODUTO);
    /// The product's kind, such as "MAT" or "MED".
    static QString EstIsMatMed(int CD_ITEM);
    static QString GetGrupoPsicotropico();

    /// Does a manufacturer other than `cdFabricante` have it?
    static bool estExisteCnpjFabricante(int cdFabricante, const QString& cnpj);
    /// "code - name".
    static QString estGetFabricanteCnpj(const QString& cnpj);
};

} // namespace kq
