// The least force, the eccentricity band for a force and the number of strands.
#include "Respuestas.h"

#include "Aritmetica.h"
#include "NumeroTexto.h"
#include "Rectas.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace pretensado {

namespace {

using aritmetica::Finito;

// The four lines at P, or the first failure.
struct Lineas {
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};

Esperado<Lineas> EvaluarLineas(const DatosDiseno& d, double P) {
    Lineas l;
    const struct {
        FuncionRecta f;
        double Lineas::*valor;
    } rectas[] = {
        {Recta1, &Lineas::r1}, {Recta2, &Lineas::r2}, {Recta3, &Lineas::r3}, {Recta4, &Lineas::r4}};
    for (const auto& r : rectas) {
        const Esperado<float> m = r.f(d, P);
        if (!m)
            return m.error();
        l.*r.valor = *m;
    }
    return l;
}

// The region is empty when a line bounding P·e from below lies above its parallel upper bound,
// or when the two pairs' strips do not overlap: beyond the vertex 2-3 (cinf + csup > 0) or before
// it (below zero).
Esperado<bool> RegionVacia(const DatosDiseno& d, const ResultadoDiseno& r) {
    const Esperado<Lineas> l = EvaluarLineas(d, 0.0);
    if (!l)
        return l.error();
    if (l->r3 > l->r1 || l->r4 > l->r2)
        return true;
    const float suma = d.cinf + d.csup;
    return suma > 0 ? r.P14 > r.P23 : r.P14 < r.P23;
}

std::string TextoE(double e) {
    return TextoPantallaRedondeado(e, 3);
}

// The band at a force of the range as texts; both empty where it has none.
Esperado<std::pair<std::string, std::string>> TextosBanda(const DatosDiseno& d, double P) {
    const Esperado<std::optional<Banda>> b = BandaExcentricidad(d, P);
    if (!b)
        return b.error();
    if (!*b)
        return std::pair<std::string, std::string>{};
    return std::pair{TextoE((*b)->eMin), TextoE((*b)->eMax)};
}

// Whether the band at Pmín fails only where the band at Pmáx does. None is read at no force or
// below it. Each line is affine in P, rounded monotonically, and so lies between its values at no
// force (read, and within range, before any band: RegionVacia) and at Pmáx; with 0 < Pmín <= Pmáx
// finite, a line out of float's range at Pmín is one at Pmáx too.
bool FallaSoloConPmax(const RangoFuerzas& rango) {
    return !(rango.Pmin > 0) || (rango.Pmin <= rango.Pmax && Finito(rango.Pmax));
}

} // namespace

Esperado<Vertice14> AnalizarVertice14(const DatosDiseno& d, const ResultadoDiseno& r) {
    Vertice14 v{r.P14, std::nullopt, EstadoVertice14::MenorFuerza};
    if (r.P14 != 0) {
        const Esperado<float> m = Recta1(d, r.P14);
        if (!m)
            return m.error();
        v.e = *m / r.P14;
    }
    const Esperado<bool> vacia = RegionVacia(d, r);
    if (!vacia)
        return vacia.error();
    if (*vacia)
        v.Estado = EstadoVertice14::RegionVacia;
    else if (!(r.P14 > 0))
        v.Estado = EstadoVertice14::NoPositiva;
    else if (!(d.cinf + d.csup > 0))
        v.Estado = EstadoVertice14::MayorFuerza;
    else if (!v.e || !(*v.e <= d.e0))
        v.Estado = EstadoVertice14::MasAllaDeE0;
    return v;
}

MarcaVertice14 Marcar(EstadoVertice14 estado) {
    switch (estado) {
    case EstadoVertice14::MenorFuerza:
        return {"", "P1_4 es la menor fuerza admisible, con el tendón en e1_4."};
    case EstadoVertice14::MasAllaDeE0:
        return {"e1_4 > e0", "No es la menor fuerza: el tendón no llega a e1_4, más allá de e0. "
                             "La menor es Pmín, en e0."};
    case EstadoVertice14::NoPositiva:
        return {"P1_4 ≤ 0", "No es la menor fuerza: P1_4 no es positiva."};
    case EstadoVertice14::RegionVacia:
        return {"Región vacía",
                "No es la menor fuerza: las cuatro rectas no encierran ninguna región."};
    case EstadoVertice14::MayorFuerza:
        return {"cinf + csup < 0",
                "No es la menor fuerza: con cinf + csup negativo el vértice 1-4 es la mayor."};
    }
    return {};
}

Esperado<std::optional<Banda>> BandaExcentricidad(const DatosDiseno& d, double P) {
    if (!(P > 0) || !Finito(P))
        return std::optional<Banda>{};
    const Esperado<Lineas> l = EvaluarLineas(d, P);
    if (!l)
        return l.error();
    const double tendon = static_cast<double>(d.e0) * P;
    const double abajo = std::max(l->r3, l->r4);
    const double arriba = std::min({l->r1, l->r2, tendon});
    const double tolerancia =
        std::ldexp(std::fabs(abajo) + std::fabs(arriba) +
                       P * (std::fabs(d.e0) + std::fabs(d.cinf) + std::fabs(d.csup)),
                   -22);
    if (!(abajo <= arriba + tolerancia))
        return std::optional<Banda>{};
    const double eMax = arriba / P;
    return std::optional<Banda>{Banda{abajo <= arriba ? abajo / P : eMax, eMax}};
}

std::optional<std::int64_t> NumeroCordones(double P, double F) {
    if (!(P >= 0) || !(F > 0) || !Finito(P / F) || P / F > 1e15)
        return std::nullopt;
    auto n = static_cast<std::int64_t>(std::ceil(P / F));
    // The quotient of a whole multiple may round up past it, or one below it down.
    while (n > 0 && static_cast<double>(n - 1) * F >= P)
        --n;
    while (static_cast<double>(n) * F < P)
        ++n;
    return n;
}

Esperado<TextosRespuestas> CalcularRespuestas(const DatosDiseno& d, const ResultadoDiseno& r,
                                              std::size_t cordon, AlcanceRespuestas alcance) {
    const bool todas = alcance == AlcanceRespuestas::Todas;
    TextosRespuestas t;
    t.Cordon = cordon < std::size(TablaCordones) ? cordon : CordonPorDefecto;
    const Esperado<Vertice14> v = AnalizarVertice14(d, r);
    if (!v)
        return v.error();
    t.Vertice = v->Estado;
    const Esperado<std::optional<RangoFuerzas>> rango = RangoEnE0(d, r);
    if (!rango)
        return rango.error();
    if (*rango) {
        if (todas) {
            auto pmin = TextosBanda(d, (*rango)->Pmin);
            if (!pmin)
                return pmin.error();
            std::tie(t.eMinPmin, t.eMaxPmin) = std::move(*pmin);
        } else if (!FallaSoloConPmax(**rango)) {
            // Its failure is the answers', its texts are not wanted.
            if (const auto banda = BandaExcentricidad(d, (*rango)->Pmin); !banda)
                return banda.error();
        }
        auto pmax = TextosBanda(d, (*rango)->Pmax);
        if (!pmax)
            return pmax.error();
        std::tie(t.eMinPmax, t.eMaxPmax) = std::move(*pmax);
    }

    // The least force: the vertex where the tendon reaches it, else Pmín at e0.
    t.EnVertice14 = v->Estado == EstadoVertice14::MenorFuerza;
    std::optional<double> menor;
    if (t.EnVertice14)
        menor = v->P;
    else if (*rango)
        menor = (*rango)->Pmin;
    const Cordon& c = TablaCordones[t.Cordon];
    const std::optional<std::int64_t> n =
        menor ? NumeroCordones(*menor, FuerzaCordon(c)) : std::nullopt;
    if (!n)
        return t;
    t.Cordones = std::to_string(*n);
    if (*n == 0 || !todas)
        return t;
    // kN over mm² is 1000 MPa.
    const double area = static_cast<double>(*n) * c.Area;
    t.TensionPmin = TextoPantallaRedondeado(*menor * 1000 / area, 2);
    if (*rango) {
        const double tension = (*rango)->Pmax * 1000 / area;
        t.PmaxLimitada = tension > TensionLimite;
        t.TensionPmax = TextoPantallaRedondeado(std::min(tension, TensionLimite), 2) +
                        (t.PmaxLimitada ? " (límite)" : "");
    }
    return t;
}

std::string TextoBanda(const std::string& eMin, const std::string& eMax) {
    if (eMin.empty() || eMax.empty())
        return "—";
    return eMin + " … " + eMax;
}

} // namespace pretensado
