#include "forms/util/Validators.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kq {
namespace {

using V = Validators;

void expectVerdicts(const std::function<bool(const QString&)>& check, const QStringList& valid,
                    const QStringList& invalid)
{
    for (const QString& text : valid)
        EXPECT_TRUE(check(text)) << text.toStdString();
    for (const QString& text : invalid)
        EXPECT_FALSE(check(text)) << text.toStdString();
}

TEST(Validators, KeepOnlyDigitsAndAllowedKeys)
{
    EXPECT_EQ(V::SomenteNumeros("R$ 1.234,50 ²٣"), "123450");
    EXPECT_EQ(V::SomenteNumeros("R$ 1.234,50", true), "1.234,50");

    const QString keys = ",\r\x17\t\b";
    for (int allowed = 0; allowed < keys.size(); ++allowed)
        for (const QChar key : keys + "7a.")
            EXPECT_EQ(V::KeySomenteNumeros(key, allowed == 0, allowed == 1, allowed == 2, allowed == 3, allowed == 4),
                      key == keys[allowed] || key == '7' ? key : QChar());
}

TEST(Validators, CheckDigits)
{
    for (const auto& [number, digit] :
         {std::pair{"", "0"}, {"0", "0"}, {"6", "0"}, {"15", "9"}, {"2615-33", "9"}, {"112223330001", "8"}})
        EXPECT_EQ(V::CalculaModulo11(number), digit) << number;
    for (const auto& [number, digit] : {std::pair{"", "0"}, {"7992739871", "3"}, {"2615-33", "4"}, {"19", "0"}})
        EXPECT_EQ(V::CalculaModulo10(number), digit) << number;
}

TEST(Validators, TaxpayerAndSocialNumbers)
{
    expectVerdicts(V::CheckCNPJ_CPF,
                   {"111.444.777-35", "11.222.333/0001-81", "00000000000", "11111111111", "00", "191"},
                   {"111.444.777-36", "111.444.777-45", "11.222.333/0001-82", "00000000000000", "", "0"});
    expectVerdicts(V::CheckPIS, {"120.56412.54.5"}, {"120.56412.54.6", "0000000000", ""});
}

TEST(Validators, PostalCodeOfAState)
{
    for (const auto& [cep, state] : {std::pair{"01310-100", "sp"},
                                     {"70000-000", "DF"},
                                     {"70000-000", "GO"},
                                     {"69299-999", "AM"},
                                     {"69400-000", "AM"},
                                     {"99999999", "RS"}})
        EXPECT_TRUE(V::CepValido(cep, state)) << cep;
    for (const auto& [cep, state] :
         {std::pair{"00999-999", "SP"}, {"69300-000", "AM"}, {"20000-000", "SP"}, {"0131010", "SP"}, {"01310100", ""}})
        EXPECT_FALSE(V::CepValido(cep, state)) << cep;
}

TEST(Validators, TelephonesNamesAndMail)
{
    expectVerdicts(V::isTelefoneValido, {"(11) 3222-1234"}, {"(11) 3333-3333", "113222123", "11987654321", ""});
    expectVerdicts(V::isNomeValido, {"JOSE SILVA", " jose  silva ", "ANA DE SA", "LI WU", "ANNA AAAB", "MARIA A B"},
                   {"JO", "J SILVA", "AAB SILVA", "LEE SILVA", "MARIAAA SILVA", "JOÃO SILVA", "MARIA S", "ANA 2A", ""});
    expectVerdicts(V::isEmailValido,
                   {"", "ana.souza@mail.example.org", "\"a b\\\"\".c@x--1.example", "joão+1@a.example"},
                   {"ana@example", "ana@1a.example", "ana@a-.example", "a..b@a.example", ".a@a.example", "a@a.example.",
                    "a/b@a.example", "a@a.example\n", "ő@a.example", "\"a\"b@a.example", "@a.example"});
}

TEST(Validators, DatesTimesAndAddresses)
{
    expectVerdicts(V::IsDataValida, {"29/02/2024 10:00", "1/1/1", "31/12/9999", "29/02/2000"},
                   {"29/02/2023", "29/02/1900", "  /  /    ", "01/01/10000", "01/13/2024", "01/01", "", "1_/02/2024",
                    "15/O2/2024"});
    expectVerdicts(V::IsHoraValida, {"23:59", "24:00:00", "7", "23:59:59:999"},
                   {"24:00:01", "23:60", "25:00", "1:1:1:1000", "99999999999:00"});
    expectVerdicts(V::IsIPValido, {"10.0.0.1", "255.255.255.255", "010.001.000.001"},
                   {"192.168.0.256", "192.168..1", "10.0.0", "1.2.3.4.5", "1.2.3.", ".1.2.3", "1.2.3.0004", ""});
}

} // namespace
} // namespace kq
