// The fit of the diagram to its area: the two cases of each fit, the rounding of the vertical
// offset, the seven segments and the failures.
#include "DatosPrueba.h"
#include "diagram/Diagrama.h"
#include "engine/Rectas.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

namespace pretensado {
namespace {

using prueba::DatosPorDefecto;
using prueba::DatosSencillos;
using prueba::Resultados;
using prueba::ResultadoSencillo;

// The inner size of the results form's picture area (5160 × 4440 twips less a 1-pixel border).
constexpr double Ancho = 5130;
constexpr double Alto = 4410;

Diagrama Ajustar(const DatosDiseno& d, const ResultadoDiseno& r) {
    const Esperado<Diagrama> dg = AjustarDiagrama(d, r, Ancho, Alto);
    if (!dg)
        ADD_FAILURE() << dg.error().Mensaje;
    return dg ? *dg : Diagrama{};
}

float Valor(const Esperado<float>& v) {
    return v ? *v : std::numeric_limits<float>::quiet_NaN();
}

TEST(AjusteDiagrama, PorDefectoElRangoEstaEnFuerzasPositivasYElVertice34BajoCero) {
    const DatosDiseno d = DatosPorDefecto();
    const ResultadoDiseno r = Resultados(d);
    ASSERT_GT(r.P14, 0);
    ASSERT_NEAR(Valor(Recta3(d, r.P34)), -162.25, 0.01);

    const Diagrama dg = Ajustar(d, r);
    const EscalaGrafico& e = dg.Escala;
    EXPECT_EQ(e.MargenX, 100);
    EXPECT_EQ(e.MargenY, 212); // from 212.25
    EXPECT_EQ(e.AltoGrafico, 4410.0f);

    // 100 kN of margin left of the force 0 and right of P23.
    const Segmento& ejeP = dg.Segmentos[0];
    EXPECT_NEAR(ejeP.x1, 100 * e.EscalaX, 1e-9);
    EXPECT_NEAR(dg.Segmentos[3].x2, Ancho - 100 * e.EscalaX, 1e-9);
    // 50 kN·m above the vertex 1–2 and below the vertex 3–4, give or take the half kN·m that the
    // whole-number offset shifts them by.
    const double margenArriba = dg.Segmentos[3].y1 / e.EscalaY;
    const double margenAbajo = (Alto - dg.Segmentos[4].y2) / e.EscalaY;
    EXPECT_NEAR(margenArriba, 50, 0.5);
    EXPECT_NEAR(margenAbajo, 50, 0.5);
    EXPECT_NEAR(margenArriba + margenAbajo, 100, 1e-3);

    // The P axis ends inside the area; the P·e axis and the eccentricity line run past its top.
    EXPECT_GT(ejeP.x2, ejeP.x1);
    EXPECT_LT(ejeP.x2, Ancho);
    EXPECT_EQ(ejeP.y2, ejeP.y1);
    EXPECT_EQ(dg.Segmentos[1].x2, dg.Segmentos[1].x1);
    EXPECT_LT(dg.Segmentos[1].y2, 0);
    EXPECT_LT(dg.Segmentos[6].y2, 0);

    // Each axis runs a third of its final offset beyond the region (4 · MargenY divided by 3 in
    // double precision, not as whole numbers).
    const double fuerzaFinal = ejeP.x2 / e.EscalaX - e.MargenX;
    EXPECT_NEAR(fuerzaFinal, r.P23 + e.MargenX / 3, 1e-9);
    const double momentoFinal = (e.AltoGrafico - dg.Segmentos[1].y2) / e.EscalaY - e.MargenY;
    EXPECT_NEAR(momentoFinal, Valor(Recta1(d, r.P12)) + 212.0 / 3, 1e-6);
}

TEST(AjusteDiagrama, SegmentosEnSuOrdenYColores) {
    const DatosDiseno d = DatosPorDefecto();
    const Diagrama dg = Ajustar(d, Resultados(d));
    const std::array<std::optional<Color>, 7> colores = {
        std::nullopt, std::nullopt, 0xFF0000u, 0xFF00FFu, 0x0000FFu, 0x00FF00u, 0x0080FFu};
    for (std::size_t i = 0; i < colores.size(); ++i)
        EXPECT_EQ(dg.Segmentos[i].color, colores[i]) << "segmento " << i;

    // Both axes and the eccentricity line start at the diagram's origin.
    for (std::size_t i : {1u, 6u}) {
        EXPECT_EQ(dg.Segmentos[i].x1, dg.Segmentos[0].x1) << "segmento " << i;
        EXPECT_EQ(dg.Segmentos[i].y1, dg.Segmentos[0].y1) << "segmento " << i;
    }
}

TEST(AjusteDiagrama, LosCuatroLadosCierranElCuadrilatero) {
    const DatosDiseno d = DatosPorDefecto();
    const Diagrama dg = Ajustar(d, Resultados(d));
    // Each side is computed from its own line, so neighbours meet up to float rounding.
    for (std::size_t i = 2; i < 6; ++i) {
        const Segmento& lado = dg.Segmentos[i];
        const Segmento& siguiente = dg.Segmentos[i == 5 ? 2 : i + 1];
        EXPECT_EQ(lado.x2, siguiente.x1) << "lado " << i - 1;
        EXPECT_NEAR(lado.y2, siguiente.y1, 0.01) << "lado " << i - 1;
    }
}

TEST(AjusteDiagrama, ConP14NegativoElVertice14QuedaEnElMargenIzquierdo) {
    DatosDiseno d = DatosPorDefecto();
    d.Mkfrec = 300;
    const ResultadoDiseno r = Resultados(d);
    ASSERT_NEAR(r.P14, -2201.05, 0.01);

    const Diagrama dg = Ajustar(d, r);
    EXPECT_NEAR(dg.Escala.MargenX, 2301.05, 0.01);
    EXPECT_EQ(dg.Escala.MargenY, 1823);
    EXPECT_DOUBLE_EQ(dg.Escala.EscalaX, Ancho / (r.P23 - r.P14 + 200));
    EXPECT_NEAR(dg.Segmentos[2].x1, 100 * dg.Escala.EscalaX, 1e-9); // the vertex 1–4
    EXPECT_GT(dg.Segmentos[0].x1, dg.Segmentos[2].x1);              // the force 0 to its right
    EXPECT_GT(dg.Segmentos[0].x2, Ancho);                           // P axis past the edge
}

struct CasoHorizontal {
    const char* nombre;
    double P14;
    double MargenX;
    double divisor; // of the width in EscalaX
};

class AjusteHorizontal : public testing::TestWithParam<CasoHorizontal> {};

TEST_P(AjusteHorizontal, CasoSegunElSignoDeP14) {
    const CasoHorizontal& c = GetParam();
    const DatosDiseno d = DatosPorDefecto();
    ResultadoDiseno r = Resultados(d);
    r.P14 = c.P14;
    const Diagrama dg = Ajustar(d, r);
    EXPECT_EQ(dg.Escala.MargenX, c.MargenX);
    EXPECT_DOUBLE_EQ(dg.Escala.EscalaX, Ancho / (r.P23 + c.divisor));
}

INSTANTIATE_TEST_SUITE_P(P14, AjusteHorizontal,
                         testing::Values(CasoHorizontal{"Cero", 0.0, 100, 200},
                                         CasoHorizontal{"CeroNegativo", -0.0, 100, 200},
                                         CasoHorizontal{"Positivo", 1846.97, 100, 200},
                                         CasoHorizontal{"Negativo", -1, 101, 201}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoVertical {
    const char* nombre;
    double B; // the moment at the vertex 3–4
    std::int32_t MargenY;
    double divisor; // of the height in EscalaY, with T = 1000
};

class AjusteVertical : public testing::TestWithParam<CasoVertical> {};

TEST_P(AjusteVertical, MargenYEnteroConMitadesAlPar) {
    const CasoVertical& c = GetParam();
    const DatosDiseno d = DatosSencillos(1000);
    const ResultadoDiseno r = ResultadoSencillo(0, 500, 2000, c.B);
    ASSERT_EQ(Valor(Recta3(d, r.P34)), c.B);
    ASSERT_EQ(Valor(Recta2(d, r.P12)), 1000.0f);

    const Diagrama dg = Ajustar(d, r);
    EXPECT_EQ(dg.Escala.MargenY, c.MargenY);
    EXPECT_DOUBLE_EQ(dg.Escala.EscalaY, Alto / c.divisor);
}

INSTANTIATE_TEST_SUITE_P(
    B, AjusteVertical,
    testing::Values(CasoVertical{"Cero", 0, 50, 1100}, CasoVertical{"Positivo", 300, 50, 1100},
                    CasoVertical{"MedioBajaAlPar", -0.5, 50, 1100.5},
                    CasoVertical{"MedioSubeAlPar", -1.5, 52, 1101.5},
                    CasoVertical{"PorDefecto", -162.25, 212, 1262.25},
                    CasoVertical{"Doscientos12YMedio", -162.5, 212, 1262.5},
                    CasoVertical{"Doscientos13YMedio", -163.5, 214, 1263.5},
                    CasoVertical{"CercaDelLimite", -536870848, 536870898, 536871948}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFallo {
    const char* nombre;
    float M1; // the moment T at the vertex 1–2
    double P14, P23;
    double B;
    double ancho = Ancho;
};

class AjusteFallido : public testing::TestWithParam<CasoFallo> {};

TEST_P(AjusteFallido, NoDaEscala) {
    const CasoFallo& c = GetParam();
    const DatosDiseno d = DatosSencillos(c.M1);
    const ResultadoDiseno r = ResultadoSencillo(c.P14, 0, c.P23, c.B);
    const Esperado<Diagrama> dg = AjustarDiagrama(d, r, c.ancho, Alto);
    ASSERT_FALSE(dg);
    EXPECT_FALSE(dg.error().Mensaje.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Divisores, AjusteFallido,
    testing::Values(CasoFallo{"P23MasMargenCero", 1000, 0, -200, 0},
                    CasoFallo{"FuerzasMasMargenCero", 1000, -100, -300, 0},
                    CasoFallo{"TMasMargenCero", -100, 0, 2000, 0},
                    CasoFallo{"MomentosMasMargenCero", -150, 0, 2000, -50},
                    CasoFallo{"DesplazamientoVerticalSobreElLimite", 1000, 0, 2000, -536870880},
                    CasoFallo{"DesplazamientoVerticalEnorme", 1000, 0, 2000, -1e30},
                    CasoFallo{"AnchoInfinito", 1000, 0, 2000, 0,
                              std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(AjusteDiagrama, UnaRectaQueFallaDetieneElAjuste) {
    DatosDiseno d = DatosSencillos(1000);
    d.vsup = 0; // line 3 divides by zero
    const Esperado<Diagrama> dg =
        AjustarDiagrama(d, ResultadoSencillo(0, 500, 2000, 0), Ancho, Alto);
    ASSERT_FALSE(dg);
    EXPECT_EQ(dg.error().Control, "Txtvsup");
}

} // namespace
} // namespace pretensado
