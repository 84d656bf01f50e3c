// The four stress-limit lines.
#include "engine/Rectas.h"
#include "tests/soporte/Defectos.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace pretensado {
namespace {

using prueba::DatosPorDefecto;

constexpr FuncionRecta Rectas[] = {Recta1, Recta2, Recta3, Recta4};

// P·e of lines 1 to 4 at P = 0 and at P = 1000 kN, for a section read from the data form's texts.
struct CasoSeccion {
    const char* nombre;
    std::function<void(TextosDatos&)> cambio;
    std::array<double, 4> enCero, enMil;
    friend void PrintTo(const CasoSeccion& c, std::ostream* os) { *os << c.nombre; }
};

class Seccion : public testing::TestWithParam<CasoSeccion> {};

TEST_P(Seccion, ValoresDeLasCuatroRectas) {
    TextosDatos textos = prueba::TextosPorDefecto();
    GetParam().cambio(textos);
    const auto d = LeerDatos(textos);
    ASSERT_TRUE(d) << d.error().Mensaje;
    for (int i = 0; i < 4; ++i) {
        const auto enCero = Rectas[i](*d, 0.0);
        const auto enMil = Rectas[i](*d, 1000.0);
        ASSERT_TRUE(enCero && enMil) << "recta " << i + 1;
        EXPECT_NEAR(*enCero, GetParam().enCero[i], 0.005) << "recta " << i + 1;
        EXPECT_NEAR(*enMil, GetParam().enMil[i], 0.005) << "recta " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Secciones, Seccion,
    testing::Values(CasoSeccion{"PorDefecto",
                                [](TextosDatos&) {},
                                {818.18, 3201.16, -1877.78, 1553.28},
                                {1017.18, 3002.16, -1678.78, 1354.28}},
                    // Centroid nearer the top: each fibre distance and core distance enters its own
                    // lines (line 3 divides by vsup, lines 2 and 4 by vinf; slopes cinf and -csup).
                    CasoSeccion{"Asimetrica",
                                [](TextosDatos& t) {
                                    t.Txtvsup = "0.4";
                                    t.Txtvinf = "0.8";
                                    t.Txtcsup = "0.179";
                                    t.Txtcinf = "0.358";
                                },
                                {818.18, 2605.42, -3788.89, 1651.07},
                                {1176.18, 2426.42, -3430.89, 1472.07}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The moment terms are divided by the factors.
TEST(Rectas, ElMomentoSeDivideEntreElFactor) {
    EXPECT_EQ(*Recta1(DatosPorDefecto(), 0.0), static_cast<float>(900.0 / 1.1f));
}

TEST(Rectas, LasRectas1Y2SeCortanEnElVertice12) {
    const DatosDiseno d = DatosPorDefecto();
    const double P12 = 5987.39;
    EXPECT_NEAR(*Recta1(d, P12), 2009.67, 0.01);
    EXPECT_NEAR(*Recta2(d, P12), 2009.67, 0.01);
}

TEST(Rectas, LasParalelasDifierenLoMismoEnTodaP) {
    const DatosDiseno d = DatosPorDefecto();
    const double d13 = *Recta1(d, 0.0) - *Recta3(d, 0.0);
    const double d24 = *Recta2(d, 0.0) - *Recta4(d, 0.0);
    for (const double P : {-2000.0, 1500.0, 12000.0}) {
        EXPECT_NEAR(*Recta1(d, P) - *Recta3(d, P), d13, 0.001);
        EXPECT_NEAR(*Recta2(d, P) - *Recta4(d, P), d24, 0.001);
    }
}

TEST(Rectas, SinMomentoLaRecta1PasaPorElOrigen) {
    DatosDiseno d = DatosPorDefecto();
    d.M1 = 0;
    EXPECT_EQ(*Recta1(d, 0.0), 0.0f);
}

TEST(Rectas, DistanciaNulaEsUnFallo) {
    DatosDiseno d = DatosPorDefecto();
    d.vinf = 0;
    EXPECT_TRUE(Recta1(d, 10.0));
    for (FuncionRecta recta : {Recta2, Recta4}) {
        const auto v = recta(d, 10.0);
        ASSERT_FALSE(v);
        EXPECT_EQ(v.error().Control, "Txtvinf");
    }
    d = DatosPorDefecto();
    d.vsup = 0;
    EXPECT_FALSE(Recta3(d, 10.0));
}

TEST(Rectas, FueraDelRangoEsUnFallo) {
    DatosDiseno d = DatosPorDefecto();
    d.cinf = 3e38f;
    EXPECT_FALSE(Recta1(d, 10.0));
    EXPECT_FALSE(Recta3(d, 10.0));
    EXPECT_TRUE(Recta2(d, 10.0));
}

} // namespace
} // namespace pretensado
