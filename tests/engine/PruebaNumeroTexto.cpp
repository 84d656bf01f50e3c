// Number entry, rounding and the two number forms.
#include "NumeroTexto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pretensado {
namespace {

struct CasoEntrada {
    const char* texto;
    float esperado;
    friend void PrintTo(const CasoEntrada& c, std::ostream* os) { *os << '"' << c.texto << '"'; }
};

class LeerNumeroValido : public testing::TestWithParam<CasoEntrada> {};

TEST_P(LeerNumeroValido, DaElFloatMasCercano) {
    const auto valor = LeerNumero(GetParam().texto);
    ASSERT_TRUE(valor.has_value()) << GetParam().texto;
    EXPECT_EQ(*valor, GetParam().esperado) << GetParam().texto;
}

INSTANTIATE_TEST_SUITE_P(
    PuntoYComa, LeerNumeroValido,
    testing::Values(CasoEntrada{"0.6", 0.6f}, CasoEntrada{"0,6", 0.6f}, CasoEntrada{".6", 0.6f},
                    CasoEntrada{"-.5", -0.5f}, CasoEntrada{"12.5", 12.5f},
                    // A point is always the decimal point, never a digit-group separator.
                    CasoEntrada{"1.750", 1.75f}, CasoEntrada{"1,750", 1.75f},
                    CasoEntrada{"0.199", 0.199f}, CasoEntrada{"900", 900.0f},
                    // The shapes in which the invariant texts come back.
                    CasoEntrada{" ,5", 0.5f}, CasoEntrada{"-,5", -0.5f},
                    CasoEntrada{" 1234,56", 1234.56f}, CasoEntrada{" 5987.39", 5987.39f},
                    CasoEntrada{"30,48", 30.48f}, CasoEntrada{"7 ", 7.0f},
                    CasoEntrada{"12.", 12.0f},
                    // Correct rounding to float from a long text.
                    CasoEntrada{"0.1000000000000000055511151231257827021181583404541015625", 0.1f},
                    CasoEntrada{"340282346638528859811704183484516925440", 3.40282347e38f}));

class LeerNumeroInvalido : public testing::TestWithParam<const char*> {};

TEST_P(LeerNumeroInvalido, NoDaNingunNumero) {
    EXPECT_FALSE(LeerNumero(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    NoSonNumeros, LeerNumeroInvalido,
    testing::Values("", " ", "abc", "12a", "-", ",", "-,", "1,2,3",
                    // Only the first point becomes the comma: "1,2.3" is no number.
                    "1.2.3", "1e5", "1E5", "inf", "nan", "-inf", "+5", "1 000", "5-", "--5", "∞",
                    "0x10",
                    // Beyond float range.
                    "340282366920938463463374607431768211456",
                    "-1000000000000000000000000000000000000000"));

TEST(LeerNumeroComa, NoConvierteElPunto) {
    EXPECT_EQ(LeerNumeroComa("40"), 40.0);
    EXPECT_EQ(LeerNumeroComa("42,5"), 42.5);
    EXPECT_FALSE(LeerNumeroComa("42.5").has_value());
    EXPECT_FALSE(LeerNumeroComa("").has_value());
}

TEST(Redondear, MitadesAlPar) {
    // On the exact binary value: 17.625 and 0.375 are exact halves, 2.675 lies just below.
    EXPECT_EQ(Redondear(17.625, 2), 17.62);
    EXPECT_EQ(Redondear(0.375, 2), 0.38);
    EXPECT_EQ(Redondear(0.125, 2), 0.12);
    EXPECT_EQ(Redondear(-0.125, 2), -0.12);
    EXPECT_EQ(Redondear(2.675, 2), 2.67);
    // The float nearest 0.3355 lies just above the half.
    EXPECT_EQ(Redondear(0.3355f, 3), 0.336f);
    EXPECT_EQ(Redondear(2718.2063f, 2), 2718.21f);
    EXPECT_EQ(Redondear(16530.003, 2), 16530.0);
}

struct CasoTexto {
    std::string obtenido;
    const char* esperado;
    friend void PrintTo(const CasoTexto& c, std::ostream* os) { *os << '"' << c.esperado << '"'; }
};

class FormasDeNumero : public testing::TestWithParam<CasoTexto> {};

TEST_P(FormasDeNumero, Texto) {
    EXPECT_EQ(GetParam().obtenido, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Pantalla, FormasDeNumero,
    testing::Values(
        CasoTexto{TextoPantalla(16530.0f), "16530"}, CasoTexto{TextoPantalla(3902.7f), "3902,7"},
        CasoTexto{TextoPantalla(50.5f), "50,5"}, CasoTexto{TextoPantalla(0.336f), "0,336"},
        CasoTexto{TextoPantalla(-0.005f), "-0,005"},
        CasoTexto{TextoPantalla(Redondear(123456.79f, 2)), "123456,8"},
        CasoTexto{TextoPantalla(0.0f), "0"}, CasoTexto{TextoPantalla(-0.0f), "0"},
        CasoTexto{TextoPantalla(static_cast<float>(1e12)), "1000000000000"},
        CasoTexto{TextoPantalla(1.5e-7f), "0,00000015"},
        CasoTexto{TextoPantalla(12602.54), "12602,54"}, CasoTexto{TextoPantalla(0.1 + 0.2), "0,3"},
        CasoTexto{TextoPantalla(30.48), "30,48"},
        CasoTexto{TextoPantalla(-1234567.25), "-1234567,25"}));

INSTANTIATE_TEST_SUITE_P(Invariante, FormasDeNumero,
                         testing::Values(CasoTexto{TextoInvariante(5987.39f), " 5987.39"},
                                         CasoTexto{TextoInvariante(16530.0), " 16530"},
                                         CasoTexto{TextoInvariante(-12.5), "-12.5"},
                                         CasoTexto{TextoInvariante(0.25), " 0.25"},
                                         CasoTexto{TextoInvariante(0.0), " 0"},
                                         CasoTexto{TextoInvariante(-0.05f), "-0.05"}));

TEST(FormasDeNumero, LaPantallaSeLeeDeVuelta) {
    for (const float v : {2718.21f, -0.009f, 1e-30f, 3.4e38f, 123456.8f, 7e-45f}) {
        const auto leido = LeerNumero(TextoPantalla(v));
        ASSERT_TRUE(leido.has_value()) << TextoPantalla(v);
        EXPECT_EQ(TextoPantalla(*leido), TextoPantalla(v));
    }
}

} // namespace
} // namespace pretensado
