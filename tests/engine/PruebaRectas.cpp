// The four stress-limit lines.
#include "Defectos.h"
#include "Rectas.h"

#include <gtest/gtest.h>

namespace pretensado {
namespace {

using prueba::DatosPorDefecto;

constexpr FuncionRecta Rectas[] = {Recta1, Recta2, Recta3, Recta4};

TEST(Rectas, ValoresConLosDatosPorDefecto) {
    const DatosDiseno d = DatosPorDefecto();
    const double enCero[] = {818.18, 3201.16, -1877.78, 1553.28};
    const double enMil[] = {1017.18, 3002.16, -1678.78, 1354.28};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(*Rectas[i](d, 0.0), enCero[i], 0.005) << "recta " << i + 1;
        EXPECT_NEAR(*Rectas[i](d, 1000.0), enMil[i], 0.005) << "recta " << i + 1;
    }
    // The moment terms are divided by the factors.
    EXPECT_EQ(*Recta1(d, 0.0), static_cast<float>(900.0 / 1.1f));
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
