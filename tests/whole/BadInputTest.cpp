// Texts that could change a statement, through the operations that write values into statement text.
#include "components/KQDataSet.h"
#include "forms/SharedOperations.h"
#include "platform/db/SqlText.h"
#include "platform/system/Workstation.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

// Each test supplies a way to store a text and a query that reads it back; expectIntactOrRefused
// sends the same texts through every one of them.
class BadInputTest : public SampleTest, public SharedOperations {
protected:
    /// `store` answers whether it worked; `query` reads the text back, inside `frame`.
    void expectIntactOrRefused(const std::function<bool(const QString&)>& store, const QString& query,
                               const QString& frame = "%s")
    {
        for (const QString text : {"D'Á''", "');--", "/* \"", ":COD ?", "%S %1", "A\r\nB", "\\'"}) {
            EXPECT_TRUE(store(text)) << text.toStdString();
            EXPECT_EQ(value(query), Format(frame, text));
            EXPECT_THAT(boxes.takeTexts(), IsEmpty());
        }
        // This is the last accepted text, a backslash and a quote. Each refused text must leave it
        // in place.
        const QVariant stored = value(query);
        const std::pair<QString, const char*> refusals[] = {
            {"Ł", "não pode ser gravado"}, {"😀", "não pode ser gravado"}, {QString(300, 'X'), "truncation"}};
        for (const auto& [text, reason] : refusals) {
            EXPECT_FALSE(store(text));
            EXPECT_THAT(boxes.takeTexts(), AllOf(Not(IsEmpty()), testing::Each(Has(reason))));
            EXPECT_EQ(value(query), stored);
        }
    }

    const QString townName = "SELECT CIDADE FROM CEP WHERE COD = 1";
};

TEST_F(BadInputTest, InAStatementList)
{
    expectIntactOrRefused(
        [](const QString& text) {
            return ExecQuery(QStringList{SqlWithValues("UPDATE CEP SET CIDADE = ? WHERE COD = ?", {text, 1})}, 200);
        },
        townName);
}

TEST_F(BadInputTest, ThroughNamedMarkers)
{
    expectIntactOrRefused(
        [](const QString& text) {
            QString statement = "UPDATE CEP SET CIDADE = :CIDADE WHERE COD = :COD";
            // The text goes in before COD is replaced, so with ":COD ?" the statement holds a
            // second :COD inside the quotes, which the next call must leave alone.
            SQLParamParse(statement, "CIDADE", SqlLiteral(text));
            SQLParamParse(statement, "COD", 1);
            return ExecQuery(statement);
        },
        townName);
}

TEST_F(BadInputTest, FromARecordsFields)
{
    TKQDataSet town(nullptr, "Cidade", "SELECT * FROM CEP WHERE COD = 1");
    town.Open();
    town.Edit();
    expectIntactOrRefused(
        [&](const QString& text) {
            // The field only supplies the value: the record is never posted here, and the
            // generated UPDATE does the writing. COD keeps the 1 that the query loaded.
            town.FieldByName("CIDADE").setValue(text);
            QStringList statement{"UPDATE CEP SET CIDADE = :CIDADE WHERE COD = :COD"};
            ReplaceSQLCode(town, {"CIDADE", "COD"}, statement);
            return ExecQuery(statement, 200);
        },
        townName);
}

TEST_F(BadInputTest, AsALotsNumberInFinance)
{
    expectIntactOrRefused(
        [](const QString& text) {
            // The lot's number is stored first and then carried over to finance. A refusal of the
            // first statement skips the second.
            return ExecQuery("UPDATE FAT_FECHAMENTO_LOTE SET NR_LOTE = ? WHERE ID = 1", {text}) &&
                   fatUpdateNrLoteNoFinanceiro(1);
        },
        "SELECT NR_DOCUMENTO FROM FIN_RECEBIMENTO WHERE CD_FIN_CONTROL = 1", "Lote [ %s ]");
}

TEST_F(BadInputTest, AsTheWorkstationsAccount)
{
    expectIntactOrRefused(
        [this](const QString& text) {
            Workstation::replace(Workstation{.macAddress = "00", .userName = text});
            // Gives each logon a moment of its own, so that the count can find exactly this one
            // and the descending order puts it first. A refused logon adds no row, and the
            // previous name is read again.
            clock.moment = clock.moment.addSeconds(1);
            SaveLogon(1);
            return count("LOGON", "DT_ACESSO = " + SqlLiteral(clock.moment)) == 1;
        },
        "SELECT NM_PC_USER FROM LOGON ORDER BY DT_ACESSO DESC");
}

} // namespace
} // namespace kq::test
