// The cursor read-out: the force under the cursor and its moment on the eccentricity line.
#include "DatosPrueba.h"
#include "diagram/Diagrama.h"

#include <gtest/gtest.h>

namespace pretensado {
namespace {

EscalaGrafico EscalaPorDefecto() {
    const DatosDiseno d = prueba::DatosPorDefecto();
    const Esperado<Diagrama> dg = AjustarDiagrama(d, prueba::Resultados(d), 5130, 4410);
    if (!dg)
        throw std::runtime_error(dg.error().Mensaje);
    return dg->Escala;
}

struct CasoLectura {
    const char* nombre;
    double P; // the force under the cursor
    const char* textoE0;
    const char* TextoP;
    const char* TextoPxe;
};

class Lectura : public testing::TestWithParam<CasoLectura> {};

TEST_P(Lectura, FuerzaYMomento) {
    const CasoLectura& c = GetParam();
    const EscalaGrafico e = EscalaPorDefecto();
    const double x = e.EscalaX * (c.P + e.MargenX);
    const LecturaCursor l = LeerCursor(x, e, c.textoE0);
    EXPECT_EQ(l.TextoP, c.TextoP);
    EXPECT_EQ(l.TextoPxe, c.TextoPxe);
}

INSTANTIATE_TEST_SUITE_P(
    Cursor, Lectura,
    testing::Values(
        // The moment comes from the unrounded force: 617.2835, not 1234.57 · 0.5.
        CasoLectura{"MomentoDeLaFuerzaSinRedondear", 1234.567, "0.5", "P:  1234.57",
                    "P·e:  617.28"},
        CasoLectura{"FuerzaEntera", 5000, "0.5", "P:  5000", "P·e:  2500"},
        CasoLectura{"FuerzaNegativa", -12.3, "0.5", "P: -12.3", "P·e: -6.15"},
        // x = 0, the area's left edge.
        CasoLectura{"BordeIzquierdo", -100, "0.5", "P: -100", "P·e: -50"},
        CasoLectura{"ExcentricidadConComa", 5000, "0,5", "P:  5000", "P·e:  2500"},
        CasoLectura{"ExcentricidadSinCero", 5000, ".5", "P:  5000", "P·e:  2500"},
        // A text that is no number: the force is read out, the moment caption stays bare.
        CasoLectura{"ExcentricidadNoNumero", 5000, "abc", "P:  5000", "P·e:"},
        CasoLectura{"ExcentricidadVacia", 5000, "", "P:  5000", "P·e:"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LecturaCursor, MitadesAlPar) {
    EscalaGrafico e;
    e.EscalaX = 1;
    const LecturaCursor l = LeerCursor(0.125, e, "1");
    EXPECT_EQ(l.TextoP, "P:  0.12");
    EXPECT_EQ(l.TextoPxe, "P·e:  0.12");
}

TEST(LecturaCursor, AntesDelPrimerDibujoNoHayEscala) {
    const LecturaCursor l = LeerCursor(1500, EscalaGrafico{}, "0.5");
    EXPECT_EQ(l.TextoP, "P:");
    EXPECT_EQ(l.TextoPxe, "P·e:");
}

// The band of eccentricities at the force under the cursor, in the read-out's invariant form with
// its three decimals: at 2500 kN Recta4 gives 1553,28 - 0,199·2500 = 1055,78 and the tendon 1250.
struct CasoBanda {
    const char* nombre;
    double P;
    const char* TextoBanda;
};

class Banda : public testing::TestWithParam<CasoBanda> {};

TEST_P(Banda, TerceraLinea) {
    const EscalaGrafico e = EscalaPorDefecto();
    const DatosDiseno d = prueba::DatosPorDefecto();
    const double x = e.EscalaX * (GetParam().P + e.MargenX);
    EXPECT_EQ(LeerCursor(x, e, "0.5", &d).TextoBanda, GetParam().TextoBanda);
    // Without the design there is no band to read.
    EXPECT_EQ(LeerCursor(x, e, "0.5").TextoBanda, "e:");
}

INSTANTIATE_TEST_SUITE_P(
    Cursor, Banda,
    testing::Values(CasoBanda{"DentroDelRango", 2500, "e:  0.422 …  0.500"},
                    // At 4000 kN line 1 (1614,18) is below the tendon (2000): 0,2 from line 4.
                    CasoBanda{"BajoLaRecta1", 4000, "e:  0.189 …  0.404"},
                    // Below Pmín the tendon cannot come down to line 4.
                    CasoBanda{"AntesDePmin", 2000, "e: —"}, CasoBanda{"SinFuerza", 0, "e: —"},
                    CasoBanda{"FuerzaNegativa", -12.3, "e: —"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LecturaCursor, BandaAntesDelPrimerDibujo) {
    const DatosDiseno d = prueba::DatosPorDefecto();
    EXPECT_EQ(LeerCursor(1500, EscalaGrafico{}, "0.5", &d).TextoBanda, "e:");
    EXPECT_FALSE(PuntosBanda(1500, EscalaGrafico{}, d));
}

// The band's ends stand where the drawing puts those moments: at 2500 kN its top is the tendon at
// e0, the point of the eccentricity line under the marker.
TEST(LecturaCursor, ExtremosDeLaBanda) {
    const EscalaGrafico e = EscalaPorDefecto();
    const DatosDiseno d = prueba::DatosPorDefecto();
    const double x = e.EscalaX * (2500 + e.MargenX);
    const auto b = PuntosBanda(x, e, d);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x, x);
    const auto Y = [&](double M) { return e.AltoGrafico - e.EscalaY * (M + e.MargenY); };
    EXPECT_NEAR(b->yMax, Y(0.5 * 2500), 1e-6);
    EXPECT_NEAR(b->yMin, Y(1553.28 - 0.199 * 2500), 0.05 * e.EscalaY);
    EXPECT_GT(b->yMin, b->yMax); // e_mín lower on the area
    EXPECT_FALSE(PuntosBanda(e.EscalaX * (2000 + e.MargenX), e, d));
}

} // namespace
} // namespace pretensado
