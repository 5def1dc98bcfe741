/*
 * Covers patient record numbers: putting them into eight-digit form, finding them, drawing the
 * next one from a generator and repairing those already stored. Drawing and repair share the
 * generator GEN_EMPRESA_PRONTUARIO, so the tests set or drop it to reach the limit and the
 * failure. Clients are inserted in list order, which makes a number's position in the list its
 * client code.
 */
#include "care/RecordNumbers.h"

#include "support/Fixtures.h"

#include <QProgressBar>

namespace kq::test {
namespace {

class RecordNumbersTest : public DatabaseTest {
protected:
    void addClients(const QVariantList& numbers)
    {
        for (const QVariant& number : numbers)
            insert("CLIENTES", {{"NOME", "X"}, {"PRONTUARIO", number}});
    }
    QStringList numbers() { return rows("SELECT PRONTUARIO FROM CLIENTES ORDER BY REGISTRO"); }
};

TEST_F(RecordNumbersTest, FormatsFindsAndDraws)
{
    // Non-digits are dropped, short numbers are padded and a ninth digit is cut off. 2147483648 is
    // one more than a 32-bit integer holds and gives zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"1234", "00001234"},      {"12.345-6", "00123456"},   {"abc", "00000000"},
        {"123456789", "12345678"}, {"2147483648", "00000000"},
    };
    for (const auto& [typed, canonical] : cases)
        EXPECT_EQ(RecordNumbers::FormataNR_PRONTUARIO(typed), canonical);

    addClients({"00001234"});
    // An integer is formatted before the search, while text is compared as it stands, so "1234" is
    // not found. The second argument names a client to leave out, here the holder itself.
    EXPECT_TRUE(RecordNumbers::ExisteProntuario(1234));
    EXPECT_TRUE(RecordNumbers::ExisteProntuario("00001234", 2));
    EXPECT_FALSE(RecordNumbers::ExisteProntuario("00001234", 1));
    EXPECT_FALSE(RecordNumbers::ExisteProntuario("1234", 2));
    EXPECT_EQ(RecordNumbers::GeraProxProntuario(), "00000001");
    EXPECT_EQ(RecordNumbers::GeraProxProntuario(), "00000002");

    // Past the eighth digit no number is handed out, however often one is asked for.
    sql("SET GENERATOR GEN_EMPRESA_PRONTUARIO TO 99999998");
    EXPECT_EQ(RecordNumbers::GeraProxProntuario(), "99999999");
    EXPECT_EQ(RecordNumbers::GeraProxProntuario(), "00000000");
    EXPECT_EQ(RecordNumbers::GeraProxProntuario(), "00000000");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("Não há mais números de prontuário de oito dígitos.",
                                               "Não há mais números de prontuário de oito dígitos."));
}

TEST_F(RecordNumbersTest, RepairNeverRepeatsOrCutsANumber)
{
    // Zero, null and "12A" get new numbers, starting at 3 because 1 and 2 are taken. "2" and "77"
    // are padded. "077" and the second "1" would then collide, so they stay and are logged, as are
    // numbers with more than eight significant digits. "000000055" only loses a zero.
    addClients({"0", QVariant(), "12A", "00000001", "2", "77", "077", "1", "123456789", "99999999999", "000000055"});
    QProgressBar bar;
    RecordNumbers::GloFixNrProntuario(&bar);

    EXPECT_THAT(numbers(), ElementsAre("00000003", "00000004", "00000005", "00000001", "00000002", "00000077", "077",
                                       "1", "123456789", "99999999999", "00000055"));
    EXPECT_THAT(contentsOf("KQEstoque-onlyText.log"),
                AllOf(Has("\"077\" do cliente 7"), Has("\"1\" do cliente 8"), Has("123456789"), Has("99999999999")));
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST_F(RecordNumbersTest, RepairStopsWhenTheGeneratorFails)
{
    addClients({"", "", "7"});
    // The generator is at its last number, so the first draw fails. A single message for two blank
    // records shows that the repair stops there.
    sql("SET GENERATOR GEN_EMPRESA_PRONTUARIO TO 99999999");
    RecordNumbers::GloFixNrProntuario();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Não há mais números")));

    sql("DROP GENERATOR GEN_EMPRESA_PRONTUARIO");
    RecordNumbers::GloFixNrProntuario();
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("GEN_EMPRESA_PRONTUARIO")));
    // Even "7", which needed no draw, was not padded: a failed repair leaves the table as it was.
    EXPECT_THAT(numbers(), ElementsAre("", "", "7"));
}

} // namespace
} // namespace kq::test
