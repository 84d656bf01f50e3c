// The section from its geometry: closed forms, orientation and start, refusals, kinds, texts, the
// section as one text and the standard girders against their published properties.
#include "engine/Seccion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace pretensado {
// The text of data/vigas.txt built into the program.
extern const char TextoVigasIncorporadas[];

namespace {

// Within a relative tolerance of the known value.
void Cerca(double obtenido, double esperado, const char* que, double tolerancia = 1e-12) {
    // The margin never falls below the tolerance itself. With 1e-12, an expected 0.0576 is allowed
    // 1e-12 and an expected 500000.6 some 5e-7, so values under 1 are compared absolutely and a
    // small expected value does not demand an impossible precision.
    EXPECT_NEAR(obtenido, esperado, tolerancia * std::max(1.0, std::fabs(esperado))) << que;
}

struct CasoSeccion {
    const char* nombre;
    Contorno contorno;
    double A, yg, I;
    // Left out of most cases, which then take the strict default; a case whose coordinates lose
    // digits before any sum gives its own.
    double tolerancia = 1e-12;
    // GoogleTest finds this by argument lookup and prints the case's name on a failure instead of
    // the bytes of the struct.
    friend void PrintTo(const CasoSeccion& c, std::ostream* os) { *os << c.nombre; }
};

// One ring, counterclockwise from the lower left corner while b and h are positive. Rect(...)[0]
// is the bare ring, which the cases below use to assemble contours with holes.
Contorno Rect(double x0, double y0, double b, double h) {
    return {{{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h}, {x0, y0 + h}}};
}

// The known properties, from the sums of rectangles by the parallel axes.
struct Pieza {
    // Width, height and level of the piece's own centroid, on the same y axis as the contour. A
    // negative b takes the piece away, both from the area and from the inertia.
    double b, h, yc;
};
// Reference values by a route that does not touch the vertices. For the T: A = 0.24 + 0.24 = 0.48,
// Sy = 0.24·0.9 + 0.24·0.4 = 0.312, so yg = 0.65; then I = 0.0008 + 0.015 + 0.0128 + 0.015 =
// 0.0436. The pieces must match the contour by hand, since nothing here compares them.
CasoSeccion DePiezas(const char* nombre, Contorno c, std::initializer_list<Pieza> piezas) {
    double A = 0, Sy = 0;
    for (const Pieza& p : piezas) {
        A += p.b * p.h;
        Sy += p.b * p.h * p.yc;
    }
    // The centroid needs the complete sums, so the inertia about it takes a second pass over the
    // pieces. The total area must not be zero.
    const double yg = Sy / A;
    double I = 0;
    for (const Pieza& p : piezas)
        I += p.b * p.h * p.h * p.h / 12 + p.b * p.h * (p.yc - yg) * (p.yc - yg);
    // The contour is moved into the case and the tolerance keeps its default.
    return {nombre, std::move(c), A, yg, I};
}

class FormasCerradas : public testing::TestWithParam<CasoSeccion> {};

TEST_P(FormasCerradas, DanSusPropiedades) {
    const CasoSeccion& c = GetParam();
    const auto p = CalcularSeccion(c.contorno);
    // An assertion and not an expectation: the lines below read through p, which holds a section
    // only on success.
    ASSERT_TRUE(p) << p.error().Mensaje;
    const double t = c.tolerancia;
    Cerca(p->A, c.A, "A", t);
    Cerca(p->yg, c.yg, "yg", t);
    Cerca(p->I, c.I, "I", t);
    // The case gives no top or bottom level, so the extreme fibres come from the result's own ymax
    // and ymin, measured from the reference centroid.
    Cerca(p->vsup, p->ymax - c.yg, "vsup", t);
    Cerca(p->vinf, c.yg - p->ymin, "vinf", t);
    // The cores cross over: cinf goes with the top fibre and csup with the bottom one. For the T,
    // vsup = 0.35 and vinf = 0.65 give cinf = 0.0436/(0.48·0.35) = 0.2595 and csup =
    // 0.0436/(0.48·0.65) = 0.1397; a swap would show here but not in a symmetric rectangle.
    Cerca(p->cinf, c.I / (c.A * p->vsup), "cinf", t);
    Cerca(p->csup, c.I / (c.A * p->vinf), "csup", t);
}

// A T 1,2 × 0,2 over a web 0,3 × 0,8; an I of three rectangles; a box 2 × 1,5 with walls 0,2 and
// slabs 0,25 and 0,2.
const Contorno T = *ConstruirSeccion(TipoSeccion::T, std::vector{1.2, 0.2, 0.3, 1.0});
// The third and fifth dimensions are zero, which leaves three plain rectangles: 0.8 × 0.15 on top,
// a web of 0.2 × 1.05 (1.4 - 0.15 - 0.2) and 0.6 × 0.2 below. DePiezas can then describe the
// section exactly.
const Contorno I3 =
    *ConstruirSeccion(TipoSeccion::DobleT, std::vector{0.8, 0.15, 0.0, 0.2, 0.0, 0.6, 0.2, 1.4});
const Contorno Cajon = *ConstruirSeccion(TipoSeccion::Cajon, std::vector{2.0, 1.5, 0.2, 0.25, 0.2});

INSTANTIATE_TEST_SUITE_P(
    Secciones, FormasCerradas,
    testing::Values(
        CasoSeccion{"rectangulo", Rect(0, 0, 0.4, 1.2), 0.48, 0.6, 0.4 * 1.2 * 1.2 * 1.2 / 12},
        // Far from the origin no more is lost than the vertices' own rounding (some 1e-10 here;
        // sums from the origin would lose some 1e-4 of I): they start at the first vertex.
        CasoSeccion{"rectangulo_lejos", Rect(1e6, 5e5, 0.4, 1.2), 0.48, 5e5 + 0.6,
                    0.4 * 1.2 * 1.2 * 1.2 / 12, 1e-9},
        DePiezas("T", T, {{1.2, 0.2, 0.9}, {0.3, 0.8, 0.4}}),
        DePiezas("T_invertida",
                 *ConstruirSeccion(TipoSeccion::TInvertida, std::vector{1.2, 0.2, 0.3, 1.0}),
                 {{1.2, 0.2, 0.1}, {0.3, 0.8, 0.6}}),
        DePiezas("I", I3, {{0.8, 0.15, 1.325}, {0.2, 1.05, 0.725}, {0.6, 0.2, 0.1}}),
        // The box as the outer rectangle less the inner: a negative piece.
        DePiezas("cajon", Cajon, {{2.0, 1.5, 0.75}, {-1.6, 1.05, 0.2 + 0.525}})));

// For any rectangle I/(A·v) = (b·h³/12)/(b·h·h/2) = h/6, here 0.9/6 = 0.15 on both sides whatever
// the width.
TEST(Seccion, ElRectanguloTieneSusNucleosEnElSexto) {
    const auto p = CalcularSeccion(Rect(0, 0, 0.3, 0.9));
    ASSERT_TRUE(p);
    Cerca(p->csup, 0.15, "csup");
    Cerca(p->cinf, 0.15, "cinf");
    Cerca(p->vsup, 0.45, "vsup");
}

// The same polygon in both orientations and from every start vertex, and the box with its hole
// typed the other way round or first.
TEST(Seccion, NiElSentidoNiElPrimerVerticeCambianNada) {
    // The T serves as reference because its centroid is off mid-height: a mistake in yg would not
    // be hidden by symmetry.
    const auto referencia = CalcularSeccion(T);
    ASSERT_TRUE(referencia);
    for (const bool invertido : {false, true})
        for (std::size_t inicio = 0; inicio < T[0].size(); ++inicio) {
            // A fresh copy on each turn, since reversing and rotating work in place and must not
            // add up from one turn to the next.
            Anillo r = T[0];
            if (invertido)
                std::reverse(r.begin(), r.end());
            // Rotating after the optional reversal brings each vertex to the front once in either
            // direction. The cast is there because iterator offsets are signed.
            std::rotate(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(inicio), r.end());
            const auto p = CalcularSeccion({r});
            ASSERT_TRUE(p) << inicio;
            Cerca(p->A, referencia->A, "A");
            Cerca(p->yg, referencia->yg, "yg");
            Cerca(p->I, referencia->I, "I");
        }
    const auto caja = CalcularSeccion(Cajon);
    Anillo hueco = Cajon[1];
    std::reverse(hueco.begin(), hueco.end());
    // Both changes at once: the hole reversed and listed before the outer ring. The area must
    // still be 3.0 - 1.6·1.05 = 1.32, so which ring is the hole has to follow from the geometry;
    // adding the two would give 4.68.
    const auto otra = CalcularSeccion({hueco, Cajon[0]});
    ASSERT_TRUE(caja && otra);
    Cerca(otra->A, caja->A, "A");
    Cerca(otra->I, caja->I, "I");
}

// Many programs export a closed ring with its start repeated. Here five points mean four vertices,
// and the closing side of no length must be neither refused nor counted.
TEST(Seccion, ElPrimerVerticeRepetidoAlFinalCuentaUnaVez) {
    Anillo r = Rect(0, 0, 1, 2)[0];
    r.push_back(r.front());
    const auto p = CalcularSeccion({r});
    ASSERT_TRUE(p);
    Cerca(p->A, 2, "A");
}

struct CasoSeccionRechazada {
    const char* nombre;
    Contorno contorno;
    const char* mensaje; // a part of the message
    friend void PrintTo(const CasoSeccionRechazada& c, std::ostream* os) { *os << c.nombre; }
};

class SeccionesRechazadas : public testing::TestWithParam<CasoSeccionRechazada> {};

// Only a fragment of the message is searched for, so its wording can change around it. The
// fragment still tells one reason from another, which a bare refusal would not.
TEST_P(SeccionesRechazadas, DicenPorQue) {
    const auto p = CalcularSeccion(GetParam().contorno);
    ASSERT_FALSE(p);
    EXPECT_NE(p.error().Mensaje.find(GetParam().mensaje), std::string::npos) << p.error().Mensaje;
}

// The loop and the points in a line both have a signed area of zero, yet expect different reasons:
// the loop's sides cross at (0.5, 0.5) and that must be reported instead of the null area.
// "tres_con_repetido" has four points but two distinct ones. In "toca_un_vertice" the vertex (1,
// 0) lies on the first side, so touching counts as cutting. "hueco_que_toca" shares the edge x = 0
// with the outer ring, and the last hole of "huecos_solapados" lies wholly inside the one before
// it.
INSTANTIATE_TEST_SUITE_P(
    Secciones, SeccionesRechazadas,
    testing::Values(
        CasoSeccionRechazada{"sin_vertices", {}, "ningún vértice"},
        CasoSeccionRechazada{"dos_vertices", {{{0, 0}, {1, 0}}}, "menos de tres"},
        CasoSeccionRechazada{
            "tres_con_repetido", {{{0, 0}, {1, 0}, {1, 0}, {0, 0}}}, "menos de tres"},
        CasoSeccionRechazada{"en_linea", {{{0, 0}, {1, 0}, {2, 0}}}, "área nula"},
        CasoSeccionRechazada{"lazo", {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, "se corta"},
        CasoSeccionRechazada{"vuelta_atras", {{{0, 0}, {2, 0}, {1, 0}, {1, 1}}}, "se corta"},
        CasoSeccionRechazada{
            "toca_un_vertice", {{{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}}, "se corta"},
        CasoSeccionRechazada{
            "hueco_fuera", {Rect(0, 0, 1, 1)[0], Rect(2, 2, 0.5, 0.5)[0]}, "fuera"},
        CasoSeccionRechazada{
            "hueco_que_corta", {Rect(0, 0, 1, 1)[0], Rect(0.5, 0.5, 1, 0.2)[0]}, "corta"},
        CasoSeccionRechazada{
            "hueco_que_toca", {Rect(0, 0, 1, 1)[0], Rect(0, 0.2, 0.5, 0.2)[0]}, "toca"},
        CasoSeccionRechazada{
            "huecos_solapados",
            {Rect(0, 0, 4, 4)[0], Rect(1, 1, 1, 1)[0], Rect(1.2, 1.2, 0.5, 0.5)[0]},
            "otro hueco"},
        CasoSeccionRechazada{"no_es_numero", {{{0, 0}, {NAN, 0}, {0, 1}}}, "no es un número"}));

// The rectangle starts at x = 2, so 2 + 1/2 = 2.5 tells a coordinate from a distance to the left
// edge.
TEST(Seccion, ElCentroideEnXEstaEnElEje) {
    const auto p = CalcularSeccion(Rect(2, 0, 1, 3));
    ASSERT_TRUE(p);
    Cerca(p->xg, 2.5, "xg");
}

// The texts use a decimal point and no digits beyond what a float needs: a double a few units off
// 0.6 must still be written "0.6". The inertia is 0.6·1.2³/12 = 0.0864.
TEST(Seccion, LosTextosSonLosMasCortosDelFloat) {
    const auto p = CalcularSeccion(Rect(0, 0, 0.6, 1.2));
    ASSERT_TRUE(p);
    const auto textos = TextosGeometria(*p, 0.5);
    // Guards the loop below, which indexes the expected list by the same i.
    ASSERT_EQ(textos.size(), 6u);
    // The order is part of what is checked: entries are compared position by position, with the
    // eccentricity last.
    const std::pair<Entrada, const char*> esperados[] = {
        {Entrada::Txtvsup, "0.6"}, {Entrada::Txtvinf, "0.6"},     {Entrada::Txtcsup, "0.2"},
        {Entrada::Txtcinf, "0.2"}, {Entrada::TxtInerc, "0.0864"}, {Entrada::Txte0, "0.5"}};
    for (std::size_t i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(textos[i].Campo, esperados[i].first);
        EXPECT_EQ(textos[i].Texto, esperados[i].second);
    }
    // Without an eccentricity its entry is left out altogether, not written empty.
    EXPECT_EQ(TextosGeometria(*p, std::nullopt).size(), 5u);
}

TEST(Excentricidad, EsVinfMenosElRecubrimiento) {
    const auto p = CalcularSeccion(Rect(0, 0, 0.4, 1.2));
    ASSERT_TRUE(p);
    // Half of 1.2 less the cover: 0.6 - 0.1 = 0.5.
    EXPECT_DOUBLE_EQ(*ExcentricidadMaxima(*p, 0.1), 0.5);
    EXPECT_FALSE(ExcentricidadMaxima(*p, -0.01));
    // A cover equal to the whole height is already refused, as is a negative one.
    EXPECT_FALSE(ExcentricidadMaxima(*p, 1.2));
    // The error names the input at fault by its symbol, as the rejected dimensions below do.
    EXPECT_EQ(ExcentricidadMaxima(*p, 1.5).error().Control, "r");
}

struct CasoMedidas {
    const char* nombre;
    TipoSeccion tipo;
    std::vector<double> medidas;
    const char* control; // the dimension at fault
    friend void PrintTo(const CasoMedidas& c, std::ostream* os) { *os << c.nombre; }
};

class MedidasRechazadas : public testing::TestWithParam<CasoMedidas> {};

// The control must match exactly, unlike the messages, which are only printed to help with a
// failure.
TEST_P(MedidasRechazadas, NombranLaMedida) {
    const auto c = ConstruirSeccion(GetParam().tipo, GetParam().medidas);
    ASSERT_FALSE(c);
    EXPECT_EQ(c.error().Control, GetParam().control) << c.error().Mensaje;
}

// Several cases sit right on a limit, where equality is refused too: a flange as thick as the
// height, walls with 2·0.5 = 1 and slabs with 0.5 + 0.5 = 1 leave no web or no hollow. In
// "alas_mas_que_el_canto" the flanges and haunches add up to 0.5 + 0.1 + 0.1 + 0.5 = 1.2 over a
// height of 1. Each case breaks one rule, so that the control named does not depend on the order
// of the checks.
INSTANTIATE_TEST_SUITE_P(
    Tipos, MedidasRechazadas,
    testing::Values(
        CasoMedidas{"ancho_cero", TipoSeccion::Rectangular, {0, 1}, "b"},
        CasoMedidas{"canto_negativo", TipoSeccion::Rectangular, {1, -1}, "h"},
        CasoMedidas{"alma_mas_ancha", TipoSeccion::T, {0.5, 0.2, 0.6, 1}, "bw"},
        CasoMedidas{"ala_tan_gruesa_como_el_canto", TipoSeccion::TInvertida, {1, 1, 0.3, 1}, "hf"},
        CasoMedidas{
            "alas_mas_que_el_canto", TipoSeccion::DobleT, {1, 0.5, 0.1, 0.2, 0.1, 1, 0.5, 1}, "h"},
        CasoMedidas{
            "cartabon_negativo", TipoSeccion::DobleT, {1, 0.2, -0.1, 0.2, 0.1, 1, 0.2, 1}, "ts"},
        CasoMedidas{"almas_que_cierran", TipoSeccion::Cajon, {1, 1, 0.5, 0.2, 0.2}, "e"},
        CasoMedidas{"losas_que_cierran", TipoSeccion::Cajon, {1, 1, 0.2, 0.5, 0.5}, "ls"}));

// Case, accents and extra blanks do not count, and a synonym such as "Rectángulo" leads to the
// same kind as its key.
TEST(Tipos, SeLeenPorSuNombre) {
    EXPECT_EQ(*LeerTipoSeccion("rectangular"), TipoSeccion::Rectangular);
    EXPECT_EQ(*LeerTipoSeccion("  Cajon "), TipoSeccion::Cajon);
    EXPECT_EQ(*LeerTipoSeccion("CAJÓN"), TipoSeccion::Cajon);
    EXPECT_EQ(*LeerTipoSeccion("t  invertida"), TipoSeccion::TInvertida);
    EXPECT_EQ(*LeerTipoSeccion("Doble T (I)"), TipoSeccion::DobleT);
    EXPECT_EQ(*LeerTipoSeccion("poligono"), TipoSeccion::Poligono);
    EXPECT_EQ(*LeerTipoSeccion("Rectángulo"), TipoSeccion::Rectangular);
    const auto mal = LeerTipoSeccion("circular");
    ASSERT_FALSE(mal);
    // The refusal has to offer the accepted kinds, so one of them is looked for in quotes.
    EXPECT_NE(mal.error().Mensaje.find("«rectangular»"), std::string::npos);
    // Every kind by its own key and name.
    for (const DefinicionTipo& d : TiposSeccion()) {
        // Running over the table covers a kind added to it without a new line here, and catches a
        // key or name that would be read as another kind.
        EXPECT_EQ(*LeerTipoSeccion(d.Clave), d.Tipo);
        EXPECT_EQ(*LeerTipoSeccion(d.Nombre), d.Tipo);
    }
}

// A comma is a decimal sign here and never separates coordinates: "2,0 0" is the point (2, 0). The
// bar starts a hole, and the closing ";" adds no empty vertex.
TEST(Poligono, SeLeeConPuntoOComaYHuecos) {
    const auto c = LeerPoligono("0 0; 2,0 0; 2 1.5;0 1.5 | 0.5 0,5; 1,5 0.5; 1.5 1; 0.5 1;");
    ASSERT_TRUE(c) << c.error().Mensaje;
    ASSERT_EQ(c->size(), 2u);
    EXPECT_EQ((*c)[0][2], (Punto{2, 1.5}));
    EXPECT_EQ((*c)[1][0], (Punto{0.5, 0.5}));
    // One vertex a line, as a table pasted.
    const auto lineas = LeerPoligono("0\t0\n1 0\r\n1 1\n");
    // Tabs separate the two coordinates, both kinds of line ending separate vertices, and the last
    // one adds none.
    ASSERT_TRUE(lineas);
    EXPECT_EQ((*lineas)[0].size(), 3u);
    // "/" between vertices, as one cell of a spreadsheet holds them, mixed with ";" too.
    const auto barras = LeerPoligono("0 0 / 0,6 0 / 0,6 1,2; 0 1,2/");
    ASSERT_TRUE(barras) << barras.error().Mensaje;
    EXPECT_EQ(*barras, (Contorno{{{0, 0}, {0.6, 0}, {0.6, 1.2}, {0, 1.2}}}));
    // The text written reads back as the same rings.
    const auto releido = LeerPoligono(TextoPoligono(Cajon));
    ASSERT_TRUE(releido);
    // Compared exactly, not within a tolerance: the text must keep enough digits to give back the
    // same doubles, with rings and vertices in the same order.
    EXPECT_EQ(*releido, Cajon);
}

// Exponents are refused although "1e3" would be a number elsewhere, and one or three numbers in a
// vertex are refused instead of being regrouped with their neighbours.
TEST(Poligono, RechazaLoQueNoSonNumeros) {
    const struct {
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"0 0; 1 x; 1 1", "«x» no es un número"},    {"0 0; 1; 1 1", "no son dos números"},
        {"0 0; 1 0 2; 1 1", "no son dos números"},   {"0 0; 1e3 0; 1 1", "no es un número"},
        {"0 0 / 1 0 1 / 1 1", "no son dos números"}, {"", "ningún vértice"}};
    for (const auto& c : casos) {
        const auto p = LeerPoligono(c.texto);
        ASSERT_FALSE(p) << c.texto;
        EXPECT_NE(p.error().Mensaje.find(c.mensaje), std::string::npos) << p.error().Mensaje;
    }
}

// A bad line refuses the whole catalogue. Comments and blank lines count towards the number
// reported, hence "Línea 3" for the first girder. A name may appear once even with another shape,
// and the geometry is checked at reading, so a crossed ring does not get through.
TEST(Catalogo, RechazaLineasMalas) {
    const struct {
        const char* texto;
        const char* mensaje;
    } casos[] = {{"Viga | in", "Línea 1"},
                 {"# nada\n\nViga | pies | 0 0; 1 0; 1 1", "Línea 3"},
                 {"A | m | 0 0; 1 0; 1 1\nA | m | 0 0; 2 0; 2 2", "ya está"},
                 {"A | m | 0 0; 1 1; 1 0; 0 1", "se corta"},
                 {" | m | 0 0; 1 0; 1 1", "nombre"}};
    for (const auto& c : casos) {
        const auto p = LeerCatalogo(c.texto);
        ASSERT_FALSE(p) << c.texto;
        EXPECT_NE(p.error().Mensaje.find(c.mensaje), std::string::npos) << p.error().Mensaje;
    }
    const auto hueco = LeerCatalogo("Caja | cm | 0 0; 100 0; 100 100; 0 100 | 10 10; 90 10; "
                                    "90 90; 10 90 # comentario");
    ASSERT_TRUE(hueco) << hueco.error().Mensaje;
    // The second bar starts a hole, and the comment after "#" must not become part of its last
    // vertex.
    EXPECT_EQ((*hueco)[0].Anillos.size(), 2u);
    // Coordinates are converted to metres at reading: 100 cm gives 1.
    EXPECT_EQ((*hueco)[0].Anillos[0][1], (Punto{1, 0}));
}

// A section as one text: a polygon, a kind with its dimensions or a girder by its name, each
// against the rings it means; or refused, saying why.
struct CasoTexto {
    const char* nombre;
    std::string texto;
    // Either the exact rings or, through Motivo, a failure whose message is the fragment to look
    // for. Which of the two it holds decides the branch the test takes.
    Esperado<Contorno> esperado;
    friend void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }
};

class SeccionDeTexto : public testing::TestWithParam<CasoTexto> {};

// An expected failure compares the message alone; its control is left unchecked.
TEST_P(SeccionDeTexto, DaSusAnillosODiceElMotivo) {
    const CasoTexto& c = GetParam();
    const auto leida = LeerSeccion(c.texto);
    if (c.esperado) {
        ASSERT_TRUE(leida) << leida.error().Mensaje;
        EXPECT_EQ(*leida, *c.esperado);
    } else {
        ASSERT_FALSE(leida);
        EXPECT_NE(leida.error().Mensaje.find(c.esperado.error().Mensaje), std::string::npos)
            << leida.error().Mensaje;
    }
}

// Takes the exact catalogue name, unlike LeerSeccion, and the name must exist: the search result
// is used directly. The abbreviated texts in the cases are thus compared with a girder found
// without the matching under test.
const Contorno& Viga(std::string_view nombre) {
    const auto& vigas = VigasNormalizadas();
    return std::find_if(vigas.begin(), vigas.end(),
                        [&](const VigaNormalizada& v) { return v.Nombre == nombre; })
        ->Anillos;
}

// The control stays empty because SeccionDeTexto does not compare it.
Fallo Motivo(const char* parte) {
    return Fallo{parte, ""};
}

// A polygon of n vertices on a parabola, in a text.
std::string Vertices(int n) {
    // The points (i, i²) form a convex ring with no three in a line, so the polygon is sound and
    // only its number of vertices can be the reason for a refusal. Vertices(3) gives "0 0 / 1 1 /
    // 2 4 / ", whose last bar adds no vertex.
    std::string texto;
    for (int i = 0; i < n; ++i)
        texto += std::to_string(i) + " " + std::to_string(i * i) + " / ";
    return texto;
}

// The case names become test names, so they must be unique and made of ASCII letters, digits and
// underscores. A girder may be named by some of its words or with blanks and hyphens dropped, but
// a text that fits several, as "AASHTO" does, is refused with the candidates and not settled by
// the first. "medidas_imposibles" shows that a refusal of the dimensions reaches the user in its
// own words.
INSTANTIATE_TEST_SUITE_P(
    Textos, SeccionDeTexto,
    testing::Values(
        CasoTexto{"poligono_con_barras_y_comas", " 0 0 / 0,6 0 / 0,6 1,2 / 0 1,2 ",
                  Contorno{{{0, 0}, {0.6, 0}, {0.6, 1.2}, {0, 1.2}}}},
        CasoTexto{
            "poligono_negativo_con_hueco", "-1 0/1 0/1 1,5/-1 1,5 | -0.5 0.5/0.5 0.5/0.5 1",
            Contorno{{{-1, 0}, {1, 0}, {1, 1.5}, {-1, 1.5}}, {{-0.5, 0.5}, {0.5, 0.5}, {0.5, 1}}}},
        CasoTexto{"tipo_por_sinonimo", "rectángulo 0,6 1,2",
                  *ConstruirSeccion(TipoSeccion::Rectangular, std::vector{0.6, 1.2})},
        CasoTexto{"tipo_por_clave_con_barras", "RECTANGULAR 0.6/1.2",
                  *ConstruirSeccion(TipoSeccion::Rectangular, std::vector{0.6, 1.2})},
        CasoTexto{"tipo_de_dos_palabras", "t  invertida 1,2 0,2 0,3 1",
                  *ConstruirSeccion(TipoSeccion::TInvertida, std::vector{1.2, 0.2, 0.3, 1.0})},
        CasoTexto{"tipo_por_su_nombre_en_la_lista", "Doble T (I) 0,8 0,15 0 0,2 0 0,6 0,2 1,4", I3},
        CasoTexto{"cajon_sin_tilde", "cajon 2 1,5 0,2 0,25 0,2", Cajon},
        CasoTexto{"poligono_por_su_tipo", "Polígono 0 0; 1 0; 1 1",
                  Contorno{{{0, 0}, {1, 0}, {1, 1}}}},
        CasoTexto{"viga_por_su_nombre", "aashto-pci  bt-72", Viga("AASHTO-PCI BT-72")},
        CasoTexto{"viga_por_algunas_palabras", "AASHTO IV", Viga("AASHTO Tipo IV")},
        CasoTexto{"viga_sin_blancos_ni_guion", "BT72", Viga("AASHTO-PCI BT-72")},
        CasoTexto{"viga_tras_su_tipo", "viga normalizada BT-54", Viga("AASHTO-PCI BT-54")},
        // "I" is a word of only one name: "II" and "VI" are others.
        CasoTexto{"viga_de_una_letra", "tipo i", Viga("AASHTO Tipo I")},
        CasoTexto{"vacia", " \n", Motivo("La sección está vacía.")},
        CasoTexto{"palabra_desconocida", "circular 0,5",
                  Motivo("«circular 0,5» no es un polígono, un tipo de sección con sus medidas ni "
                         "una viga normalizada; los tipos son «rectangular», «T»")},
        CasoTexto{"viga_ambigua", "AASHTO",
                  Motivo("«AASHTO» puede ser «AASHTO Tipo I», «AASHTO Tipo II»")},
        CasoTexto{"viga_desconocida", "normalizada BT-99",
                  Motivo("«BT-99» no es ninguna viga normalizada; son «AASHTO Tipo I»")},
        CasoTexto{"viga_sin_nombre", "normalizada", Motivo("Falta el nombre de la viga")},
        CasoTexto{"medidas_de_menos", "rectangular 0,6",
                  Motivo("La sección «Rectangular» lleva 2 medidas, en metros y en este orden: "
                         "ancho b y canto h.")},
        CasoTexto{"medida_que_no_es_numero", "T 1,2 0,2 x 1",
                  Motivo("«x» no es un número: la sección «T» lleva ancho del ala bf, espesor "
                         "del ala hf, ancho del alma bw y canto total h, en metros.")},
        CasoTexto{"medidas_imposibles", "T 0,5 0,2 0,6 1",
                  Motivo("«Ancho del alma bw» no puede ser mayor que el ancho del ala.")},
        CasoTexto{"vertice_que_no_es_numero", "0 0 / 1 x / 1 1", Motivo("«x» no es un número")},
        CasoTexto{"demasiados_vertices", Vertices(1001),
                  Motivo("El polígono tiene 1001 vértices; una sección escrita en un texto lleva "
                         "1000 como mucho.")}),
    [](const testing::TestParamInfo<CasoTexto>& i) { return std::string(i.param.nombre); });

// The published properties of the standard girders, in inches: area, yb, I.
struct CasoViga {
    const char* nombre;
    // Here yb is the height of the centroid over the bottom fibre, compared with vinf and not with
    // yg, so it does not depend on where the girder's coordinates start.
    double A, yb, I;
    double tolerancia; // relative, for the published rounding
    friend void PrintTo(const CasoViga& c, std::ostream* os) { *os << c.nombre; }
};

class VigasPublicadas : public testing::TestWithParam<CasoViga> {};

TEST_P(VigasPublicadas, CoincidenConSusTablas) {
    const auto& vigas = VigasNormalizadas();
    const auto viga = std::find_if(vigas.begin(), vigas.end(), [](const VigaNormalizada& v) {
        return v.Nombre == GetParam().nombre;
    });
    // Stops before the iterator is read if a name here no longer matches the catalogue.
    ASSERT_NE(viga, vigas.end());
    const auto p = CalcularSeccion(viga->Anillos);
    ASSERT_TRUE(p);
    const double in = 0.0254;
    const double t = GetParam().tolerancia;
    EXPECT_NEAR(p->A / (in * in), GetParam().A, t * GetParam().A);
    // The 0.005 is half a unit of the last digit printed for yb. For 12.59 the margin is 0.005 +
    // 0.00126; the relative part alone would be tighter than the table's own rounding.
    EXPECT_NEAR(p->vinf / in, GetParam().yb, 0.005 + t * GetParam().yb);
    EXPECT_NEAR(p->I / (in * in * in * in), GetParam().I, t * GetParam().I);
}

INSTANTIATE_TEST_SUITE_P(Normalizadas, VigasPublicadas,
                         testing::Values(
                             // Brice and Pickings, PCI Journal 2021, table A.1.
                             CasoViga{"AASHTO Tipo I", 276.0, 12.59, 22744, 1e-4},
                             CasoViga{"AASHTO Tipo II", 369.0, 15.83, 50979, 1e-4},
                             CasoViga{"AASHTO Tipo III", 559.5, 20.27, 125390, 1e-4},
                             CasoViga{"AASHTO Tipo IV", 789.0, 24.73, 260741, 1e-4},
                             CasoViga{"AASHTO Tipo V", 1013.0, 31.96, 521163, 1e-4},
                             // The PCI manual's tables, rounded there to whole in² and in⁴ tens.
                             CasoViga{"AASHTO Tipo VI", 1085, 36.38, 733320, 5e-4},
                             CasoViga{"AASHTO-PCI BT-54", 659, 27.63, 268077, 5e-4},
                             // Hassoun, Structural Concrete, fig. 22.13.
                             CasoViga{"AASHTO-PCI BT-63", 713, 32.12, 392638, 5e-4},
                             CasoViga{"AASHTO-PCI BT-72", 767, 36.60, 545894, 5e-4}));

TEST(Catalogo, ElIncorporadoSeLeeEntero) {
    const auto leido = LeerCatalogo(TextoVigasIncorporadas);
    ASSERT_TRUE(leido) << leido.error().Mensaje;
    // Matches the nine rows of VigasPublicadas. A girder added to the built-in text needs this
    // count raised and should bring a row with its published properties.
    EXPECT_EQ(leido->size(), 9u);
    // The list the program uses must hold as many girders as a direct reading of the text.
    EXPECT_EQ(VigasNormalizadas().size(), leido->size());
}

} // namespace
} // namespace pretensado
