// The vertices, the range at the largest eccentricity and the eight result texts.
#include "engine/Calculos.h"
#include "tests/soporte/Defectos.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
        // Parallel to lines 1 and 3 and below line 3, or above line 1, everywhere: no force is
        // admissible.
        CasoRango{"ParalelaBajoLaRecta3",
                  [](TextosDatos& t) {
                      t.Txte0 = "0.199";
                      t.TxtMkfrec = "4000";
                  },
                  {"No corta", "", "", "", nullptr, nullptr, nullptr, nullptr}},
        CasoRango{"ParalelaSobreLaRecta1",
                  [](TextosDatos& t) {
                      t.Txte0 = "0.199";
                      t.TxtM1 = "-900";
                  },
                  {"No corta", "", "", "", nullptr, nullptr, nullptr, nullptr}},
        // Under cinf line 3 bounds the force from above; above line 3 everywhere at positive
        // forces (P3e negative), no force is admissible.
        CasoRango{"SobreLaRecta3",
                  [](TextosDatos& t) {
                      t.Txte0 = "0.05";
                      t.TxtMkfrec = "4000";
                  },
                  {"No corta", "", "", "", nullptr, nullptr, nullptr, nullptr}},
        // No moment at transfer: line 1 passes through the origin below the eccentricity line.
        CasoRango{"SinMomentoEnVacio",
                  [](TextosDatos& t) { t.TxtM1 = "0"; },
                  {"No corta", "", "", "", nullptr, nullptr, nullptr, nullptr}},
        // The minimum on line 4 is negative.
        CasoRango{"MinimoNegativo",
                  [](TextosDatos& t) { t.TxtMkfrec = "300"; },
                  {"2718,21", "0", "2718,21", "100", "5987,39", "0,336", "16809,18", "-0,009"}},
        // The minimum on line 4 meets the maximum on line 1 (both at the vertex 1-4): a range of
        // no width is a range, not "No corta".
        CasoRango{"AnchoCero",
                  [](TextosDatos& t) { t.TxtMkfrec = "2062,07886"; },
                  {"2718,21", "2718,21", "0", "0", "5987,39", "0,336", nullptr, nullptr}},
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

// Every refusal of a calculation with its whole message and the field that takes the focus: the
// text of a field that is no number, and each arithmetic failure, charged to the field of its
// divisor where a field is the divisor, otherwise to the quantity and the fields it comes from.
struct CasoFallo {
    const char* nombre;
    std::function<void(TextosDatos&)> cambio;
    const char* mensaje;
    const char* control;
    friend void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }
};

class Fallos : public testing::TestWithParam<CasoFallo> {};

TEST_P(Fallos, MensajeYCampo) {
    const auto c = CalcularCon(GetParam().cambio);
    ASSERT_FALSE(c);
    EXPECT_EQ(c.error().Mensaje, GetParam().mensaje);
    EXPECT_EQ(c.error().Control, GetParam().control);
}

const std::string Diminuto = "0," + std::string(40, '0') + "1";
const std::string Enorme = "3" + std::string(38, '0');

INSTANTIATE_TEST_SUITE_P(
    Textos, Fallos,
    testing::Values(
        CasoFallo{"NoEsNumero", [](TextosDatos& t) { t.TxtM1 = "novecientos"; },
                  "El valor de «M1 (KN·m)» no es un número.", "TxtM1"},
        CasoFallo{"Vacio", [](TextosDatos& t) { t.Txte0 = ""; },
                  "El valor de «e0» no es un número.", "Txte0"},
        CasoFallo{"FueraDeRango",
                  [](TextosDatos& t) { t.TxtM1 = "340282366920938463463374607431768211456"; },
                  "El valor de «M1 (KN·m)» está fuera de rango (entre -3,4·10³⁸ y 3,4·10³⁸).",
                  "TxtM1"},
        CasoFallo{"FueraDeRangoNegativo",
                  [](TextosDatos& t) { t.TxtMkfrec = "\u2212" + std::string(39, '9'); },
                  "El valor de «Mk,frec (KN·m)» está fuera de rango (entre -3,4·10³⁸ y "
                  "3,4·10³⁸).",
                  "TxtMkfrec"},
        CasoFallo{"MasCercaDeCero",
                  [](TextosDatos& t) { t.TxtInerc = "0," + std::string(50, '0') + "1"; },
                  "El valor de «Inerc.» está fuera de rango: no es cero y está más cerca de cero "
                  "que 1,4·10⁻⁴⁵.",
                  "TxtInerc"},
        // A paste far longer than a text box holds is read whole, never cut to "0.000…0".
        CasoFallo{"TextoLargo",
                  [](TextosDatos& t) { t.Txte0 = "0." + std::string(99998, '0') + "1"; },
                  "El valor de «e0» está fuera de rango: no es cero y está más cerca de cero que "
                  "1,4·10⁻⁴⁵.",
                  "Txte0"},
        CasoFallo{"AgrupadoConBlanco", [](TextosDatos& t) { t.TxtMkfrec = "1 750,5"; },
                  "El valor de «Mk,frec (KN·m)» no es un número: lleva separación de miles. "
                  "Escríbalo sin ella, como 1750,5.",
                  "TxtMkfrec"},
        CasoFallo{"AgrupadoConPunto", [](TextosDatos& t) { t.TxtMkfrec = "1.750,5"; },
                  "El valor de «Mk,frec (KN·m)» no es un número: lleva separación de miles. "
                  "Escríbalo sin ella, como 1750,5.",
                  "TxtMkfrec"},
        CasoFallo{"AgrupadoConEspacioFino", [](TextosDatos& t) { t.TxtM1 = "-1\u202F900"; },
                  "El valor de «M1 (KN·m)» no es un número: lleva separación de miles. "
                  "Escríbalo sin ella, como -1900.",
                  "TxtM1"},
        CasoFallo{"SaltoDeLineaDentro", [](TextosDatos& t) { t.Txtvsup = "0,6\r\n0,7"; },
                  "El valor de «vsup» no es un número: tiene un salto de línea en medio.",
                  "Txtvsup"},
        CasoFallo{"FckFueraDeRango", [](TextosDatos& t) { t.Cmbfck = "1" + std::string(309, '0'); },
                  "El valor de «fck(MPa)» está fuera de rango (entre -1,8·10³⁰⁸ y 1,8·10³⁰⁸).",
                  "Cmbfck"},
        CasoFallo{"FckNegativo", [](TextosDatos& t) { t.Cmbfck = "\u221240"; },
                  "El valor de «fck(MPa)» no puede ser negativo.", "Cmbfck"}),
    [](const auto& info) { return std::string(info.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Divisores, Fallos,
    testing::Values(
        CasoFallo{"VinfCero", [](TextosDatos& t) { t.Txtvinf = "0"; },
                  "vinf es cero: no se puede calcular la tensión de la fibra inferior.", "Txtvinf"},
        CasoFallo{"VsupCero", [](TextosDatos& t) { t.Txtvsup = "0"; },
                  "vsup es cero: no se puede calcular la tensión de la fibra superior.", "Txtvsup"},
        // A sum as divisor names both fields and takes the focus to the first.
        CasoFallo{"NucleoNulo", [](TextosDatos& t) { t.Txtcsup = "-0.199"; },
                  "cinf + csup es cero: las cuatro rectas son paralelas y no se cortan.",
                  "Txtcinf"},
        // A tiny divisor makes the quotient overflow: charged to that divisor.
        CasoFallo{"VinfDiminuto", [](TextosDatos& t) { t.Txtvinf = Diminuto; },
                  "vinf está tan cerca de cero que P1_2 (el vértice 1-2) sale del rango numérico.",
                  "Txtvinf"},
        CasoFallo{"NucleoDiminuto",
                  [](TextosDatos& t) {
                      t.Txtcinf = "0," + std::string(44, '0') + "1";
                      t.Txtcsup = "0";
                  },
                  "cinf + csup está tan cerca de cero que P1_2 (el vértice 1-2) sale del rango "
                  "numérico.",
                  "Txtcinf"},
        CasoFallo{"NucleoDesbordado",
                  [](TextosDatos& t) {
                      t.Txtcinf = Enorme;
                      t.Txtcsup = Enorme;
                  },
                  "cinf + csup es demasiado grande en valor absoluto: no se puede calcular ningún "
                  "vértice.",
                  "Txtcinf"},
        CasoFallo{"VinfEnorme", [](TextosDatos& t) { t.Txtvinf = "34" + std::string(37, '0'); },
                  "vinf es demasiado grande en valor absoluto: no se puede calcular la tensión de "
                  "la fibra inferior en vacío.",
                  "Txtvinf"},
        // e0 − cinf overflows single precision: no force of zero may come of it.
        CasoFallo{"DivisorDesbordado",
                  [](TextosDatos& t) {
                      t.Txte0 = Enorme;
                      t.Txtcinf = "-" + Enorme;
                      t.Txtcsup = "31" + std::string(37, '0');
                  },
                  "e0 - cinf es demasiado grande en valor absoluto: no se puede calcular el corte "
                  "de la línea de excentricidad con la recta 1.",
                  "Txte0"},
        // With no strength on the tensioning day the vertex 1-2 lies at P = 0: the divisor is a
        // force, named with the fields it comes from; the focus goes to the first of them.
        CasoFallo{"VerticeEnCero", [](TextosDatos& t) { t.Txtfckj = "0"; },
                  "No se puede calcular e1_2: P1_2 es cero. P1_2 depende de «fck,j(MPa)», «vinf», "
                  "«csup», «cinf» e «Inerc.».",
                  "Txtfckj"},
        CasoFallo{"VerticeCasiEnCero",
                  [](TextosDatos& t) { t.Txtfckj = "0," + std::string(43, '0') + "1"; },
                  "No se puede calcular e1_2: P1_2 está tan cerca de cero que el cociente sale del "
                  "rango numérico. P1_2 depende de «fck,j(MPa)», «vinf», «csup», «cinf» e "
                  "«Inerc.».",
                  "Txtfckj"},
        // A numerator beyond range, with ordinary divisors: the quantity and its fields.
        CasoFallo{"NumeradorDesbordado", [](TextosDatos& t) { t.TxtM1 = Enorme; },
                  "No se puede calcular el corte de la línea de excentricidad con la recta 1: el "
                  "valor sale del rango numérico. Depende de «M1 (KN·m)», «cinf» y «e0».",
                  "TxtM1"},
        CasoFallo{"InerciaDesbordada",
                  [](TextosDatos& t) { t.TxtInerc = "1" + std::string(35, '0'); },
                  "No se puede calcular P1_2 (el vértice 1-2): el valor sale del rango numérico. "
                  "Depende de «fck,j(MPa)», «vinf», «csup», «cinf» e «Inerc.».",
                  "Txtfckj"},
        CasoFallo{"MinimoDesbordado", [](TextosDatos& t) { t.TxtMkfrec = Enorme; },
                  "No se puede calcular el corte de la línea de excentricidad con la recta 4: el "
                  "valor sale del rango numérico. Depende de «Mk,frec (KN·m)», «fck(MPa)», «vinf», "
                  "«csup», «Inerc.» y «e0».",
                  "TxtMkfrec"}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace pretensado
