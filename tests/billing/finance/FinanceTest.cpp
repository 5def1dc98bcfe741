/*
 * Checks the finance helpers against the sample database: operation codes, transaction headers,
 * duplicate documents, settlements, cheques, accounts and the start date. The fixture inherits the
 * classes under test, so the tests call their methods directly. Several tests start from
 * payByCheque(), which builds a payable, its instalments and the cheque that settles them; they
 * then change single rows to reach the edge cases. Duplicates are tested twice: through the
 * lookups made before saving, and through the database's own refusal when two workstations save at
 * once.
 */
#include "billing/finance/Cheques.h"
#include "billing/finance/FinanceRegistries.h"
#include "billing/finance/FinanceTransactions.h"
#include "forms/util/Formatting.h"
#include "session/Statements.h"
#include "support/FailingWrites.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using enum TOperacaoFinanceira;

class FinanceTest : public SampleTest, public FinanceTransactions, public Cheques, public FinanceRegistries {
protected:
    /// Payable NF-10 of supplier 2, launched by transaction 10; transaction 20 pays instalments of it by cheque 1.
    void payByCheque(int instalments)
    {
        insert("FIN_CONTROL", {{"CD_FIN_CONTROL", 10}, {"TP_OPERACAO", "INP"}});
        insert("FIN_CONTROL", {{"CD_FIN_CONTROL", 20}, {"TP_OPERACAO", "BDP"}});
        insert("FIN_PAGAMENTO", {{"ID", 5}, {"CD_FIN_CONTROL", 10}, {"CD_FORNECEDOR", 2}, {"NR_DOCUMENTO", "NF-10"}});
        insert("FIN_PAGAMENTO_BAIXA", {{"CD_FIN_CONTROL_B", 20}});
        // With 0 instalments the settlement and its cheque exist but settle nothing, which is what
        // the deposit test needs.
        for (int n = 1; n <= instalments; ++n) {
            insert("FIN_PAGAMENTO_DET", {{"ID", n}, {"CD_FIN_CONTROL_L", 10}, {"DUPLICATA", Format("10/%d", n)}});
            insert("FIN_PAGAMENTO_BAIXA_ITENS", {{"CD_FIN_CONTROL_B", 20}, {"ID_DUPLICATA", n}});
        }
        // Payee, purpose and amount in words are left out, so that completing the cheque has
        // something to fill in.
        sql("INSERT INTO FIN_CHEQUES (ID, TIPO, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, NR_CHEQUE, VL_CHEQUE,"
            " CD_FIN_CONTROL_B) VALUES (1, 'P', 990, '0412', 'X', '20931', '000045', 120.5, 20)");
    }

    // Completes the cheque of settlement 20 and returns payee and purpose as "payee|purpose", with
    // NULL spelled out. The query has no condition, so it relies on the table holding one cheque.
    QString completedCheque()
    {
        finPreencheCopiaCheque(20);
        return rows("SELECT NM_NOMINAL, UTILIZADO_PARA FROM FIN_CHEQUES").join("");
    }
};

TEST(FinanceOperations, CodesAndOrdinalsAgree)
{
    QStringList codes;
    for (int ordinal = 0; ordinal <= 20; ++ordinal) {
        codes << FinanceTransactions::FinGetTPOperacao(TOperacaoFinanceira(ordinal)).Codigo;
        // Codes must lead back to their ordinal. Ordinals 12 and 20 both have an empty code, and
        // an empty code reads back as 20, hence the exception for 12.
        EXPECT_EQ(int(FinanceTransactions::FinGetTPOperacao(codes.last())), ordinal == 12 ? 20 : ordinal);
    }
    // The double blank after ITC is ordinal 12's empty code, and the blank at the end is ordinal
    // 20's.
    EXPECT_EQ(codes.join(' '), "INP BDP INR BDR IDB BDB ITB BST BET ITT BTT ITC  IAB BAB IMB SIC BSI IPR BPR ");
    // Codes match exactly: neither lower case nor a leading blank is forgiven.
    EXPECT_EQ(FinanceTransactions::FinGetTPOperacao("inr"), Desconhecida);
    EXPECT_EQ(FinanceTransactions::FinGetTPOperacao(" INR"), Desconhecida);
}

TEST_F(FinanceTest, AHeaderSkipsNumbersUsedByHand)
{
    logOn(2);
    // The next number drawn is 120, which the next line takes by hand, so the header must move on
    // to 121.
    sql("SET GENERATOR GEN_FIN_CONTROL_ID TO 119");
    insert("FIN_CONTROL", {{"CD_FIN_CONTROL", 120}});
    EXPECT_EQ(FinNovoCabecalho(INR), 121);
    EXPECT_THAT(rows("SELECT TP_OPERACAO, DECRICAO, DT_MOVIMENTO, C.CD_USUARIO, REG_CONFIRMADO FROM FIN_CONTROL C"
                     " JOIN LOG_SISTEMA USING (CD_LOG) WHERE CD_FIN_CONTROL = 121"),
                ElementsAre("INR|INCLUSAO NOTA RECEBIMENTO|20/03/2025 14:05:09|2|F"));

    FailWrites("FIN_CONTROL");
    // A failed insert still returns the number drawn, with one message shown. A non-zero result
    // alone does not prove that the header was saved.
    EXPECT_EQ(FinNovoCabecalho(INP), 122);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("disco cheio")));
}

// Without its generator the search draws 0. As header 0 exists, a loop that just skips used
// numbers would draw 0 for ever; it has to stop, return 0 and show a single message.
TEST_F(FinanceTest, AFailedGeneratorEndsTheSearchEvenWithAHeaderZero)
{
    // Firebird refuses to drop a generator while a trigger depends on it, so the trigger goes
    // first.
    sql("DROP TRIGGER FIN_CONTROL_BI");
    sql("DROP GENERATOR GEN_FIN_CONTROL_ID");
    insert("FIN_CONTROL", {{"CD_FIN_CONTROL", 0}});
    EXPECT_EQ(FinNovoCabecalho(INR), 0);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("identificador")));
}

TEST_F(FinanceTest, DuplicatesDoNotCountTheRecordBeingEdited)
{
    payByCheque(1);
    EXPECT_TRUE(FinNRDocumentoPagarCadastrado(2, "NF-10"));
    EXPECT_FALSE(FinNRDocumentoPagarCadastrado(1, "NF-10"));
    // The longer overload takes the ID of the record being edited first. Payable 5 is the one that
    // holds NF-10, so it does not count as its own duplicate.
    EXPECT_FALSE(FinNRDocumentoPagarCadastrado(5, 2, "NF-10"));
    EXPECT_TRUE(FinNRDocumentoReceberCadastrado(0, "Lote [ 000000001 ]"));
    EXPECT_FALSE(FinNRDocumentoReceberCadastrado(1, "Lote [ 000000001 ]"));
    // Sixty apostrophes must be treated as text to look up; spliced into the statement they would
    // break it.
    EXPECT_FALSE(FinNRDocumentoReceberCadastrado(QString(60, '\'')));

    // Agency blanks, the case of the check digit and leading zeros are ignored: " 0412 ", "x" and
    // "45" find the cheque stored as 0412, X and 000045.
    EXPECT_TRUE(ExisteCheque(990, " 0412 ", "x", "20931", "", "45"));
    EXPECT_FALSE(ExisteCheque(990, "0412", "X", "20932", "", "45"));
    EXPECT_FALSE(ExisteCheque(1, 990, "0412", "X", "20931", "", "45"));

    EXPECT_EQ(finGetIdResponsavelFinanceiro("34236671255"), 1);
    // The second argument is the person being edited. The document belongs to person 1, so it is
    // taken for person 2 but free for person 1.
    EXPECT_TRUE(finExisteResponsavelFinanceiro("34236671255", 2));
    EXPECT_FALSE(finExisteResponsavelFinanceiro("34236671255", 1));
}

// A lookup before saving cannot see what another desk is about to save, so the database itself
// must refuse the second row and its error must turn into a message the user understands.
TEST_F(FinanceTest, OfTwoWorkstationsSavingOneDocumentTheLaterIsToldItExists)
{
    payByCheque(1);
    // Stored with a trailing blank, yet it must still clash with 'REC-1' below, because SQL pads
    // strings before comparing them.
    sql("INSERT INTO FIN_RECEBIMENTO (ID, NR_DOCUMENTO) VALUES (98, 'REC-1 ')");
    const auto other = otherWorkstation();
    const std::pair<const char*, QString> saved[] = {
        {"payable", "INSERT INTO FIN_PAGAMENTO (ID, CD_FORNECEDOR, NR_DOCUMENTO) VALUES (6, 2, 'NF-10')"},
        {"receivable", "INSERT INTO FIN_RECEBIMENTO (ID, NR_DOCUMENTO) VALUES (99, 'REC-1')"},
        {"cheque", "INSERT INTO FIN_CHEQUES (ID, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, NR_CHEQUE)"
                   " VALUES (2, 990, '0412', 'X', '20931', '000045')"},
    };
    for (const auto& [document, statement] : saved) {
        try {
            other->execute(statement);
            // Reached only if the insert went through, which means that the document was stored
            // twice.
            ADD_FAILURE() << document << " saved twice";
        } catch (const EDatabaseError& error) {
            EXPECT_THAT(Statements::GloCommonGetMsgErroDataset(error.Message(), ukInsert),
                        Has("Registro não pode ser incluído! Já existe outro registro com o mesmo CÓDIGO."))
                << document;
        }
    }
    // Another cheque of the same account, the same number from another supplier, and receivables or one supplier's
    // payables without number are no duplicates.
    other->execute("INSERT INTO FIN_CHEQUES (ID, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, NR_CHEQUE)"
                   " VALUES (3, 990, '0412', 'X', '20931', '000046')");
    other->execute("INSERT INTO FIN_PAGAMENTO (ID, CD_FORNECEDOR, NR_DOCUMENTO) VALUES (7, 1, 'NF-10')");
    for (const int id : {100, 101}) {
        other->execute("INSERT INTO FIN_RECEBIMENTO (ID) VALUES (?)", {id});
        other->execute("INSERT INTO FIN_PAGAMENTO (ID, CD_FORNECEDOR) VALUES (?, 2)", {id});
    }
    // An update may clear a number, which leaves payable 7 as one more without a document.
    other->execute("UPDATE FIN_PAGAMENTO SET NR_DOCUMENTO = NULL WHERE ID = 7");
    // The rule holds for updates as well: payable 100 belongs to supplier 2, whose payable 5
    // already has NF-10.
    EXPECT_THROW(other->execute("UPDATE FIN_PAGAMENTO SET NR_DOCUMENTO = 'NF-10' WHERE ID = 100"), EDatabaseError);
}

// Settlement 20 gets an item on each side, both for instalment 1. The operation picks the tables:
// the payable's instalment was launched by transaction 10, the sample's receivable by 1. BDP is
// itself a settlement and leads to 0.
TEST_F(FinanceTest, ASettlementLeadsToItsLaunch)
{
    payByCheque(1);
    insert("FIN_RECEBIMENTO_BAIXA", {{"CD_FIN_CONTROL_B", 20}});
    insert("FIN_RECEBIMENTO_BAIXA_ITENS", {{"CD_FIN_CONTROL_B", 20}, {"ID_DUPLICATA", 1}});
    EXPECT_EQ(FinGetTransLctoByTransBaixa(20, INP), 10);
    EXPECT_EQ(FinGetTransLctoByTransBaixa(20, INR), 1);
    EXPECT_EQ(FinGetTransLctoByTransBaixa(20, BDP), 0);
}

TEST_F(FinanceTest, TheChequeOfAPaymentNamesSupplierAndInstalments)
{
    payByCheque(2);
    EXPECT_EQ(completedCheque(), "CIRÚRGICA IMBUIA LTDA|Ref. Duplicatas: 10/1, 10/2 ");
    // With no words stored, the amount in words is worked out from the cheque's value.
    EXPECT_EQ(finGetInfoCheque(1).VlExtenso, Formatting::FormataValorExtenso(120.5));

    // A purpose of one blank counts as empty and is filled again, while words written by hand must
    // stay as they are.
    sql("UPDATE FIN_CHEQUES SET NM_NOMINAL = NULL, UTILIZADO_PARA = ' ', VL_EXTENSO = 'à mão'");
    // A supplier without a name leaves the payee NULL. With one instalment left, the purpose
    // changes to the singular "Duplicata".
    sql("UPDATE FORNECED SET FORNECEDOR = ''");
    sql("DELETE FROM FIN_PAGAMENTO_BAIXA_ITENS WHERE ID_DUPLICATA = 1");
    EXPECT_EQ(completedCheque(), "NULL|Ref. Duplicata: 10/2 ");
    EXPECT_EQ(finGetInfoCheque(1).VlExtenso, "à mão");
    // Cheque 2 does not exist; its date falls back to the current moment, not to an empty date.
    EXPECT_EQ(finGetInfoCheque(2).DtCheque, clock.moment);
}

// For operation BDB the payee is the hospital and the purpose is the deposit's remark. The
// apostrophe in it must survive being written to the cheque.
TEST_F(FinanceTest, TheChequeOfADepositIsMadeOutToTheHospital)
{
    payByCheque(0);
    sql("UPDATE FIN_CONTROL SET TP_OPERACAO = 'BDB' WHERE CD_FIN_CONTROL = 20");
    insert("FIN_BANCO_DEPOSITO", {{"CD_FIN_CONTROL_B", 20}, {"OBSERVACAO", "CAIXA D'ÁGUA"}});
    EXPECT_EQ(completedCheque(), "HOSPITAL BENEFICENTE SERRA DOS IPÊS|CAIXA D'ÁGUA");
}

TEST_F(FinanceTest, AccountsAndTheCashBox)
{
    const TFinInfoConta account = GetFinInfoConta(1);
    EXPECT_EQ(Format("%s %s-%s %s-%s", account.InfoAgencia.InfoBanco.NomeBanco, account.InfoAgencia.Agencia,
                     account.InfoAgencia.AgenciaDv, account.Conta, account.ContaDv),
              "BANCO COOPERATIVO DO PLANALTO 0412-7 20931-4");
    // An unknown agency comes back with bank code 0, though bank 990 was asked for.
    EXPECT_EQ(GetFinInfoAgencia(990, "1").InfoBanco.CdBanco, 0);
    EXPECT_EQ(GetFinInfoBanco(5).CdBanco, 5);

    EXPECT_EQ(GetCodContaCaixa(), 2);
    EXPECT_TRUE(AgenciaCaixaJaCadastrada());
    EXPECT_FALSE(BancoCaixaJaCadastrado());
    sql("DELETE FROM GLO_BANCO");
    EXPECT_TRUE(BancoCaixaJaCadastrado());
}

// The first valid date is kept, so the order matters: a blank setting gives an empty date and
// 31/02, a day that does not exist, throws, and neither may be kept. After 02/01 is found,
// changing the setting to 03/01 no longer has an effect.
TEST_F(FinanceTest, TheStartDateIsKeptOnceFound)
{
    setting("FL_DT_INICIO_FINANCEIRO", " ");
    EXPECT_TRUE(Get_DT_INICIO_FINANCEIRO().isEmpty());
    setting("FL_DT_INICIO_FINANCEIRO", "31/02/2025");
    EXPECT_THROW(Get_DT_INICIO_FINANCEIRO(), EConvertError);
    for (const char* day : {"02/01/2025", "03/01/2025"}) {
        setting("FL_DT_INICIO_FINANCEIRO", day);
        EXPECT_EQ(Get_DT_INICIO_FINANCEIRO(), EncodeDate(2025, 1, 2));
    }
}

} // namespace
} // namespace kq::test
