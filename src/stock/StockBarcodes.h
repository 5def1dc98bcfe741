#pragma once

#include "platform/core/DateTime.h"
#include "stock/MovementCodes.h"

namespace kq {

/// Everything about one physical unit.
struct TBuscaInfoProdutoCB {
    int CD_BARCODE = 0;
    int CD_SUBESTOQUE = 0;
    TDateTime DT_VALIDADE; ///< The last second of the month in which its lot expires.
    int CD_PRODUTO = 0;    ///< -1 when no unit of a catalogued product has the barcode.
    int CD_PRODUTO_HOSP = 0;
    QString NM_PRODUTO;
    QString CD_UNIDADE;
    QString FL_MAT_MED;
    QString APRESENTACAO;
    QString LOTE;
    bool IS_UTILIZADO = false;
    int CONTROL = 0;           ///< Of a used unit's last movement that was not returned.
    TOperacao TIPO_OPERACAO{}; ///< Of that movement; it means nothing while CONTROL is 0.
    bool FL_CONTROLE_ESPECIAL = false;
    QString NM_ICE_TIPO_USO;
};

/// The two barcodes of stock: the system's ("Sis"), a number on each physical unit, and the manufacturer's ("Fab"),
/// a text on the product. What is not found reads as 0 or "".
class StockBarcodes {
public:
    static bool EstEnableBarCode();
    static bool EstEnableBarCodeMisto();

    static TBuscaInfoProdutoCB EstBuscaInfoProdutoCB(int CD_BARCODE);
    /// The unit's product, provided that the unit is in the state asked for.
    static int EstGetItemSisBarCode(int CD_BARCODE, bool IS_UTILIZADO);
    /// The same, answering the catalogue's code.
    static int EstGetItemSisBarCodeHosp(int CD_BARCODE, bool IS_UTILIZADO);

    /// Only active products of the catalogue are found.
    static int EstGetItemFabBarCode(const QString& CD_BARCODE);
    static QString EstGetBarCodeFabItem(int CD_ITEM);
    /// Does another product hold the code? Always false for an inactive `CD_ITEM`, which may repeat one.
    static bool EstBarCodeFabExiste(int CD_ITEM, const QString& CD_BARCODE);
    /// A free "[#TMP#]n" for a product without a barcode. Empty, after telling the user, when none could be drawn.
    static QString EstGeraCodeBarTemp(int CD_PRODUTO);

    /// A weighted sum of the arguments' digits. Different arguments may give the same number.
    static int EstMakeBarCode(int CD_ITEM, int CD_MOVIMENTO, const QString& Lote, TDateTime Validade);
    /// Scrambles a text, and unscrambles it when applied again with the same key. This is no encryption: never
    /// trust it with a secret.
    static QString EstEnDeCripta(QString Texto, quint16 Chave);
};

} // namespace kq
