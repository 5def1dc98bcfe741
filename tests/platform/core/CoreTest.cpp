#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

TEST(Numbers, RoundHalfAwayFromZeroOnTheDecimalValue)
{
    const std::tuple<const char*, double, const char*> cases[] = {
        {"0.00", 2.675, "2,68"},
        {"0.00", -1.005, "-1,01"},
        {"0.00", -0.004, "0,00"},
        {"0.00", 0.005, "0,01"},
        {"0.00", 1e-20, "0,00"},
        {"0", 0.5, "1"},
        {"#,##0.00", 999999.995, "1.000.000,00"},
        {"#,##0.00", 1e17, "100.000.000.000.000.000,00"},
        {"R$ #,##0.00", 123.4, "R$ 123,40"},
        {"000", 7, "007"},
        {"0.##", 1.5, "1,5"},
        {"0.## %", 2, "2 %"},
    };
    for (const auto& [pattern, number, expected] : cases)
        EXPECT_EQ(FormatFloat(pattern, number), expected);
    EXPECT_EQ(RoundTo(1.115, 2), 1.12);
    EXPECT_THROW(RoundTo(qQNaN(), 2), EConvertError);
}

TEST(Numbers, OnlyTheDecimalCommaIsRead)
{
    EXPECT_EQ(TryStrToFloat(" -12,5 "), -12.5);
    for (const char* text : {"12.5", "1.234,5", "", "1,2,3", "nan", "12a"})
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;
    EXPECT_THROW(AsInteger(Q_INT64_C(1) << 40), EConvertError);
}

TEST(DateTime, FormatsAndReadsTheBrazilianWay)
{
    const TDateTime moment = EncodeDateTime(2016, 3, 5, 14, 7, 9);
    EXPECT_EQ(FormatDateTime("mm/dd/yyyyy hh:mm:ss", moment), "03/05/2016 14:07:09");
    EXPECT_EQ(FormatDateTime("dddd, d 'de' mmmm 'de' yy", moment), "sábado, 5 de março de 16");
    EXPECT_EQ(FormatDateTime("HH:MM dd/MM", moment), "14:07 05/03");
    EXPECT_EQ(StrToDateTime(" 5/3/2016  14:07:09"), moment);
    EXPECT_EQ(DateToStr({}), "30/12/1899");
    for (const char* text : {"29/02/2023", "2016-03-05", "05/03/201", "", "05/03/2016 24:00", "1/1/2016 1:00 x"})
        EXPECT_THROW(StrToDateTime(text), EConvertError) << text;
}

TEST(DateTime, SplitsMomentsBeforeItsZeroToo)
{
    const TDateTime old = EncodeDateTime(1890, 6, 1, 6, 0);
    EXPECT_EQ(old.datePart(), EncodeDate(1890, 6, 1));
    EXPECT_EQ(old.timePart(), EncodeTime(6, 0));
    EXPECT_EQ(EncodeDate(1890, 6, 3) - old, 1.75);
}

TEST(Format, NeverRereadsWhatItInserted)
{
    EXPECT_EQ(Format("%s - %d - %s 100%%", "%s %d %1", 7, "x"), "%s %d %1 - 7 - x 100%");
    EXPECT_EQ(Format("[%5d|%-4s|%.3d|%.1f|%m]", 42, "ab", -5, 0.25, 1234.5), "[   42|ab  |-005|0,3|R$ 1.234,50]");
    EXPECT_THROW(Format("%s %s", "one"), EConvertError);
}

TEST(Text, UpperCaseChangesOnlyWhatEachRuleAllows)
{
    EXPECT_EQ(UpperCase("ação ß"), "AçãO ß");
    EXPECT_EQ(AnsiUpperCase("ação ß 5µg"), "AÇÃO ß 5µG");
}

TEST(Text, EveryWin1252ByteSurvivesTheRoundTrip)
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes.append(char(code));
    EXPECT_EQ(ToWin1252(FromWin1252(bytes)), bytes);
    EXPECT_EQ(FromWin1252("\x80\x8E\x96\x9F\xE7"), "€Ž–Ÿç");
}

} // namespace
} // namespace kq::test
