/*
 * Answers questions about stock by barcode, makes temporary codes and numbers, and scrambles text
 * with a key. A system barcode leads from the unit to its lot, its product and the catalogue
 * entry, and for a used unit also to the movement that took it out. A manufacturer's barcode is
 * looked up on the product itself. The lookups only read; drawing a temporary code advances a
 * database generator, so even a rejected number is used up.
 */
#include "stock/StockBarcodes.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "session/Keys.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

#include <random>

namespace kq {
namespace {

// Any day in February 2024 becomes 29 February 2024, 23:59:59, so a lot remains valid through its
// whole month.
TDateTime endOfMonth(TDateTime day)
{
    return EncodeDateTime(day.year(), day.month(), day.date().daysInMonth(), 23, 59, 59);
}

Row lastOpenMovement(int barcode)
{
    // A NULL returned quantity counts as 0, meaning not returned. Among movements of the same
    // date, the higher CONTROL and then the higher CODIGO wins.
    return Statements::FirstRow("SELECT FIRST 1 CONTROL, TIPO_OPERACAO FROM ESTMOVIQUANTIDADE"
                                " WHERE CD_BARCODE = ? AND COALESCE(QUANTIDADE_DEVOLVIDA, 0) = 0"
                                " ORDER BY DATA_MOVIMENTO DESC, CONTROL DESC, CODIGO DESC",
                                {barcode});
}

/// Mirrors a character inside its range of visible ones, so that the result can be stored wherever the text could.
QChar mirrored(QChar character, quint32 pivot)
{
    // The ranges hold 94 and 95 characters. Spaces, control characters and everything outside the
    // ranges are left unchanged.
    constexpr std::pair<char16_t, char16_t> ranges[] = {{u'!', u'~'}, {u'¡', u'ÿ'}};
    for (const auto& [first, last] : ranges) {
        const quint32 size = last - first + 1;
        // Take 'A', at offset 32, with pivot 100: 100 % 94 = 6, and (6 + 94 - 32) % 94 = 68, which
        // is 'e'. From 'e' the same pivot gives (6 + 94 - 68) % 94 = 32, which is 'A' again.
        // Adding the size first keeps the unsigned subtraction from going below zero.
        if (character >= first && character <= last)
            return QChar(first + (pivot % size + size - (character.unicode() - first)) % size);
    }
    return character;
}

} // namespace

bool StockBarcodes::EstEnableBarCode()
{
    return DataModule().EstEnableBarCode();
}

bool StockBarcodes::EstEnableBarCodeMisto()
{
    return DataModule().EstEnableBarCodeMisto();
}

TBuscaInfoProdutoCB StockBarcodes::EstBuscaInfoProdutoCB(int CD_BARCODE)
{
    // The inner joins drop a unit whose product has no catalogue entry. The type of use is
    // optional, and is looked up only for products under special control.
    const Row unit = Statements::FirstRow(
        "SELECT E.LOTE, E.VALIDADE, I.IS_UTILIZADO, I.CD_SUBESTOQUE, I.CD_PRODUTO, H.CD_PRODUTO_HOSP, H.NM_PRODUTO,"
        " H.CD_UNIDADE, H.FL_MAT_MED, H.APRESENTACAO, H.FL_CONTROLE_ESPECIAL, U.NM_ICE_TIPO_USO"
        " FROM EST_LOTE_ESTOQUE_ITENS I"
        " JOIN EST_LOTE_ESTOQUE E ON E.CONTROL = I.CONTROL AND E.CD_PRODUTO = I.CD_PRODUTO AND E.LOTE = I.LOTE"
        " JOIN PRODUTOS P ON P.CODIGO = E.CD_PRODUTO"
        " JOIN EST_PRODUTOS_HOSPITAL H ON H.CD_PRODUTO_HOSP = P.CD_PRODUTO_HOSP"
        " LEFT JOIN EST_ICE_TIPO_USO U ON U.ID = H.CD_ICE_TIPO_USO AND H.FL_CONTROLE_ESPECIAL = 'T'"
        " WHERE I.CD_BARCODE = ?",
        {CD_BARCODE});
    if (!unit)
        return {.CD_BARCODE = CD_BARCODE, .CD_PRODUTO = -1};

    TBuscaInfoProdutoCB info{
        .CD_BARCODE = CD_BARCODE,
        .CD_SUBESTOQUE = unit.integer("CD_SUBESTOQUE"),
        .DT_VALIDADE = endOfMonth(unit.dateTime("VALIDADE")),
        .CD_PRODUTO = unit.integer("CD_PRODUTO"),
        .CD_PRODUTO_HOSP = unit.integer("CD_PRODUTO_HOSP"),
        .NM_PRODUTO = unit.text("NM_PRODUTO"),
        .CD_UNIDADE = unit.text("CD_UNIDADE"),
        .FL_MAT_MED = unit.text("FL_MAT_MED"),
        .APRESENTACAO = unit.text("APRESENTACAO"),
        .LOTE = unit.text("LOTE"),
        .IS_UTILIZADO = unit.flag("IS_UTILIZADO"),
        .FL_CONTROLE_ESPECIAL = unit.flag("FL_CONTROLE_ESPECIAL"),
        .NM_ICE_TIPO_USO = unit.text("NM_ICE_TIPO_USO"),
    };
    // A unit still in stock gets an empty row, which tests false, so no movement is queried and
    // CONTROL stays 0.
    if (const Row movement = info.IS_UTILIZADO ? lastOpenMovement(CD_BARCODE) : Row()) {
        info.CONTROL = movement.integer("CONTROL");
        info.TIPO_OPERACAO = MovementCodes::estGetTpOperacao(movement.text("TIPO_OPERACAO"));
    }
    return info;
}

int StockBarcodes::EstGetItemSisBarCode(int CD_BARCODE, bool IS_UTILIZADO)
{
    // The result is 0 both for an unknown barcode and for a unit in the other state.
    return Statements::FirstRow(
               "SELECT CD_PRODUTO FROM EST_LOTE_ESTOQUE_ITENS WHERE CD_BARCODE = ? AND IS_UTILIZADO = ?",
               {CD_BARCODE, FlagText(IS_UTILIZADO)})
        .integer("CD_PRODUTO");
}

int StockBarcodes::EstGetItemSisBarCodeHosp(int CD_BARCODE, bool IS_UTILIZADO)
{
    const char* query = "SELECT P.CD_PRODUTO_HOSP FROM EST_LOTE_ESTOQUE_ITENS I"
                        " JOIN PRODUTOS P ON P.CODIGO = I.CD_PRODUTO WHERE I.CD_BARCODE = ? AND I.IS_UTILIZADO = ?";
    return Statements::ResultValue(query, {CD_BARCODE, FlagText(IS_UTILIZADO)}, ftInteger).toInt();
}

int StockBarcodes::EstGetItemFabBarCode(const QString& CD_BARCODE)
{
    if (IsBlank(CD_BARCODE)) // would match any product that has no barcode
        return 0;
    const char* query = "SELECT CODIGO FROM PRODUTOS"
                        " WHERE CD_BARCODE = CAST(? AS VARCHAR(1000)) AND FL_ATIVO = 'T' AND CD_PRODUTO_HOSP > 0";
    return Statements::ResultValue(query, {CD_BARCODE.trimmed()}, ftInteger).toInt();
}

QString StockBarcodes::EstGetBarCodeFabItem(int CD_ITEM)
{
    return Statements::ResultValue("SELECT CD_BARCODE FROM PRODUTOS WHERE CODIGO = ?", {CD_ITEM}, ftString).toString();
}

bool StockBarcodes::EstBarCodeFabExiste(int CD_ITEM, const QString& CD_BARCODE)
{
    const bool heldByAnother = !Statements::ResultIsEmpty(
        "SELECT 1 FROM PRODUTOS WHERE CODIGO <> ? AND CD_BARCODE = CAST(? AS VARCHAR(1000))", {CD_ITEM, CD_BARCODE});
    // The second query runs only when another product holds the code. A CD_ITEM that is not stored
    // has no inactive row, so for it the first answer stands.
    return heldByAnother &&
           Statements::ResultIsEmpty("SELECT 1 FROM PRODUTOS WHERE CODIGO = ? AND FL_ATIVO = 'F'", {CD_ITEM});
}

QString StockBarcodes::EstGeraCodeBarTemp(int CD_PRODUTO)
{
    const QString generator = "GEN_CODEBAR_TMP";
    Keys::CreateGenerator(generator);
    // A number whose code another product holds is skipped and the next one drawn. A draw of 0
    // ends the loop and gives the empty text.
    while (const int number = Keys::GeraProximoRegistro(generator, 1)) {
        const QString code = Format("[#TMP#]%d", number);
        if (!EstBarCodeFabExiste(CD_PRODUTO, code))
            return code;
    }
    return {};
}

int StockBarcodes::EstMakeBarCode(int CD_ITEM, int CD_MOVIMENTO, const QString& Lote, TDateTime Validade)
{
    QString digits = Format("%d%d%s%s", CD_ITEM, CD_MOVIMENTO, Lote, DateToStr(Validade));
    // Letters and separators are dropped, so lots "AB12" and "12" count alike. The parts are also
    // joined without a mark between them: item 1 with movement 23 reads the same as item 12 with
    // movement 3.
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    const auto length = quint32(digits.size());
    quint32 sum = 0; // unsigned, so that it may wrap
    for (quint32 i = 1; i <= length; ++i)
        sum += digits.at(i - 1).digitValue() * i + i + length / i;
    // For the digits 123 the terms are 1+1+3, 4+2+1 and 9+3+1, using whole division, so the sum is
    // 25 and the result 50. A change to the weights or to the date's text would give other numbers
    // for the same unit.
    return int(2 * sum);
}

QString StockBarcodes::EstEnDeCripta(QString Texto, quint16 Chave)
{
    // A seed of 0 is replaced by 1 in this generator, so without the + 1 keys 0 and 1 would
    // scramble alike. The standard fixes its sequence, so a text can be unscrambled on another
    // platform.
    std::minstd_rand pivots(Chave + 1);
    // One pivot is drawn per character, even for those left unchanged, so the second pass meets
    // the same pivot at each position.
    for (QChar& character : Texto)
        character = mirrored(character, pivots());
    return Texto;
}

} // namespace kq
