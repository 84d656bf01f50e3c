// The fit of the drawing scale and the seven segments of the design diagram, and the read-out.
#include "Diagrama.h"

#include "engine/Aritmetica.h"
#include "engine/NumeroTexto.h"
#include "engine/Rectas.h"
#include "engine/Respuestas.h"

#include <cmath>
#include <limits>

namespace pretensado {

namespace {

// 4 · MargenY is formed as a 32-bit whole number for the P·e axis, so the offset may not exceed
// a quarter of the largest one.
constexpr double MargenYMaximo = std::numeric_limits<std::int32_t>::max() / 4; // 536870911

using aritmetica::Finito;

Fallo FalloAjuste(const char* causa) {
    return Fallo{std::string("No se puede ajustar el diagrama al área de dibujo: ") + causa + ".",
                 {}};
}

// Half-way values go to the even whole number; nearbyint does so in the default rounding mode,
// which this program never changes.
std::int32_t RedondearPar(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Horizontal fit: from the smaller of P14 and 0 up to P23, 100 kN of margin on each side; the
// total margin of 200 kN is where every drawing starts.
struct AjusteX {
    double EscalaX = 0;
    double MargenX = 0;
};

Esperado<AjusteX> AjustarHorizontal(const ResultadoDiseno& r, double ancho) {
    const double margen = 200;
    if (r.P14 < 0) {
        const double divisor = r.P23 - r.P14 + margen;
        if (divisor == 0)
            return FalloAjuste("el intervalo de fuerzas P2_3 − P1_4 más su margen es cero");
        return AjusteX{ancho / divisor, margen / 2 - r.P14};
    }
    const double divisor = r.P23 + margen;
    if (divisor == 0)
        return FalloAjuste("la fuerza P2_3 más su margen es cero");
    return AjusteX{ancho / divisor, margen / 2};
}

// Vertical fit: from the smaller of the moment at the vertex 3–4 and 0 up to the moment at the
// vertex 1–2, 50 kN·m of margin above and below; the total margin of 100 kN·m is where every
// drawing starts. The sums are formed in double precision.
struct AjusteY {
    double EscalaY = 0;
    std::int32_t MargenY = 0;
};

Esperado<AjusteY> AjustarVertical(const DatosDiseno& d, const ResultadoDiseno& r, float alto) {
    const std::int32_t margen = 100;
    const Esperado<float> abajo = Recta3(d, r.P34);
    if (!abajo)
        return abajo.error();
    const Esperado<float> arriba = Recta2(d, r.P12);
    if (!arriba)
        return arriba.error();
    const double B = *abajo;
    const double T = *arriba;
    if (B >= 0) {
        const double divisor = T + margen;
        if (divisor == 0)
            return FalloAjuste("el momento del vértice 1_2 más su margen es cero");
        return AjusteY{alto / divisor, margen / 2};
    }
    const double divisor = T - B + margen;
    if (divisor == 0)
        return FalloAjuste("el intervalo de momentos más su margen es cero");
    const double desplazamiento = margen / 2.0 - B;
    if (!(desplazamiento <= MargenYMaximo))
        return FalloAjuste("el desplazamiento vertical supera 536870911 kN·m");
    return AjusteY{alto / divisor, RedondearPar(desplazamiento)};
}

Esperado<EscalaGrafico> Ajustar(const DatosDiseno& d, const ResultadoDiseno& r, double ancho,
                                double alto) {
    const Esperado<AjusteX> x = AjustarHorizontal(r, ancho);
    if (!x)
        return x.error();
    const float altoGrafico = static_cast<float>(alto);
    const Esperado<AjusteY> y = AjustarVertical(d, r, altoGrafico);
    if (!y)
        return y.error();
    const EscalaGrafico e{x->EscalaX, y->EscalaY, altoGrafico, x->MargenX, y->MargenY};
    if (!Finito(e.EscalaX) || !Finito(e.EscalaY) || !Finito(e.MargenX) || !Finito(e.AltoGrafico))
        return FalloAjuste("la escala no es un número finito");
    return e;
}

// Maps forces and moments to drawing units with one scale.
struct Mapeo {
    const EscalaGrafico& e;
    double X(double P) const { return e.EscalaX * (P + e.MargenX); }
    double Y(double M) const { return e.AltoGrafico - e.EscalaY * (M + e.MargenY); }
};

// The P axis and the P·e axis: each runs a third of its final offset beyond the region.
Esperado<std::array<Segmento, 2>> Ejes(const DatosDiseno& d, const ResultadoDiseno& r,
                                       const EscalaGrafico& e) {
    const Mapeo m{e};
    const std::int32_t cuatroMargenY = 4 * e.MargenY;
    const Esperado<float> arriba = Recta1(d, r.P12);
    if (!arriba)
        return arriba.error();
    return std::array<Segmento, 2>{
        Segmento{m.X(0), m.Y(0), e.EscalaX * (r.P23 + 4 * e.MargenX / 3), m.Y(0), {}},
        Segmento{m.X(0),
                 m.Y(0),
                 m.X(0),
                 e.AltoGrafico - e.EscalaY * (*arriba + cuatroMargenY / 3.0),
                 {}}};
}

// The quadrilateral, round from the vertex 1–4 through 1–2, 2–3 and 3–4; each side from its own
// line at both ends.
Esperado<std::array<Segmento, 4>> Cuadrilatero(const DatosDiseno& d, const ResultadoDiseno& r,
                                               const Mapeo& m) {
    struct Lado {
        FuncionRecta f;
        double desde, hasta;
        Color color;
    };
    const Lado lados[] = {
        {Recta1, r.P14, r.P12, ColorRecta1},
        {Recta2, r.P12, r.P23, ColorRecta2},
        {Recta3, r.P23, r.P34, ColorRecta3},
        {Recta4, r.P34, r.P14, ColorRecta4},
    };
    std::array<Segmento, 4> segmentos;
    for (std::size_t i = 0; i < segmentos.size(); ++i) {
        const Lado& l = lados[i];
        const Esperado<float> inicio = l.f(d, l.desde);
        if (!inicio)
            return inicio.error();
        const Esperado<float> fin = l.f(d, l.hasta);
        if (!fin)
            return fin.error();
        segmentos[i] = {m.X(l.desde), m.Y(*inicio), m.X(l.hasta), m.Y(*fin), l.color};
    }
    return segmentos;
}

bool Finito(const Segmento& s) {
    return Finito(s.x1) && Finito(s.y1) && Finito(s.x2) && Finito(s.y2);
}

} // namespace

Esperado<Diagrama> AjustarDiagrama(const DatosDiseno& d, const ResultadoDiseno& r, double ancho,
                                   double alto) {
    const Esperado<EscalaGrafico> e = Ajustar(d, r, ancho, alto);
    if (!e)
        return e.error();
    // The seven segments; every line value is computed anew where it is needed.
    const Esperado<std::array<Segmento, 2>> ejes = Ejes(d, r, *e);
    if (!ejes)
        return ejes.error();
    const Mapeo m{*e};
    const Esperado<std::array<Segmento, 4>> lados = Cuadrilatero(d, r, m);
    if (!lados)
        return lados.error();
    const auto& [ejeP, ejePxe] = *ejes;
    const auto& [lado1, lado2, lado3, lado4] = *lados;
    // The eccentricity line from the origin to the force of the vertex 2–3, not cut at the region.
    const Segmento excentricidad{m.X(0), m.Y(0), m.X(r.P23), m.Y(d.e0 * r.P23), ColorExcentricidad};
    const Diagrama dg{*e, {ejeP, ejePxe, lado1, lado2, lado3, lado4, excentricidad}};
    for (const Segmento& s : dg.Segmentos)
        if (!Finito(s))
            return FalloAjuste("un extremo de una línea no es un número finito");
    return dg;
}

namespace {

// The invariant text of an eccentricity with its three decimals written out, so that the band's
// two ends line up: " 0.422", " 0.500", "-0.010".
std::string TextoExcentricidad(double e) {
    std::string t = TextoInvarianteRedondeado(e, 3);
    const std::size_t punto = t.find('.');
    if (punto == std::string::npos)
        t += '.';
    const std::size_t decimales = t.size() - t.find('.') - 1;
    return t + std::string(decimales < 3 ? 3 - decimales : 0, '0');
}

} // namespace

LecturaCursor LeerCursor(double x, const EscalaGrafico& escala, std::string_view textoE0,
                         const DatosDiseno* diseno) {
    // Before the first drawing there is no scale to invert: the captions keep their bare
    // prefixes, as the form shows them before any movement.
    LecturaCursor l{"P:", "P·e:"};
    if (escala.EscalaX == 0)
        return l;
    const double P = x / escala.EscalaX - escala.MargenX;
    if (!Finito(P))
        return l;
    l.TextoP = "P: " + TextoInvarianteRedondeado(P, 2);
    if (diseno) {
        const Esperado<std::optional<Banda>> b = BandaExcentricidad(*diseno, P);
        if (b)
            l.TextoBanda =
                *b ? "e: " + TextoExcentricidad((*b)->eMin) + " … " + TextoExcentricidad((*b)->eMax)
                   : "e: —";
    }

    // An eccentricity text that is no number leaves the moment caption bare: the force is still
    // read out, and no moment is made up.
    const std::optional<float> e = LeerNumero(textoE0);
    if (!e)
        return l;
    const double M = P * static_cast<double>(*e); // from the unrounded force
    if (Finito(M))
        l.TextoPxe = "P·e: " + TextoInvarianteRedondeado(M, 2);
    return l;
}

std::optional<ExtremosBanda> PuntosBanda(double x, const EscalaGrafico& escala,
                                         const DatosDiseno& diseno) {
    if (escala.EscalaX == 0)
        return std::nullopt;
    const double P = x / escala.EscalaX - escala.MargenX;
    const Esperado<std::optional<Banda>> b = BandaExcentricidad(diseno, P);
    if (!b || !*b)
        return std::nullopt;
    const Mapeo m{escala};
    const ExtremosBanda e{x, m.Y((*b)->eMin * P), m.Y((*b)->eMax * P)};
    if (!Finito(e.yMin) || !Finito(e.yMax))
        return std::nullopt;
    return e;
}

} // namespace pretensado
