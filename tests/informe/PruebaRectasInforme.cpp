// The lines written out with their values: the text of each sign and rounding, and the four
// lines of the data form's defaults.
#include "informe/RectasInforme.h"
#include "tests/soporte/Defectos.h"

#include <gtest/gtest.h>

namespace pretensado {
namespace {

struct CasoTexto {
    const char* nombre;
    CoeficientesRecta recta;
    const char* texto;
};

const CasoTexto CasosTexto[] = {
    {"superior", {0.199f, 818.1818, true}, "P·e ≤ 0,199·P + 818,18"},
    {"inferior", {0.199f, 1944.44, false}, "P·e ≥ 0,199·P + 1944,44"},
    {"pendiente negativa", {-0.199f, 3201.16, true}, "P·e ≤ \u22120,199·P + 3201,16"},
    {"ordenada negativa", {0.199f, -2488.9, false}, "P·e ≥ 0,199·P \u2212 2488,9"},
    {"las dos negativas", {-0.25f, -12.004, false}, "P·e ≥ \u22120,25·P \u2212 12"},
    {"ordenada nula", {0.5f, 0.004, true}, "P·e ≤ 0,5·P"},
    {"ordenada nula negativa", {0.5f, -0.004, true}, "P·e ≤ 0,5·P"},
    {"medio centesimo al par", {1, 0.125, true}, "P·e ≤ 1·P + 0,12"},
    {"entera", {0.3f, 1750, false}, "P·e ≥ 0,3·P + 1750"},
};

class TextoRectaPrueba : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoRectaPrueba, ConComaYSignos) {
    EXPECT_EQ(TextoRecta(GetParam().recta), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoRectaPrueba, testing::ValuesIn(CasosTexto),
                         [](const auto& info) {
                             std::string nombre = info.param.nombre;
                             for (char& c : nombre)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return nombre;
                         });

// The defaults: M1/1,1 = 818,18; the stress terms 600·30,48·0,086/(0,6·1,1),
// 1750/0,9 − 600·40·0,086/(0,6·0,9) and 1750/0,9 − 1000·fctk·0,086/(0,6·0,9).
TEST(CoeficientesRectas, LosDeLosDatosPorDefecto) {
    const auto c = CoeficientesRectas(prueba::DatosPorDefecto());
    ASSERT_TRUE(c);
    const char* esperados[] = {
        "P·e ≤ 0,199·P + 818,18",
        "P·e ≤ \u22120,199·P + 3201,16",
        "P·e ≥ 0,199·P \u2212 1877,78",
        "P·e ≥ \u22120,199·P + 1553,28",
    };
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(TextoRecta((*c)[i]), esperados[i]) << "recta " << i + 1;
}

TEST(CoeficientesRectas, UnaDistanciaNulaEsUnFallo) {
    DatosDiseno d = prueba::DatosPorDefecto();
    d.vinf = 0;
    EXPECT_FALSE(CoeficientesRectas(d));
}

} // namespace
} // namespace pretensado
