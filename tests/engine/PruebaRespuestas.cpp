// The vertex 1-4 as the least force, the eccentricity band for a force and the number of strands,
// against values worked out by hand from the line formulas.
#include "engine/Respuestas.h"
#include "tests/soporte/Defectos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace pretensado {
namespace {

// A design whose every operation is exact in binary: factors 1, cinf = csup = 0,25,
// vsup = vinf = 0,5, Inerc 0,125, M1 100, fckj 30, fck 40 and fctk 2,5. Its lines are
//   Recta1 = 0,25·P + 100          Recta2 = -0,25·P + 4600
//   Recta3 = 0,25·P + Mk - 6000    Recta4 = -0,25·P + Mk - 625
// so that P1_4 = 2·(Mk - 725), P2_3 = 2·(10600 - Mk) and e1_4 = 0,25 + 100/P1_4.
DatosDiseno Exacto(float Mkfrec, float e0) {
    DatosDiseno d;
    d.M1 = 100;
    d.Mkfrec = Mkfrec;
    d.fckj = 30;
    d.fck = "40";
    d.fctk = 2.5;
    d.FactorServicio = 1;
    d.FactorVacio = 1;
    d.vsup = d.vinf = 0.5f;
    d.csup = d.cinf = 0.25f;
    d.Inerc = 0.125f;
    d.e0 = e0;
    return d;
}

struct CasoVertice {
    const char* nombre;
    DatosDiseno datos;
    double P14;
    std::optional<double> e14;
    EstadoVertice14 estado;
    double P;                   // a force for the band
    std::optional<Banda> banda; // none: empty
    friend void PrintTo(const CasoVertice& c, std::ostream* os) { *os << c.nombre; }
};

class Vertice14YBanda : public testing::TestWithParam<CasoVertice> {};

TEST_P(Vertice14YBanda, ComoALaMano) {
    const CasoVertice& caso = GetParam();
    const Esperado<Calculo> c = CalcularResultados(caso.datos);
    ASSERT_TRUE(c) << c.error().Mensaje;
    EXPECT_NEAR(c->Resultado.P14, caso.P14, 0.005);
    const Esperado<Vertice14> v = AnalizarVertice14(caso.datos, c->Resultado);
    ASSERT_TRUE(v) << v.error().Mensaje;
    EXPECT_EQ(v->Estado, caso.estado);
    ASSERT_EQ(v->e.has_value(), caso.e14.has_value());
    if (caso.e14) {
        EXPECT_NEAR(*v->e, *caso.e14, 0.0005);
    }
    const Esperado<std::optional<Banda>> b = BandaExcentricidad(caso.datos, caso.P);
    ASSERT_TRUE(b) << b.error().Mensaje;
    ASSERT_EQ(b->has_value(), caso.banda.has_value());
    if (caso.banda) {
        EXPECT_NEAR((*b)->eMin, caso.banda->eMin, 0.0005);
        EXPECT_NEAR((*b)->eMax, caso.banda->eMax, 0.0005);
        EXPECT_LE((*b)->eMin, (*b)->eMax);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, Vertice14YBanda,
    testing::Values(
        // 0,25·P + 100 = 0,5·P at P = 400: the vertex on the eccentricity line, where lines 1, 4
        // and the tendon meet, so that the band is the single point e0.
        CasoVertice{"E14IgualAE0", Exacto(925, 0.5f), 400, 0.5, EstadoVertice14::MenorFuerza, 400,
                    Banda{0.5, 0.5}},
        // P1_4 = 1000, e1_4 = 0,35 beyond e0 = 0,3. At 2000: Recta4 = 100, the tendon 600.
        CasoVertice{"MasAllaDeE0", Exacto(1225, 0.3f), 1000, 0.35, EstadoVertice14::MasAllaDeE0,
                    2000, Banda{0.05, 0.3}},
        // The same vertex under e0 = 0,5: at P1_4 lines 1 and 4 give 350, a single point.
        CasoVertice{"BandaDeUnPunto", Exacto(1225, 0.5f), 1000, 0.35, EstadoVertice14::MenorFuerza,
                    1000, Banda{0.35, 0.35}},
        // P1_4 = 10550 beyond P2_3 = 9200. At 10000: Recta4 = 2875 above Recta2 = 2100.
        CasoVertice{"RegionVacia", Exacto(6000, 0.5f), 10550, 0.25 + 100.0 / 10550,
                    EstadoVertice14::RegionVacia, 10000, std::nullopt},
        // P1_4 = -250: e1_4 = 0,25 - 0,4. No band at no force.
        CasoVertice{"NoPositiva", Exacto(600, 0.5f), -250, -0.15, EstadoVertice14::NoPositiva, 0,
                    std::nullopt},
        // P1_4 = 0: no eccentricity at the vertex.
        CasoVertice{"EnElOrigen", Exacto(725, 0.5f), 0, std::nullopt, EstadoVertice14::NoPositiva,
                    -5, std::nullopt},
        // The form's defaults: e1_4 = 0,199 + 900/(1,1·1846,97); at 2500 kN Recta4 gives 1055,78
        // and the tendon 1250.
        CasoVertice{"PorDefecto", prueba::DatosPorDefecto(), 1846.97, 0.642,
                    EstadoVertice14::MasAllaDeE0, 2500, Banda{0.422, 0.5}}),
    [](const testing::TestParamInfo<CasoVertice>& i) { return std::string(i.param.nombre); });

TEST(Vertice14, CamposDelFormulario) {
    const Esperado<Calculo> c = CalcularResultados(prueba::DatosPorDefecto());
    ASSERT_TRUE(c) << c.error().Mensaje;
    EXPECT_EQ(c->Textos.TxtP14, "1846,97");
    EXPECT_EQ(c->Textos.Txte14, "0,642");
    const Esperado<Calculo> origen = CalcularResultados(Exacto(725, 0.5f));
    ASSERT_TRUE(origen) << origen.error().Mensaje;
    EXPECT_EQ(origen->Textos.TxtP14, "0");
    EXPECT_EQ(origen->Textos.Txte14, "");
}

TEST(RangoEnE0, ComoLosCampos) {
    DatosDiseno d = prueba::DatosPorDefecto();
    const auto c = CalcularResultados(d);
    ASSERT_TRUE(c);
    const auto r = RangoEnE0(d, c->Resultado);
    ASSERT_TRUE(r && *r);
    EXPECT_NEAR((*r)->Pmin, 2222.14, 0.005);
    EXPECT_NEAR((*r)->Pmax, 2718.21, 0.005);
    d.e0 = 0.8f; // "No corta"
    const auto c8 = CalcularResultados(d);
    ASSERT_TRUE(c8);
    const auto r8 = RangoEnE0(d, c8->Resultado);
    ASSERT_TRUE(r8);
    EXPECT_FALSE(r8->has_value());
}

TEST(Cordones, LimiteYFuerzas) {
    // min(0,75·1860, 0,85·0,88·1860) = min(1395, 1391,28).
    EXPECT_DOUBLE_EQ(TensionLimite, 1391.28);
    EXPECT_DOUBLE_EQ(FuerzaCordon(TablaCordones[0]), 139.128);
    EXPECT_DOUBLE_EQ(FuerzaCordon(TablaCordones[1]), 194.7792);
    EXPECT_DOUBLE_EQ(FuerzaCordon(TablaCordones[2]), 208.692);
    EXPECT_EQ(TablaCordones[CordonPorDefecto].Nombre, "15,2 mm");
}

// A force that is a whole number of strands needs exactly that number, whatever the quotient's
// rounding; one step of a double more needs one strand more.
TEST(Cordones, CocienteEntero) {
    for (const Cordon& c : TablaCordones) {
        const double F = FuerzaCordon(c);
        for (std::int64_t k = 1; k <= 500; ++k) {
            const double P = static_cast<double>(k) * F;
            EXPECT_EQ(NumeroCordones(P, F), k) << c.Nombre << " · " << k;
            EXPECT_EQ(NumeroCordones(std::nextafter(P, 1e300), F), k + 1) << c.Nombre << " · " << k;
        }
    }
    EXPECT_EQ(NumeroCordones(0, 139.128), 0);
    EXPECT_EQ(NumeroCordones(-1, 139.128), std::nullopt);
    EXPECT_EQ(NumeroCordones(1e300, 139.128), std::nullopt);
}

struct CasoRespuestas {
    const char* nombre;
    DatosDiseno datos;
    std::size_t cordon;
    TextosRespuestas esperadas;
    friend void PrintTo(const CasoRespuestas& c, std::ostream* os) { *os << c.nombre; }
};

class Respuestas : public testing::TestWithParam<CasoRespuestas> {};

TEST_P(Respuestas, Textos) {
    const CasoRespuestas& caso = GetParam();
    const auto c = CalcularResultados(caso.datos);
    ASSERT_TRUE(c) << c.error().Mensaje;
    const auto t = CalcularRespuestas(caso.datos, c->Resultado, caso.cordon);
    ASSERT_TRUE(t) << t.error().Mensaje;
    const TextosRespuestas& e = caso.esperadas;
    EXPECT_EQ(t->Vertice, e.Vertice);
    EXPECT_EQ(t->eMinPmin, e.eMinPmin);
    EXPECT_EQ(t->eMaxPmin, e.eMaxPmin);
    EXPECT_EQ(t->eMinPmax, e.eMinPmax);
    EXPECT_EQ(t->eMaxPmax, e.eMaxPmax);
    EXPECT_EQ(t->Cordones, e.Cordones);
    EXPECT_EQ(t->TensionPmin, e.TensionPmin);
    EXPECT_EQ(t->TensionPmax, e.TensionPmax);
    EXPECT_EQ(t->PmaxLimitada, e.PmaxLimitada);
    EXPECT_EQ(t->EnVertice14, e.EnVertice14);
}

// The batch's answers: its columns as the forms', the texts it does not write left empty.
TEST_P(Respuestas, LasDelLote) {
    const CasoRespuestas& caso = GetParam();
    const auto c = CalcularResultados(caso.datos);
    ASSERT_TRUE(c) << c.error().Mensaje;
    const auto t =
        CalcularRespuestas(caso.datos, c->Resultado, caso.cordon, AlcanceRespuestas::Lote);
    ASSERT_TRUE(t) << t.error().Mensaje;
    const TextosRespuestas& e = caso.esperadas;
    EXPECT_EQ(t->Vertice, e.Vertice);
    EXPECT_EQ(t->eMinPmax, e.eMinPmax);
    EXPECT_EQ(t->eMaxPmax, e.eMaxPmax);
    EXPECT_EQ(t->Cordones, e.Cordones);
    EXPECT_EQ(t->EnVertice14, e.EnVertice14);
    for (const std::string* vacio : {&t->eMinPmin, &t->eMaxPmin, &t->TensionPmin, &t->TensionPmax})
        EXPECT_EQ(*vacio, "");
}

DatosDiseno ConE0(float e0) {
    DatosDiseno d = prueba::DatosPorDefecto();
    d.e0 = e0;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, Respuestas,
    testing::Values(
        // Pmín 2222,14 at e0 over 194,7792 kN: 11,4, so 12 strands of 15,2 mm at
        // 2222,14/(12·0,140) = 1322,70 MPa; Pmáx 2718,21 would need 1618 MPa, over the limit.
        // At Pmáx Recta4 gives 1553,28 - 0,199·2718,21 = 1012,36: e from 0,372.
        CasoRespuestas{"PorDefecto",
                       prueba::DatosPorDefecto(),
                       CordonPorDefecto,
                       {EstadoVertice14::MasAllaDeE0, "0,5", "0,5", "0,372", "0,5", "12", "1322,7",
                        "1391,28 (límite)", true, false}},
        // 2222,14/139,128 = 15,97: 16 strands of 13,0 mm at 1388,84 MPa.
        CasoRespuestas{"Cordon13",
                       prueba::DatosPorDefecto(),
                       0,
                       {EstadoVertice14::MasAllaDeE0, "0,5", "0,5", "0,372", "0,5", "16", "1388,84",
                        "1391,28 (límite)", true, false}},
        // The vertex on the tendon's reach: 400 kN over 139,128 is 2,9, so 3 strands at
        // 400/(3·0,100) = 1333,33 MPa. The tendon meets lines 1 and 4 both at 100/0,25 =
        // 300/0,75 = 400: the range at e0 is that one force, its band the single point e0.
        CasoRespuestas{"EnElVertice14",
                       Exacto(925, 0.5f),
                       0,
                       {EstadoVertice14::MenorFuerza, "0,5", "0,5", "0,5", "0,5", "3", "1333,33",
                        "1333,33", false, true}},
        // "No corta": no band, and the strands for a least force that the tendon cannot reach.
        CasoRespuestas{
            "NoCorta",
            ConE0(0.8f),
            CordonPorDefecto,
            {EstadoVertice14::MenorFuerza, "", "", "", "", "10", "1319,26", "", false, true}}),
    [](const testing::TestParamInfo<CasoRespuestas>& i) { return std::string(i.param.nombre); });

TEST(TextoBanda, DosExtremosOVacia) {
    EXPECT_EQ(TextoBanda("0,422", "0,5"), "0,422 … 0,5");
    EXPECT_EQ(TextoBanda("", ""), "—");
}

} // namespace
} // namespace pretensado
