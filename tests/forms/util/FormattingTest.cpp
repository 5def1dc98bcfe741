#include "forms/util/Formatting.h"

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace kq {
namespace {

using F = Formatting;

TEST(Formatting, MasksDocuments)
{
    EXPECT_EQ(F::FormataCNPJ_CPF("12345678909"), "123.456.789-09");
    EXPECT_EQ(F::FormataCNPJ_CPF("12345678900"), "");
    EXPECT_EQ(F::FormataCNPJ_CPF("123 456 789 00", true), "123.456.789-00");
    EXPECT_EQ(F::FormataCNPJ_CPF("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(F::FormataPIS("12056412545"), "120.56412.54.5");
    EXPECT_EQ(F::FormataPIS("12056412546"), "");
    EXPECT_EQ(F::FormataCep("01.310-100"), "01310-100");
    EXPECT_EQ(F::FormataCep("01310"), "01310-   ");
    EXPECT_EQ(F::FormataCep("-"), "");
    EXPECT_EQ(F::FormataTelefone("1132221234"), "(11)3222-1234");
    EXPECT_EQ(F::FormataTelefone("11987654321"), "(11)9876-54321");
    EXPECT_EQ(F::FormataTelefone(" "), "");
}

TEST(Formatting, RoundsPadsAndCutsNumbers)
{
    EXPECT_EQ(F::FormataValor(2.675, 2), 2.68);
    EXPECT_EQ(F::FormataValor(-2.5, 0), -3);
    EXPECT_EQ(F::FormataNum(42, 6), "000042");
    EXPECT_EQ(F::FormataNum(1234567, 6), "123456");
    EXPECT_EQ(F::FormataNum(-5, 4), "00-5");
    EXPECT_EQ(F::FormataNum(5, -1), "");
    EXPECT_EQ(F::FormataNR_RECIBO("R-001.234"), "0000001234");
    EXPECT_EQ(F::FormataNR_RECIBO("123456789012"), "0000000000");
    EXPECT_EQ(F::FormataNumeroCheque("77"), "000077");
    EXPECT_EQ(F::FormataNumeroCheque("7-7"), "000000");
    EXPECT_EQ(F::StrToFloatDef("1,5", -1), 1.5);
    EXPECT_EQ(F::StrToFloatDef("1.5", -1), -1);
}

TEST(Formatting, WritesAmountsInWords)
{
    const std::pair<double, const char*> amounts[] = {
        {0.004, "zero reais"},
        {0.01, "um centavo"},
        {0.995, "um real"},
        {-2.5, "menos dois reais e cinquenta centavos"},
        {100, "cem reais"},
        {116.21, "cento e dezesseis reais e vinte e um centavos"},
        {1001, "mil e um reais"},
        {1200, "mil e duzentos reais"},
        {21234, "vinte e um mil duzentos e trinta e quatro reais"},
        {1e6, "um milhão de reais"},
        {2'500'000, "dois milhões e quinhentos mil reais"},
        {1'000'100'010, "um bilhão cem mil e dez reais"},
    };
    for (const auto& [amount, words] : amounts)
        EXPECT_EQ(F::FormataValorExtenso(amount), words);
    EXPECT_THROW(F::FormataValorExtenso(1e15), EConvertError);
}

TEST(Formatting, BuildsExportFields)
{
    EXPECT_EQ(F::TiraAcentos("Ação d'Ávila, nº 1 ÿñÖ ~^`´ª æß"), "ACAO DAVILA, N 1 YNO  æß");
    EXPECT_EQ(F::AjustaString("  João da Silva ", 10, "x", false), "JOAO DA SI");
    EXPECT_EQ(F::AjustaString("12.345-6", 9, "x", true), "000123456");
    EXPECT_EQ(F::AjustaString("Zé", 5, " ", false), "ZE");
    EXPECT_EQ(F::AjustaString(" Zé ", 0, "0", false), "Zé");
    EXPECT_EQ(F::FormataTamanho(" avó ", 0), "AVO");
    EXPECT_EQ(F::PreencheString(" 1234 ", 3), "1234");
    EXPECT_EQ(F::ReplicateStr('*', 0), "*");
    EXPECT_EQ(F::OnlyFirstUp("éRICA DA CONCEIÇÃO"), "Érica da conceição");
}

TEST(Formatting, SplitsTexts)
{
    QString text = "12/05 E 2024";
    EXPECT_EQ(F::Fetch(text, "/", false), "12");
    EXPECT_EQ(F::Fetch(text, "/"), "12");
    EXPECT_EQ(F::Fetch(text, " e ", false), "05 E 2024");
    EXPECT_EQ(F::FetchCaseInsensitive(text, " e "), "05");
    EXPECT_EQ(F::Fetch(text, "/"), "2024");
    EXPECT_EQ(text, "");

    QStringList lines{"kept"};
    F::DecodeLineInStringList("a;;b", ";", lines);
    F::DecodeLineInStringList("", ";", lines);
    EXPECT_EQ(F::DecodeLineInStringList("cd", "", lines), (QStringList{"kept", "a", "", "b", "", "cd"}));
}

TEST(Formatting, ReadsTheVisibleTextOfHtml)
{
    EXPECT_EQ(F::Htm2Text({"<html><head><style>p {color: red}</style></head>",
                           "<body><p>Aten&ccedil;&atilde;o: <b>1 &lt; 2</b><img src=x></p><p>fim</p></body></html>"}),
              "Atenção: 1 < 2\nfim");
}

TEST(Formatting, IfThenKeepsTheTypeOfItsChoices)
{
    static_assert(std::is_same_v<decltype(F::IfThen(true, "a", "b")), QString>);
    EXPECT_EQ(F::IfThen(false, 1, 2.5), 2.5);
    EXPECT_EQ(F::IfThen(true, EncodeDate(2024, 1, 2), TDateTime()), EncodeDate(2024, 1, 2));
}

} // namespace
} // namespace kq
