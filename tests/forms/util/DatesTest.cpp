#include "forms/util/Dates.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace kq {
namespace {

TEST(Dates, AgeFollowsTheCalendar)
{
    const std::tuple<const char*, const char*, int> ages[] = {
        {"10/03/2022 18:00", "10/03/2023", 1}, {"10/03/2023", "09/03/2024 23:59", 0}, {"29/02/2000", "28/02/2024", 23},
        {"29/02/2000", "29/02/2024", 24},      {"29/02/2000", "01/03/2023", 23},      {"10/03/2024", "09/03/2022", -2},
    };
    for (const auto& [birth, on, years] : ages)
        EXPECT_EQ(Dates::GetIdade(StrToDateTime(birth), StrToDateTime(on)), years) << birth << " on " << on;
}

TEST(Dates, DescribesAges)
{
    const std::tuple<const char*, const char*, const char*> ages[] = {
        {"10/05/2020", "15/08/2024", "4 Anos, 3 Meses e 5 Dias."},
        {"20/01/2024", "10/02/2024", "0 Ano, 0 Mês e 20 Dias."},
        {"01/02/2023", "01/03/2023", "0 Ano, 1 Mês e 0 Dia."},
        {"10/03/2022", "11/03/2023", "1 Ano, 0 Mês e 1 Dia."},
        {"10/08/2024", "10/05/2020", "4 Anos, 3 Meses e 0 Dia."},
    };
    for (const auto& [birth, on, words] : ages)
        EXPECT_EQ(Dates::GetIdadeDesc(birth, on), words);
    EXPECT_THROW(Dates::GetIdadeDesc("31/02/2024"), EConvertError);
}

TEST(Dates, JoinsCountsAndWrites)
{
    const TDateTime evening = Dates::UnionDateTime("05/03/2024", "18:30:15");
    EXPECT_EQ(evening, EncodeDateTime(2024, 3, 5, 18, 30, 15));
    EXPECT_EQ(Dates::UnionDateTime(evening, EncodeDateTime(2001, 1, 1, 7, 0)), EncodeDateTime(2024, 3, 5, 7, 0));
    EXPECT_THROW(Dates::UnionDateTime("05/03/2024", "25:00"), EConvertError);

    EXPECT_EQ(Dates::GetDiferencaDatasDias(evening, EncodeDate(2024, 3, 7)), 1);
    EXPECT_EQ(Dates::GetDiferencaDatasDias(evening, EncodeDate(2024, 3, 4)), -1);
    EXPECT_EQ(Dates::FormataDataExtenso(evening), "05 de março de 2024");
    EXPECT_EQ(Dates::FormatHoraMilisegundos(EncodeTime(1, 2, 3, 4)), 3'723'004);
    EXPECT_EQ(Dates::FormatMiliSegundosHora(3'723'004), "01:02:03:004");
}

} // namespace
} // namespace kq
