#include "infra/uMascaraEdicao.h"

#include <gtest/gtest.h>

namespace {

struct TCasoMascara {
    const char* Descricao;
    const char16_t* Mascara;
    const char16_t* Valor;
    const char16_t* Esperado;
};

// Names the case in test listings (instead of its bytes).
void PrintTo(const TCasoMascara& pCaso, std::ostream* pSaida) { *pSaida << pCaso.Descricao; }

class FormatarTextoMascaraTeste : public ::testing::TestWithParam<TCasoMascara> {};

TEST_P(FormatarTextoMascaraTeste, Formata)
{
    const TCasoMascara& caso = GetParam();
    EXPECT_EQ(FormatarTextoMascara(QString::fromUtf16(caso.Mascara), QString::fromUtf16(caso.Valor)),
              QString::fromUtf16(caso.Esperado))
        << caso.Descricao;
}

const TCasoMascara cCasos[] = {
    // Literals inserted (save field 0).
    {"literals inserted", u"LL.00.00;0;_", u"AB0304", u"AB.03.04"},
    {"short value padded with the blank", u"00-00;0;_", u"12", u"12-__"},
    {"own blank character", u"00-00;0;*", u"1", u"1*-**"},
    {"no blank field: underscore", u"00-00;0", u"12", u"12-__"},
    {"empty blank field: underscore", u"00-00;0;", u"12", u"12-__"},
    {"unfilled positions trail", u"99-99;0;_", u"123", u"12-3_"},
    {"! makes them lead", u"!99-99;0;_", u"123", u"_1-23"},
    {"empty value shows the mask", u"00.00;0;_", u"", u"__.__"},
    {"backslash makes a mask char literal", u"\\L00;0;_", u"12", u"L12"},
    {"escaped backslash is a literal backslash", u"\\\\00;0;_", u"12", u"\\12"},
    {"date and time separators", u"00/00 00:00;0;_", u"31121530", u"31/12 15:30"},
    {"; away from the tail is a literal", u"00;00-00;0;_", u"123456", u"12;34-56"},
    // Case directives.
    {"> upper case", u">lll;0;_", u"abc", u"ABC"},
    {"< lower case", u"<LLL;0;_", u"ABC", u"abc"},
    {"case switches midway", u">l<l;0;_", u"ab", u"Ab"},
    {"<> switches case off", u">l<>l;0;_", u"ab", u"Ab"},
    {"case leaves literals alone", u"<L\\XL;0;_", u"AB", u"aXb"},
    {"case under !", u"!>ccc;0;_", u"ab", u"_AB"},
    {"case of accented letters", u">ll;0;_", u"çã", u"ÇÃ"},
    // Literals already in the value (save field 1, or no save field at all).
    {"literals kept", u"00-00;1;_", u"12-34", u"12-34"},
    {"stretches padded", u"00-00;1;_", u"1-3", u"1_-3_"},
    {"stretches cut", u"00-00;1;_", u"123-456", u"12-45"},
    {"stretches padded at the front with !", u"!00-00;1;_", u"1-3", u"_1-_3"},
    {"stretches cut at the front with !", u"!00-00;1;_", u"123-456", u"23-56"},
    {"no fields means literals kept", u"00-00", u"12-34", u"12-34"},
    {"missing literal drops the rest", u"00-00;1;_", u"1234", u"12-__"},
    {"stored space is an unfilled position", u"00-00;1;_", u"1 -34", u"1_-34"},
    {"case with literals kept", u">ll-ll;1;_", u"ab-cd", u"AB-CD"},
    // Same value, save field 0 against 1.
    {"save 0 inserts", u"00-00;0;_", u"1234", u"12-34"},
    {"empty mask leaves the value", u"", u"abc", u"abc"},
};

INSTANTIATE_TEST_SUITE_P(Casos, FormatarTextoMascaraTeste, ::testing::ValuesIn(cCasos));

}  // namespace
