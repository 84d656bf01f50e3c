// Number entry, rounding and the two number forms.
#include "engine/NumeroTexto.h"

#include <gtest/gtest.h>

#include <algorithm>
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
                    // A minus sign after leading blanks keeps its number negative.
                    CasoEntrada{" -0,6", -0.6f}, CasoEntrada{"\t-5", -5.0f},
                    CasoEntrada{" \u22120,6", -0.6f},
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

// What a paste from a PDF, a word processor or a web page brings around a number.
INSTANTIATE_TEST_SUITE_P(
    TextoPegado, LeerNumeroValido,
    testing::Values(CasoEntrada{"\u2212300", -300.0f}, CasoEntrada{" \u2212.5", -0.5f},
                    CasoEntrada{"\u00A0900", 900.0f}, CasoEntrada{"900\u00A0", 900.0f},
                    CasoEntrada{"\u2007\u20090,6\u202F", 0.6f}, CasoEntrada{"5\r\n", 5.0f},
                    CasoEntrada{"\r\n5", 5.0f}, CasoEntrada{"\n 5 \r", 5.0f},
                    CasoEntrada{"\u200F5", 5.0f}, CasoEntrada{"5\u200E", 5.0f},
                    CasoEntrada{"\u202A-5\u202C", -5.0f}, CasoEntrada{"\u20665\u2069", 5.0f},
                    CasoEntrada{"\uFEFF0.199", 0.199f}, CasoEntrada{"\u200B\u200C\u200D7", 7.0f},
                    CasoEntrada{"\u202B\u202D\u202E12,5", 12.5f},
                    CasoEntrada{"\u2067\u20681750", 1750.0f},
                    // Dropped, not made a blank: what shows as "50" reads as 50.
                    CasoEntrada{"5\u200B0", 50.0f}));

// Each refused text with the reason it gives, and for a grouped number how to type it.
struct CasoRechazo {
    std::string texto;
    Rechazo rechazo;
    const char* sinAgrupar = "";
    friend void PrintTo(const CasoRechazo& c, std::ostream* os) {
        *os << '"' << c.texto.substr(0, 40) << '"';
    }
};

class Rechazos : public testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazos, DicenPorQue) {
    const LecturaNumero<float> l = LeerNumeroConMotivo(GetParam().texto);
    EXPECT_FALSE(l.valor.has_value());
    EXPECT_EQ(l.rechazo, GetParam().rechazo);
    EXPECT_EQ(l.sinAgrupar, GetParam().sinAgrupar);
    EXPECT_FALSE(LeerNumero(GetParam().texto).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Motivos, Rechazos,
    testing::Values(
        CasoRechazo{"", Rechazo::NoEsNumero}, CasoRechazo{"abc", Rechazo::NoEsNumero},
        CasoRechazo{"1e5", Rechazo::NoEsNumero}, CasoRechazo{"\u2212\u2212", Rechazo::NoEsNumero},
        // A soft hyphen or a minus-or-plus is not in the table.
        CasoRechazo{"5\u00AD", Rechazo::NoEsNumero}, CasoRechazo{"\u22135", Rechazo::NoEsNumero},
        CasoRechazo{"5\r\n0", Rechazo::SaltoDeLinea}, CasoRechazo{"5\n0", Rechazo::SaltoDeLinea},
        CasoRechazo{" 5 \r 0 ", Rechazo::SaltoDeLinea},
        CasoRechazo{"1 750,5", Rechazo::Agrupado, "1750,5"},
        CasoRechazo{"1\u00A0750,5", Rechazo::Agrupado, "1750,5"},
        CasoRechazo{"1\u202F750.5", Rechazo::Agrupado, "1750,5"},
        CasoRechazo{"1.750,5", Rechazo::Agrupado, "1750,5"},
        CasoRechazo{"1,750.5", Rechazo::Agrupado, "1750,5"},
        CasoRechazo{"1.750.000", Rechazo::Agrupado, "1750000"},
        CasoRechazo{"-1 750", Rechazo::Agrupado, "-1750"},
        CasoRechazo{"12 345 678,25", Rechazo::Agrupado, "12345678,25"},
        // Not groups of three, or the same separator twice: no grouping to undo.
        CasoRechazo{"1 75", Rechazo::NoEsNumero}, CasoRechazo{"1.7500,5", Rechazo::NoEsNumero},
        CasoRechazo{"1 750 5", Rechazo::NoEsNumero}, CasoRechazo{"1,750,5", Rechazo::NoEsNumero},
        CasoRechazo{"1234 567", Rechazo::NoEsNumero},
        CasoRechazo{"340282366920938463463374607431768211456", Rechazo::FueraDeRango},
        CasoRechazo{"-" + std::string(400, '9'), Rechazo::FueraDeRango},
        CasoRechazo{"0,000000000000000000000000000000000000000000000001", Rechazo::Diminuto},
        // Read whole, not cut: a paste far longer than a text box holds.
        CasoRechazo{"0." + std::string(99998, '0') + "1", Rechazo::Diminuto},
        CasoRechazo{"0." + std::string(99998, '0') + "1x", Rechazo::NoEsNumero}));

TEST(LeerNumero, TextoLargoEnteroSinCortar) {
    // Leading zeros beyond any text box's limit change nothing.
    EXPECT_EQ(LeerNumero(std::string(100000, '0') + "1,5"), 1.5f);
    EXPECT_EQ(LeerNumero("0," + std::string(40000, '0')), 0.0f);
}

TEST(LeerNumeroComa, DiceFueraDeRangoEnDoble) {
    EXPECT_EQ(LeerNumeroComaConMotivo("1" + std::string(309, '0')).rechazo, Rechazo::FueraDeRango);
    EXPECT_EQ(LeerNumeroComaConMotivo("1" + std::string(300, '0')).valor, 1e300);
    EXPECT_EQ(LeerNumeroComaConMotivo("1.750,5").rechazo, Rechazo::Agrupado);
    EXPECT_EQ(LeerNumeroComaConMotivo("\u221240").valor, -40.0);
}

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

// The shortest text that reads back as the same float.
struct CasoCorto {
    float valor;
    const char* texto;
    friend void PrintTo(const CasoCorto& c, std::ostream* os) { *os << c.texto; }
};

class TextoMasCortoF : public testing::TestWithParam<CasoCorto> {};

TEST_P(TextoMasCortoF, SeLeeDeVueltaIgual) {
    const std::string t = TextoMasCorto(GetParam().valor);
    EXPECT_EQ(t, GetParam().texto);
    const auto leido = LeerNumero(t);
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    NumeroTexto, TextoMasCortoF,
    testing::Values(CasoCorto{0.6f, "0.6"}, CasoCorto{0.199f, "0.199"}, CasoCorto{-0.5f, "-0.5"},
                    CasoCorto{900.0f, "900"}, CasoCorto{0.0f, "0"}, CasoCorto{0.1f + 0.2f, "0.3"},
                    CasoCorto{1.0f / 3, "0.33333334"}, CasoCorto{123456789.0f, "123456792"},
                    CasoCorto{1e-7f, "0.0000001"}, CasoCorto{0.086f, "0.086"},
                    CasoCorto{2.5e-3f, "0.0025"},
                    // A double's value rounded to float keeps only what the float holds.
                    CasoCorto{static_cast<float>(0.1 + 0.2), "0.3"},
                    CasoCorto{static_cast<float>(0.0208333333333), "0.020833334"}));

TEST(TextoMasCorto, EnDobleSeLeeDeVueltaIgual) {
    // Read as a double by the comma reader, with the decimal point made a comma.
    for (const double v : {0.1, 0.0254 * 0.0254, -1234.5678, 1e-9, 6.02e23}) {
        std::string t = TextoMasCorto(v);
        std::replace(t.begin(), t.end(), '.', ',');
        const auto leido = LeerNumeroComa(t);
        ASSERT_TRUE(leido) << t;
        EXPECT_EQ(*leido, v);
    }
}

} // namespace
} // namespace pretensado
