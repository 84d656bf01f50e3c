// The fit of the drawing scale and the seven segments of the design diagram, and the read-out.
#include "Diagrama.h"

#include "NumeroTexto.h"
#include "Rectas.h"

#include <cmath>
#include <limits>

namespace pretensado {

namespace {

// 4 · MargenY is formed as a 32-bit whole number for the P·e axis, so the offset may not exceed
// a quarter of the largest one.
constexpr double MargenYMaximo = std::numeric_limits<std::int32_t>::max() / 4; // 536870911

Fallo FalloAjuste(const char* causa) {
    return Fallo{std::string("No se puede ajustar el diagrama al área de dibujo: ") + causa + ".",
                 {}};
}

bool Finito(double v) {
    return std::isfinite(v);
}

using FuncionRecta = Esperado<float> (*)(const DatosDiseno&, double);

// Half-way values go to the even whole number; nearbyint does so in the default rounding mode,
// which this program never changes.
std::int32_t RedondearPar(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Maps forces and moments to drawing units with one scale.
struct Mapeo {
    const EscalaGrafico& e;
    double X(double P) const { return e.EscalaX * (P + e.MargenX); }
    double Y(double M) const { return e.AltoGrafico - e.EscalaY * (M + e.MargenY); }
};

} // namespace

Esperado<Diagrama> AjustarDiagrama(const DatosDiseno& d, const ResultadoDiseno& r, double ancho,
                                   double alto) {
    EscalaGrafico e;
    // The total margins; every drawing starts from them.
    e.MargenX = 200;
    e.MargenY = 100;

    // Horizontal fit: from the smaller of P14 and 0 up to P23, 100 kN of margin on each side.
    if (r.P14 < 0) {
        const double divisor = r.P23 - r.P14 + e.MargenX;
        if (divisor == 0)
            return FalloAjuste("el intervalo de fuerzas P2_3 − P1_4 más su margen es cero");
        e.EscalaX = ancho / divisor;
        e.MargenX = e.MargenX / 2 - r.P14;
    } else {
        const double divisor = r.P23 + e.MargenX;
        if (divisor == 0)
            return FalloAjuste("la fuerza P2_3 más su margen es cero");
        e.EscalaX = ancho / divisor;
        e.MargenX = e.MargenX / 2;
    }

    e.AltoGrafico = static_cast<float>(alto);

    // Vertical fit: from the smaller of the moment at the vertex 3–4 and 0 up to the moment at
    // the vertex 1–2, 50 kN·m of margin above and below. The sums are formed in double precision.
    const Esperado<float> abajo = Recta3(d, r.P34);
    if (!abajo)
        return abajo.error();
    const Esperado<float> arriba = Recta2(d, r.P12);
    if (!arriba)
        return arriba.error();
    const double B = *abajo;
    const double T = *arriba;
    if (B >= 0) {
        const double divisor = T + e.MargenY;
        if (divisor == 0)
            return FalloAjuste("el momento del vértice 1_2 más su margen es cero");
        e.EscalaY = e.AltoGrafico / divisor;
        e.MargenY = e.MargenY / 2;
    } else {
        const double divisor = T - B + e.MargenY;
        if (divisor == 0)
            return FalloAjuste("el intervalo de momentos más su margen es cero");
        e.EscalaY = e.AltoGrafico / divisor;
        const double margen = e.MargenY / 2.0 - B;
        if (!(margen <= MargenYMaximo))
            return FalloAjuste("el desplazamiento vertical supera 536870911 kN·m");
        e.MargenY = RedondearPar(margen);
    }

    if (!Finito(e.EscalaX) || !Finito(e.EscalaY) || !Finito(e.MargenX) || !Finito(e.AltoGrafico))
        return FalloAjuste("la escala no es un número finito");

    // The seven segments; every line value is computed anew where it is needed.
    const Mapeo m{e};
    Diagrama dg;
    dg.Escala = e;
    auto recta = [&](FuncionRecta f, double P, double& valor) -> std::optional<Fallo> {
        const Esperado<float> v = f(d, P);
        if (!v)
            return v.error();
        valor = *v;
        return std::nullopt;
    };

    // Axes: each runs a third of its final offset beyond the region.
    const std::int32_t cuatroMargenY = 4 * e.MargenY;
    double r1P12 = 0;
    if (auto f = recta(Recta1, r.P12, r1P12))
        return *f;
    dg.Segmentos[0] = {m.X(0), m.Y(0), e.EscalaX * (r.P23 + 4 * e.MargenX / 3), m.Y(0), {}};
    dg.Segmentos[1] = {
        m.X(0), m.Y(0), m.X(0), e.AltoGrafico - e.EscalaY * (r1P12 + cuatroMargenY / 3.0), {}};

    // The quadrilateral, round from the vertex 1–4 through 1–2, 2–3 and 3–4; each side from its
    // own line at both ends.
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
    for (std::size_t i = 0; i < 4; ++i) {
        const Lado& l = lados[i];
        double M1 = 0, M2 = 0;
        if (auto f = recta(l.f, l.desde, M1))
            return *f;
        if (auto f = recta(l.f, l.hasta, M2))
            return *f;
        dg.Segmentos[2 + i] = {m.X(l.desde), m.Y(M1), m.X(l.hasta), m.Y(M2), l.color};
    }

    // The eccentricity line from the origin to the force of the vertex 2–3, not cut at the region.
    dg.Segmentos[6] = {m.X(0), m.Y(0), m.X(r.P23), m.Y(d.e0 * r.P23), ColorExcentricidad};

    for (const Segmento& s : dg.Segmentos)
        if (!Finito(s.x1) || !Finito(s.y1) || !Finito(s.x2) || !Finito(s.y2))
            return FalloAjuste("un extremo de una línea no es un número finito");
    return dg;
}

LecturaCursor LeerCursor(double x, const EscalaGrafico& escala, std::string_view textoE0) {
    // Before the first drawing there is no scale to invert: the captions keep their bare
    // prefixes, as the form shows them before any movement.
    LecturaCursor l{"P:", "P·e:"};
    if (escala.EscalaX == 0)
        return l;
    const double P = x / escala.EscalaX - escala.MargenX;
    if (!Finito(P))
        return l;
    l.TextoP = "P: " + TextoInvariante(Redondear(P, 2));

    // An eccentricity text that is no number leaves the moment caption bare: the force is still
    // read out, and no moment is made up.
    const std::optional<float> e = LeerNumero(textoE0);
    if (!e)
        return l;
    const double M = P * static_cast<double>(*e); // from the unrounded force
    if (Finito(M))
        l.TextoPxe = "P·e: " + TextoInvariante(Redondear(M, 2));
    return l;
}

} // namespace pretensado
