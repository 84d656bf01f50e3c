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

} // namespace
} // namespace pretensado
