// The vertices, the range at the largest eccentricity and the eight result texts.
#include "Calculos.h"
#include "Defectos.h"

#include <gtest/gtest.h>

#include <functional>

namespace pretensado {
namespace {

Esperado<Calculo> CalcularCon(const std::function<void(TextosDatos&)>& cambio) {
    TextosDatos textos = prueba::TextosPorDefecto();
    cambio(textos);
    const auto d = LeerDatos(textos);
    if (!d)
        return d.error();
    return CalcularResultados(*d);
}

TEST(CalcularResultados, RegistroConLosDatosPorDefecto) {
    const auto c = CalcularCon([](TextosDatos&) {});
    ASSERT_TRUE(c) << c.error().Mensaje;
    const ResultadoDiseno& r = c->Resultado;
    EXPECT_NEAR(r.P14, 1846.97, 0.005);
    EXPECT_NEAR(r.P12, 5987.39, 0.005);
    EXPECT_NEAR(r.P23, 12761.16, 0.005);
    EXPECT_NEAR(r.P34, 8620.74, 0.005);
    EXPECT_NEAR(r.P1e, 2718.21, 0.005);
    EXPECT_NEAR(r.P2e, 4579.63, 0.005);
    EXPECT_NEAR(r.P3e, -6238.46, 0.005);
    EXPECT_NEAR(r.P4e, 2222.14, 0.005);
    // Fields held in single precision hold float values.
    EXPECT_EQ(r.P1e, static_cast<float>(r.P1e));
    EXPECT_EQ(r.P2e, static_cast<float>(r.P2e));
}

// The eight texts in the order TxtPmax, TxtPmin, TxtDiferencia, TxtDifPorc, TxtP12, Txte12,
// TxtP23, Txte23; a null entry is not checked.
struct CasoRango {
    const char* nombre;
    std::function<void(TextosDatos&)> cambio;
    std::array<const char*, 8> textos;
    friend void PrintTo(const CasoRango& c, std::ostream* os) { *os << c.nombre; }
};

class Rango : public testing::TestWithParam<CasoRango> {};

TEST_P(Rango, TextosDeLosCampos) {
    const auto c = CalcularCon(GetParam().cambio);
    ASSERT_TRUE(c) << c.error().Mensaje;
    const TextosResultado& t = c->Textos;
    const std::array<const std::string*, 8> obtenidos = {
        &t.TxtPmax, &t.TxtPmin, &t.TxtDiferencia, &t.TxtDifPorc,
        &t.TxtP12,  &t.Txte12,  &t.TxtP23,        &t.Txte23};
    const char* const nombres[] = {"TxtPmax", "TxtPmin", "TxtDiferencia", "TxtDifPorc",
                                   "TxtP12",  "Txte12",  "TxtP23",        "Txte23"};
    for (std::size_t i = 0; i < 8; ++i) {
        if (GetParam().textos[i]) {
            EXPECT_EQ(*obtenidos[i], GetParam().textos[i]) << nombres[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Rango,
    testing::Values(
        CasoRango{
            "PorDefecto",
            [](TextosDatos&) {},
            {"2718,21", "2222,14", "496,07", "18,25", "5987,39", "0,336", "12761,16", "0,052"}},
        // The eccentricity line crosses line 1 left of the vertex 1-4.
        CasoRango{"NoCorta",
                  [](TextosDatos& t) { t.Txte0 = "0.8"; },
                  {"No corta", "", "", "", "5987,39", "0,336", "12761,16", "0,052"}},
        // Line 3 gives the maximum; a double-precision value.
        CasoRango{"MaximoEnLaRecta3",
                  [](TextosDatos& t) { t.Txte0 = "0.05"; },
                  {"12602,54", "6238,06", "6364,48", "50,5", "5987,39", "0,336", nullptr, nullptr}},
        // Parallel to lines 1 and 3: the maximum is on line 2.
        CasoRango{"ParalelaALasRectas1y3",
                  [](TextosDatos& t) { t.Txte0 = "0.199"; },
                  {"8043,12", "3902,7", "4140,42", "51,48", nullptr, nullptr, nullptr, nullptr}},
        // The minimum on line 4 is negative.
        CasoRango{"MinimoNegativo",
                  [](TextosDatos& t) { t.TxtMkfrec = "300"; },
                  {"2718,21", "0", "2718,21", "100", "5987,39", "0,336", "16809,18", "-0,009"}},
        CasoRango{"VerticeEntero",
                  [](TextosDatos& t) { t.TxtMkfrec = "400"; },
                  {"2718,21", "76,22", "2641,99", "97,2", nullptr, nullptr, "16530", nullptr}},
        // Parallel to lines 2 and 4 and below line 4 everywhere: no force is admissible.
        CasoRango{"ParalelaBajoLaRecta4",
                  [](TextosDatos& t) { t.Txte0 = "-0.199"; },
                  {"No corta", "", "", "", "5987,39", "0,336", "12761,16", "0,052"}},
        // Parallel to lines 2 and 4 and between them: neither bounds anything; line 3 gives the
        // maximum and there is no minimum above zero.
        CasoRango{"ParalelaEntreLasRectas2y4",
                  [](TextosDatos& t) {
                      t.Txte0 = "-0.199";
                      t.TxtMkfrec = "300";
                  },
                  {"8766,05", "0", "8766,05", "100", nullptr, nullptr, nullptr, nullptr}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CalcularResultados, NingunTextoMuestraElMarcador) {
    for (const char* e0 : {"-0.199", "0.199", "-0,19900001", "0.19900002"}) {
        for (const char* mk : {"1750", "300", "-500"}) {
            const auto c = CalcularCon([&](TextosDatos& t) {
                t.Txte0 = e0;
                t.TxtMkfrec = mk;
            });
            ASSERT_TRUE(c) << c.error().Mensaje;
            for (const std::string& texto : {c->Textos.TxtPmax, c->Textos.TxtPmin,
                                             c->Textos.TxtDiferencia, c->Textos.TxtDifPorc})
                EXPECT_EQ(texto.find("000000000"), std::string::npos) << e0 << " " << mk;
        }
    }
}

struct CasoFallo {
    const char* nombre;
    std::function<void(TextosDatos&)> cambio;
    const char* enElMensaje;
    const char* control;
    friend void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }
};

class Fallos : public testing::TestWithParam<CasoFallo> {};

TEST_P(Fallos, SonUnFalloConSuCausa) {
    const auto c = CalcularCon(GetParam().cambio);
    ASSERT_FALSE(c);
    EXPECT_NE(c.error().Mensaje.find(GetParam().enElMensaje), std::string::npos)
        << c.error().Mensaje;
    EXPECT_EQ(c.error().Control, GetParam().control);
}

INSTANTIATE_TEST_SUITE_P(
    DivisoresYRango, Fallos,
    testing::Values(
        CasoFallo{"VinfCero", [](TextosDatos& t) { t.Txtvinf = "0"; }, "vinf", "Txtvinf"},
        CasoFallo{"VsupCero", [](TextosDatos& t) { t.Txtvsup = "0"; }, "vsup", "Txtvsup"},
        CasoFallo{"NucleoNulo", [](TextosDatos& t) { t.Txtcsup = "-0.199"; }, "cinf + csup",
                  "Txtcinf"},
        // With no strength on the tensioning day the vertex 1-2 lies at P = 0.
        CasoFallo{"VerticeEnCero", [](TextosDatos& t) { t.Txtfckj = "0"; }, "e1_2", ""},
        CasoFallo{"SinExponentes", [](TextosDatos& t) { t.TxtInerc = "1e30"; }, "Inerc.",
                  "TxtInerc"},
        CasoFallo{"DesbordaElFloat",
                  [](TextosDatos& t) { t.TxtInerc = "100000000000000000000000000000000000"; },
                  "rango", ""},
        // e0 − cinf overflows single precision: no force of zero may come of it.
        CasoFallo{"DivisorDesbordado",
                  [](TextosDatos& t) {
                      t.Txte0 = "300000000000000000000000000000000000000";
                      t.Txtcinf = "-300000000000000000000000000000000000000";
                      t.Txtcsup = "310000000000000000000000000000000000000";
                  },
                  "rango", ""},
        CasoFallo{"NucleoDesbordado",
                  [](TextosDatos& t) {
                      t.Txtcinf = "300000000000000000000000000000000000000";
                      t.Txtcsup = "300000000000000000000000000000000000000";
                  },
                  "cinf + csup", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace pretensado
