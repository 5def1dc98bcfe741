/*
 * Reads cheques, tells whether one is already registered, and completes the texts printed on a
 * cheque's copy. finPreencheCopiaCheque starts from a settlement transaction, finds its cheque and
 * loads it through finGetInfoCheque. It then fills the payee, the amount in words and the purpose
 * where they are blank. The helpers above supply those texts, and isDeposit chooses between the
 * deposit's sources and the supplier's. Texts already present are kept.
 */
#include "billing/finance/Cheques.h"

#include "billing/finance/FinanceTransactions.h"
#include "forms/util/Formatting.h"
#include "platform/core/Text.h"
#include "platform/system/Clock.h"
#include "session/ReportHeader.h"
#include "session/Statements.h"

namespace kq {
namespace {

bool isDeposit(int settlement)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM FIN_CONTROL WHERE CD_FIN_CONTROL = ? AND TP_OPERACAO = 'BDB'",
                                      {settlement});
}

QString supplierPaid(int settlement)
{
    // The supplier hangs on the transaction that launched the payment, not on the one that settled
    // it, so the launch is looked up first.
    const int launch = FinanceTransactions::FinGetTransLctoByTransBaixa(settlement, TOperacaoFinanceira::INP);
    return Statements::FirstRow("SELECT F.FORNECEDOR FROM FIN_PAGAMENTO P"
                                " JOIN FORNECED F ON F.REGISTRO = P.CD_FORNECEDOR WHERE P.CD_FIN_CONTROL = ?",
                                {launch})
        .text("FORNECEDOR");
}

QString depositNote(int settlement)
{
    return Statements::FirstRow("SELECT OBSERVACAO FROM FIN_BANCO_DEPOSITO WHERE CD_FIN_CONTROL_B = ?", {settlement})
        .text("OBSERVACAO");
}

QString instalmentsPaid(int settlement)
{
    // The joins to the payment and the supplier add no column but do filter: an instalment lacking
    // either row is not listed.
    const std::vector<Row> rows = Statements::Rows(
        "SELECT D.DUPLICATA FROM FIN_PAGAMENTO_BAIXA_ITENS I JOIN FIN_PAGAMENTO_DET D ON D.ID = I.ID_DUPLICATA"
        " JOIN FIN_PAGAMENTO P ON P.CD_FIN_CONTROL = D.CD_FIN_CONTROL_L"
        " JOIN FORNECED F ON F.REGISTRO = P.CD_FORNECEDOR WHERE I.CD_FIN_CONTROL_B = ? ORDER BY D.ID",
        {settlement});
    QString text = rows.size() == 1 ? "Ref. Duplicata: " : "Ref. Duplicatas: ";
    for (const Row& row : rows)
        text += row.text("DUPLICATA") + ", ";
    // Takes out the comma after the last instalment and leaves the space: 101 and 102 give "Ref.
    // Duplicatas: 101, 102 ".
    return text.remove(text.size() - 2, 1);
}

// Null is what lets COALESCE in the update below keep the stored value; an empty text would
// replace it.
QVariant nullIfBlank(const QString& text)
{
    return IsBlank(text) ? QVariant() : text;
}

} // namespace

TFinInfoCheque Cheques::finGetInfoCheque(int ID_CHEQUE)
{
    const Row row = Statements::FirstRow("SELECT * FROM FIN_CHEQUES WHERE ID = ?", {ID_CHEQUE});
    // Taken once, so that both dates of a cheque that was not found are the same moment. A cheque
    // that was found keeps its own dates.
    const TDateTime now = Now();
    return {
        .Id = row.integer("ID"),
        .CdBanco = row.integer("CD_BANCO"),
        .Agencia = row.text("AGENCIA"),
        .DvAgencia = row.text("DV_AGENCIA"),
        .Conta = row.text("CONTA"),
        .DvConta = row.text("DV_CONTA"),
        .NrCheque = row.text("NR_CHEQUE"),
        .NomeCorrentista = row.text("NM_CORRENTISTA"),
        .DtInclusao = row ? row.dateTime("DT_INCLUSAO") : now,
        .DtCheque = row ? row.dateTime("DT_CHEQUE") : now,
        .Tipo = row.text("TIPO"),
        .VlCheque = row.real("VL_CHEQUE"),
        .IsUtilizado = row.flag("IS_UTILIZADO"),
        .NomeNominal = row.text("NM_NOMINAL"),
        .UtilizadoPara = row.text("UTILIZADO_PARA"),
        .VlExtenso = row.text("VL_EXTENSO"),
    };
}

bool Cheques::ExisteCheque(int ID_CHEQUE, int CD_BANCO, const QString& AGENCIA, const QString& DV_AG,
                           const QString& CONTA, const QString& DV_CON, const QString& NR_CHEQUE)
{
    // The number is brought to its formatted form before comparing, so it matches cheques stored
    // in that form. The cheque's own row is left out, except that rows with a key below 1 count
    // even when the key equals ID_CHEQUE.
    const std::vector<Row> sameNumber =
        Statements::Rows("SELECT AGENCIA, DV_AGENCIA, CONTA, DV_CONTA FROM FIN_CHEQUES"
                         " WHERE NR_CHEQUE = ? AND CD_BANCO = ? AND (ID <> ? OR ID < 1)",
                         {Formatting::FormataNumeroCheque(NR_CHEQUE), CD_BANCO, ID_CHEQUE});
    // Branch, account and their check digits are compared here without regard to case or outer
    // blanks, so "x " equals "X". All four must agree.
    return std::ranges::any_of(sameNumber, [&](const Row& row) {
        const auto same = [&](const char* column, const QString& text) {
            return TrimUpper(row.text(column)) == TrimUpper(text);
        };
        return same("AGENCIA", AGENCIA) && same("DV_AGENCIA", DV_AG) && same("CONTA", CONTA) &&
               same("DV_CONTA", DV_CON);
    });
}

bool Cheques::ExisteCheque(int CD_BANCO, const QString& AGENCIA, const QString& DV_AG, const QString& CONTA,
                           const QString& DV_CON, const QString& NR_CHEQUE)
{
    // With -1 no row is left out: other keys differ from it, and a row keyed -1 passes by being
    // below 1.
    return ExisteCheque(-1, CD_BANCO, AGENCIA, DV_AG, CONTA, DV_CON, NR_CHEQUE);
}

void Cheques::finPreencheCopiaCheque(int controlBaixa)
{
    const Row paid =
        Statements::FirstRow("SELECT ID FROM FIN_CHEQUES WHERE CD_FIN_CONTROL_B = ? AND TIPO = 'P'", {controlBaixa});
    if (!paid)
        return;
    TFinInfoCheque cheque = finGetInfoCheque(paid.integer("ID"));
    // With all three texts present there is nothing to look up or write.
    if (!IsBlank(cheque.NomeNominal) && !IsBlank(cheque.VlExtenso) && !IsBlank(cheque.UtilizadoPara))
        return;

    const bool deposit = isDeposit(controlBaixa);
    // For a deposit the payee is the company named in the report header, otherwise the supplier
    // paid.
    if (IsBlank(cheque.NomeNominal))
        cheque.NomeNominal = deposit ? ReportHeader::GetInfoCabecalhoRelatorio().Empresa : supplierPaid(controlBaixa);
    if (IsBlank(cheque.VlExtenso))
        cheque.VlExtenso = Formatting::FormataValorExtenso(cheque.VlCheque);
    // The purpose follows the same choice: the deposit's note, or the list of instalments settled.
    if (IsBlank(cheque.UtilizadoPara))
        cheque.UtilizadoPara = deposit ? depositNote(controlBaixa) : instalmentsPaid(controlBaixa);
    // Writes all three texts together. One that was already filled goes back as it was read, and
    // one for which no text was found is passed as null and leaves its column alone.
    Statements::ExecQuery(
        "UPDATE FIN_CHEQUES SET NM_NOMINAL = COALESCE(?, NM_NOMINAL), UTILIZADO_PARA = COALESCE(?, UTILIZADO_PARA),"
        " VL_EXTENSO = COALESCE(?, VL_EXTENSO) WHERE ID = ?",
        {nullIfBlank(cheque.NomeNominal), nullIfBlank(cheque.UtilizadoPara), nullIfBlank(cheque.VlExtenso), cheque.Id});
}

} // namespace kq
