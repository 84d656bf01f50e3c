// A described section worked out as the form works it out, and each refusal naming its part.
#include "engine/DescripcionSeccion.h"

#include <gtest/gtest.h>

namespace pretensado {
namespace {

struct CasoMalo {
    const char* nombre;
    DescripcionSeccion seccion;
    const char* parte; // the failure's Control
    friend void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }
};

const CasoMalo CasosMalos[] = {
    {"medida_negativa", {TipoSeccion::Rectangular, {-0.6, 1.2}, {}, {}, std::nullopt}, "b"},
    {"alma_mas_ancha", {TipoSeccion::T, {0.3, 0.2, 0.5, 1}, {}, {}, std::nullopt}, "bw"},
    {"poligono_cruzado",
     {TipoSeccion::Poligono, {}, {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, {}, std::nullopt},
     "Vertices"},
    {"viga_desconocida", {TipoSeccion::Catalogo, {}, {}, "Inventada", std::nullopt}, "Viga"},
    {"recubrimiento_fuera", {TipoSeccion::Rectangular, {0.6, 1.2}, {}, {}, 1.2}, "Recubrimiento"},
    {"recubrimiento_negativo",
     {TipoSeccion::Rectangular, {0.6, 1.2}, {}, {}, -0.1},
     "Recubrimiento"},
};

class DescripcionMala : public testing::TestWithParam<CasoMalo> {};

TEST_P(DescripcionMala, NombraLaParte) {
    const Esperado<SeccionCalculada> s = CalcularDescripcion(GetParam().seccion);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().Control, GetParam().parte) << s.error().Mensaje;
    EXPECT_TRUE(TextosDeDescripcion(GetParam().seccion).empty());
}

INSTANTIATE_TEST_SUITE_P(Tabla, DescripcionMala, testing::ValuesIn(CasosMalos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The same rings, properties and texts as building and working out the section step by step.
TEST(DescripcionSeccion, ComoPasoAPaso) {
    const DescripcionSeccion t{TipoSeccion::T, {1.2, 0.2, 0.3, 1}, {}, {}, 0.1};
    const Esperado<SeccionCalculada> s = CalcularDescripcion(t);
    ASSERT_TRUE(s);
    const Esperado<Contorno> anillos = ConstruirSeccion(TipoSeccion::T, t.Medidas);
    ASSERT_TRUE(anillos);
    EXPECT_EQ(s->Anillos, *anillos);
    const Esperado<PropiedadesSeccion> p = CalcularSeccion(*anillos);
    ASSERT_TRUE(p);
    EXPECT_EQ(s->Propiedades.I, p->I);
    ASSERT_TRUE(s->e0);
    EXPECT_EQ(*s->e0, *ExcentricidadMaxima(*p, 0.1));
    const std::vector<TextoGeometria> textos = TextosDeDescripcion(t);
    ASSERT_EQ(textos.size(), 6u);
    EXPECT_EQ(textos.back().Campo, Entrada::Txte0);
    EXPECT_EQ(textos.back().Texto, "0.55");
    // Without a cover e0 is not set; the girder and the kind give the name.
    DescripcionSeccion sinCubierta = t;
    sinCubierta.Recubrimiento.reset();
    EXPECT_EQ(TextosDeDescripcion(sinCubierta).size(), 5u);
    EXPECT_EQ(NombreDescripcion(t), "T");
    EXPECT_EQ(NombreDescripcion({TipoSeccion::Catalogo, {}, {}, "AASHTO Tipo IV", {}}),
              "AASHTO Tipo IV");
}

} // namespace
} // namespace pretensado
