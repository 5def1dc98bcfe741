#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using CitiesTest = DatabaseTest;

TEST_F(CitiesTest, StateAndPostalCodesComeFromTheDatabase)
{
    insert("CEP", {{"COD", 4}, {"UF", "PR"}});
    insert("CIDADE_CEP", {{"CD_CIDADE", 4}, {"CEP", "85999000"}});

    EXPECT_EQ(Formatting::GetUFCidade(4), "PR");
    EXPECT_EQ(Formatting::GetUFCidade(5), "");
    EXPECT_TRUE(Validators::CepValido("85999-000", 4));
    EXPECT_FALSE(Validators::CepValido("85999-000", 5));
    EXPECT_FALSE(Validators::CepValido("85999-000-1234567890", 4));
}

} // namespace
} // namespace kq::test
