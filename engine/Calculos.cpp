// The vertices of the admissible region and the force range at the largest eccentricity.
#include "Calculos.h"

#include "Aritmetica.h"

#include <limits>
#include <utility>

namespace pretensado {
namespace {

using namespace aritmetica;
using enum Entrada;

// The divisors made of fields; a sum or difference takes the focus to its first field.
constexpr Culpable Vinf = DeCampos("vinf", Txtvinf);
constexpr Culpable Vsup = DeCampos("vsup", Txtvsup);
constexpr Culpable Nucleo = DeCampos("cinf + csup", Txtcinf, {Txtcsup});
constexpr Culpable E0MenosCinf = DeCampos("e0 - cinf", Txte0, {Txtcinf});
constexpr Culpable E0MasCsup = DeCampos("e0 + csup", Txte0, {Txtcsup});

// The quantities, by the fields they are computed from.
constexpr Conjunto DeP12 = De({Txtfckj, TxtInerc, Txtvinf, Txtcinf, Txtcsup});
constexpr Conjunto DeP23 =
    De({TxtM1, TxtMkfrec, Cmbfck, Txtfckj, Txtvsup, Txtvinf, Txtcinf, Txtcsup, TxtInerc});
constexpr Culpable P14 =
    Magnitud("el vértice 1-4", {TxtM1, TxtMkfrec, Cmbfck, TxtInerc, Txtvinf, Txtcinf, Txtcsup});
constexpr Culpable P12 = Magnitud("P1_2 (el vértice 1-2)", DeP12);
constexpr Culpable P23 = Magnitud("P2_3 (el vértice 2-3)", DeP23);
constexpr Culpable P34 =
    Magnitud("el vértice 3-4", {Cmbfck, Txtvsup, Txtvinf, Txtcsup, Txtcinf, TxtInerc});
constexpr Culpable P1e =
    Magnitud("el corte de la línea de excentricidad con la recta 1", {TxtM1, Txtcinf, Txte0});
constexpr Culpable P2e = Magnitud("el corte de la línea de excentricidad con la recta 2",
                                  {TxtM1, Txtfckj, Txtvinf, Txtcsup, TxtInerc, Txte0});
constexpr Culpable P3e = Magnitud("el corte de la línea de excentricidad con la recta 3",
                                  {TxtMkfrec, Cmbfck, Txtvsup, Txtcinf, TxtInerc, Txte0});
constexpr Culpable P4e = Magnitud("el corte de la línea de excentricidad con la recta 4",
                                  {TxtMkfrec, Cmbfck, Txtvinf, Txtcsup, TxtInerc, Txte0});
// The vertices shown, as divisors of their eccentricities, and the eccentricities on line 2.
constexpr Culpable P12Mostrado = Magnitud("P1_2", DeP12);
constexpr Culpable P23Mostrado = Magnitud("P2_3", DeP23);
constexpr Culpable E12 = Magnitud("e1_2", DeP12 | De({TxtM1, Txtcsup}));
constexpr Culpable E23 = Magnitud("e2_3", DeP23);
constexpr Culpable P14Mostrado =
    Magnitud("P1_4", {TxtM1, TxtMkfrec, Cmbfck, TxtInerc, Txtvinf, Txtcinf, Txtcsup});
constexpr Culpable E14 =
    Magnitud("e1_4", {TxtM1, TxtMkfrec, Cmbfck, TxtInerc, Txtvinf, Txtcinf, Txtcsup});

// A factor of a divisor with what a failure is charged to when that factor is at fault.
struct Factor {
    double valor;
    const Culpable* culpable;
};

// What a failed quotient is charged to: a divisor that is zero, beyond range, or so near zero
// that it outweighs the numerator (|numerador · divisor| < 1), is at fault through its factor
// nearest zero (or farthest from it, when beyond range); otherwise the quantity itself.
Fallo CulpaDelCociente(long double numerador, long double divisor, const Culpable& magnitud,
                       std::initializer_list<Factor> factores) {
    const Factor* menor = factores.begin();
    const Factor* mayor = factores.begin();
    for (const Factor& f : factores) {
        if (std::fabs(f.valor) < std::fabs(menor->valor))
            menor = &f;
        if (!(std::fabs(f.valor) <= std::fabs(mayor->valor)))
            mayor = &f;
    }
    if (!Finito(numerador) || factores.size() == 0)
        return FueraDeRango(magnitud);
    if (!Finito(divisor))
        return DivisorFueraDeRango(*mayor->culpable, magnitud.nombre);
    if (menor->valor == 0)
        return DivisorCero(*menor->culpable, magnitud.nombre);
    if (divisor == 0 || std::fabs(numerador * divisor) < 1)
        return DivisorDiminuto(*menor->culpable, magnitud.nombre);
    return FueraDeRango(magnitud);
}

// A checked quotient: an operand that overflowed, a zero divisor or a result that is not finite
// is a failure, charged as CulpaDelCociente says. An overflowed divisor would otherwise turn into
// a quotient of zero.
template <typename N, typename D>
Esperado<decltype(N{} / D{})> Cociente(N numerador, D divisor, const Culpable& magnitud,
                                       std::initializer_list<Factor> factores) {
    if (!Finito(numerador) || !Finito(divisor) || divisor == 0)
        return CulpaDelCociente(numerador, divisor, magnitud, factores);
    const auto valor = numerador / divisor;
    if (!Finito(valor))
        return CulpaDelCociente(numerador, divisor, magnitud, factores);
    return valor;
}

// The eccentricity line is parallel to lines 1 and 3, or to lines 2 and 4.
bool Paralela13(const DatosDiseno& d) {
    return d.cinf == d.e0;
}
bool Paralela24(const DatosDiseno& d) {
    return -d.csup == d.e0;
}

// What every formula needs besides the record, once its shared divisors are checked.
struct Operandos {
    double fck = 0;
    float sumaNucleo = 0; // cinf + csup
};

Esperado<Operandos> LeerOperandos(const DatosDiseno& d) {
    if (d.vinf == 0)
        return DivisorCero(Vinf, "la tensión de la fibra inferior");
    if (d.vsup == 0)
        return DivisorCero(Vsup, "la tensión de la fibra superior");
    const float sumaNucleo = d.cinf + d.csup;
    if (!Finito(sumaNucleo))
        return DivisorFueraDeRango(Nucleo, "ningún vértice");
    if (sumaNucleo == 0)
        return FalloDe(Nucleo,
                       "cinf + csup es cero: las cuatro rectas son paralelas y no se cortan.");
    const Esperado<double> fck = LeerFck(d.fck);
    if (!fck)
        return fck.error();
    // A divisor inside the vertex 2-3; the others inside the formulas are formed in double.
    if (!Finito(d.vinf * d.FactorVacio))
        return DivisorFueraDeRango(Vinf, "la tensión de la fibra inferior en vacío");
    return Operandos{*fck, sumaNucleo};
}

// The four vertices; the precision of each follows from its operands.
Esperado<ResultadoDiseno> Vertices(const DatosDiseno& d, const Operandos& o) {
    const float FV = d.FactorVacio;
    const double FS = d.FactorServicio;
    const double num14 = -d.M1 / FV + d.Mkfrec / FS - (d.fctk * 1000 * d.Inerc) / (d.vinf * FS);
    const auto p14 = Cociente(num14, o.sumaNucleo, P14, {{o.sumaNucleo, &Nucleo}});
    if (!p14)
        return p14.error();
    const auto p12 = Cociente(600 * d.fckj * d.Inerc, (d.vinf * FV) * o.sumaNucleo, P12,
                              {{d.vinf * FV, &Vinf}, {o.sumaNucleo, &Nucleo}});
    if (!p12)
        return p12.error();
    const double num23 = d.M1 / FV - d.Mkfrec / FS +
                         (0.6 * d.Inerc * 1000) * (d.fckj / (d.vinf * FV) + o.fck / (d.vsup * FS));
    const auto p23 = Cociente(num23, o.sumaNucleo, P23, {{o.sumaNucleo, &Nucleo}});
    if (!p23)
        return p23.error();
    const double num34 = (1000 * d.Inerc) * (0.6 * o.fck / d.vsup - d.fctk / d.vinf);
    const auto p34 = Cociente(num34, FS * o.sumaNucleo, P34, {{o.sumaNucleo, &Nucleo}});
    if (!p34)
        return p34.error();
    ResultadoDiseno r;
    r.P14 = *p14;
    r.P12 = *p12;
    r.P23 = *p23;
    r.P34 = *p34;
    return r;
}

// Where the eccentricity line meets lines 1 and 3, then lines 2 and 4; a parallel line meets it
// nowhere and stands as SinCorte.
Esperado<ResultadoDiseno> CortarExcentricidad(ResultadoDiseno r, const DatosDiseno& d, double fck) {
    const float FV = d.FactorVacio;
    const double FS = d.FactorServicio;
    r.P1e = r.P3e = SinCorte;
    if (!Paralela13(d)) {
        const float e0MenosCinf = d.e0 - d.cinf;
        const auto p1 = Cociente(d.M1, e0MenosCinf * FV, P1e, {{e0MenosCinf, &E0MenosCinf}});
        if (!p1)
            return p1.error();
        const auto p3 = Cociente(d.Mkfrec - 600 * d.Inerc * fck / d.vsup, e0MenosCinf * FS, P3e,
                                 {{e0MenosCinf, &E0MenosCinf}});
        if (!p3)
            return p3.error();
        r.P1e = *p1;
        r.P3e = *p3;
    }
    r.P2e = SinCorte;
    r.P4e = static_cast<float>(SinCorte);
    if (!Paralela24(d)) {
        const float e0MasCsup = d.e0 + d.csup;
        const auto p2 = Cociente(d.M1 + 600 * d.Inerc * d.fckj / d.vinf, e0MasCsup * FV, P2e,
                                 {{e0MasCsup, &E0MasCsup}});
        if (!p2)
            return p2.error();
        const double num4 = d.Mkfrec - 1000 * d.fctk * d.Inerc / d.vinf;
        const double divisor4 = (d.csup + d.e0) * FS;
        const auto p4 = Cociente(num4, divisor4, P4e, {{e0MasCsup, &E0MasCsup}});
        if (!p4)
            return p4.error();
        // Stored in single precision: beyond it, charged as an overflowing quotient is.
        const auto p4simple = ASimple(*p4);
        if (!p4simple)
            return CulpaDelCociente(num4, divisor4, P4e, {{e0MasCsup, &E0MasCsup}});
        r.P2e = *p2;
        r.P4e = *p4simple;
    }
    return r;
}

// The texts of a vertex shown, "1_2" or "2_3": its force and its eccentricity on line 2, each by
// the vertex path (rounded, in invariant form, read back as a float, in display form).
struct TextosVertice {
    std::string P;
    std::string e;
};

template <typename T>
Esperado<std::string> TextoVertice(T valor, int decimales, const Culpable& que) {
    auto texto = TextoPantallaReleido(valor, decimales);
    if (!texto)
        return FueraDeRango(que);
    return std::move(*texto);
}

// A vertex shown: its force and its eccentricity, as the messages name them.
struct Vertice {
    const Culpable& P;
    const Culpable& e;
};
const Vertice V12{P12Mostrado, E12};
const Vertice V23{P23Mostrado, E23};
const Vertice V14{P14Mostrado, E14};

// The eccentricity of a vertex on one of its two lines: line 2 for 1-2 and 2-3, line 1 for 1-4,
// where it is cinf + M1/(FactorVacio·P14).
template <typename T>
Esperado<TextosVertice> MostrarVertice(const DatosDiseno& d, T P, const Vertice& v,
                                       FuncionRecta recta = Recta2) {
    Esperado<std::string> textoP = TextoVertice(P, 2, v.P);
    if (!textoP)
        return textoP.error();
    // A vertex at no force has no eccentricity: the field stays empty, never a made-up number.
    if (&v == &V14 && P == 0)
        return TextosVertice{std::move(*textoP), {}};
    const Esperado<float> m = recta(d, P);
    if (!m)
        return m.error();
    const auto e = Cociente(*m, P, v.e, {{static_cast<double>(P), &v.P}});
    if (!e)
        return e.error();
    Esperado<std::string> textoE = TextoVertice(*e, 3, v.e);
    if (!textoE)
        return textoE.error();
    return TextosVertice{std::move(*textoP), std::move(*textoE)};
}

// A force of the range with the precision in which it was computed, which decides its rounding
// and its number of digits.
struct Fuerza {
    double valor = 0;
    bool simple = true;
    const Culpable* culpable = nullptr; // the meeting with the line that gives it
};

template <typename T> std::string TextoRango(T valor) {
    return TextoPantallaRedondeado(valor, 2);
}
std::string TextoRango(const Fuerza& f) {
    return f.simple ? TextoRango(static_cast<float>(f.valor)) : TextoRango(f.valor);
}

// The four range fields: TxtPmax, TxtPmin, TxtDiferencia and TxtDifPorc.
struct TextosRango {
    std::string Pmax, Pmin, Diferencia, DifPorc;
};

const TextosRango NoCorta{std::string(TextoNoCorta), {}, {}, {}};

// The admissible forces on the eccentricity line: each line that meets it bounds P from above or
// from below, by whether the line bounds P·e from above (lines 1 and 2) or from below (lines 3
// and 4) and by which of the two is steeper. With the usual section (e0 beyond cinf and -csup)
// this comes to the maximum P1e or P2e and the minimum P4e; with e0 under cinf,
// line 3 gives the maximum (P3e) and line 1 a bound below zero.
struct Intervalo {
    std::optional<Fuerza> superior, inferior;
};

void Acotar(Intervalo& i, const Fuerza& f, bool cotaSuperior) {
    std::optional<Fuerza>& cota = cotaSuperior ? i.superior : i.inferior;
    // On a tie the line met later in the list gives the bound, as P2e does over P1e and P3e.
    if (!cota || (cotaSuperior ? f.valor <= cota->valor : f.valor >= cota->valor))
        cota = f;
}

Intervalo Admisibles(const DatosDiseno& d, const ResultadoDiseno& r) {
    Intervalo i;
    // A parallel line bounds nothing; the caller has made sure the eccentricity line lies on its
    // admissible side.
    if (!Paralela13(d)) {
        const bool masInclinada = d.e0 > d.cinf; // than lines 1 and 3
        Acotar(i, Fuerza{r.P1e, true, &P1e}, masInclinada);
        Acotar(i, Fuerza{r.P3e, false, &P3e}, !masInclinada);
    }
    if (!Paralela24(d)) {
        const bool masInclinada = d.e0 > -d.csup; // than lines 2 and 4
        Acotar(i, Fuerza{r.P2e, true, &P2e}, masInclinada);
        Acotar(i, Fuerza{r.P4e, true, &P4e}, !masInclinada);
    }
    return i;
}

// The difference from the minimum up to the maximum, in kN and in %, in the precision of the two.
template <typename T>
Esperado<TextosRango> ConIncremento(TextosRango t, T maximo, const Culpable& deMaximo, T minimo,
                                    const Culpable& deMinimo) {
    const Conjunto ambos = deMaximo.campos | deMinimo.campos;
    const T incremento = maximo - minimo;
    if (!Finito(incremento))
        return FueraDeRango(Culpable{"el incremento", ambos, Primera(ambos), true});
    const Culpable pmax{"Pmáx", deMaximo.campos, deMaximo.foco, true};
    const auto porc = Cociente(100 * incremento, maximo,
                               Culpable{"el incremento en %", ambos, Primera(ambos), true},
                               {{static_cast<double>(maximo), &pmax}});
    if (!porc)
        return porc.error();
    t.Diferencia = TextoRango(incremento);
    t.DifPorc = TextoRango(*porc);
    return t;
}

// A line parallel to the eccentricity line: whether the whole eccentricity line lies on its
// admissible side, where line a bounds P·e from above and line b from below.
Esperado<bool> LadoAdmisible(const DatosDiseno& d, FuncionRecta a, FuncionRecta b) {
    const Esperado<float> ma = a(d, 0.0);
    if (!ma)
        return ma.error();
    const Esperado<float> mb = b(d, 0.0);
    if (!mb)
        return mb.error();
    return !(*ma < 0 || *mb > 0);
}

// The range at the largest eccentricity. A line parallel to the eccentricity line meets it
// nowhere: where the whole eccentricity line lies on its admissible side it bounds nothing (never
// the placeholder), and where it lies on the other side no force is admissible. No bound above,
// none above zero, or one below the bound from below: no force is admissible either ("No corta",
// none). A bound from below that is missing or below zero comes back empty: the range starts at no
// force.
Esperado<std::optional<Intervalo>> IntervaloEnE0(const DatosDiseno& d, const ResultadoDiseno& r) {
    const struct {
        bool paralela;
        FuncionRecta superior, inferior;
    } pares[] = {{Paralela13(d), Recta1, Recta3}, {Paralela24(d), Recta2, Recta4}};
    for (const auto& par : pares) {
        if (!par.paralela)
            continue;
        const Esperado<bool> admisible = LadoAdmisible(d, par.superior, par.inferior);
        if (!admisible)
            return admisible.error();
        if (!*admisible)
            return std::optional<Intervalo>{};
    }
    Intervalo i = Admisibles(d, r);
    if (!i.superior || !(i.superior->valor > 0) ||
        (i.inferior && i.inferior->valor > i.superior->valor))
        return std::optional<Intervalo>{};
    if (i.inferior && !(i.inferior->valor >= 0))
        i.inferior.reset();
    return std::optional<Intervalo>{i};
}

Esperado<TextosRango> Rango(const DatosDiseno& d, const ResultadoDiseno& r) {
    const Esperado<std::optional<Intervalo>> i = IntervaloEnE0(d, r);
    if (!i)
        return i.error();
    if (!*i)
        return NoCorta;
    const Fuerza& maximo = *(*i)->superior;
    const std::string Pmax = TextoRango(maximo);
    // No bound above zero from below: the range starts at no force.
    if (!(*i)->inferior)
        return TextosRango{Pmax, "0", Pmax, "100"};
    const Fuerza& minimo = *(*i)->inferior;
    const TextosRango t{Pmax, TextoRango(minimo), {}, {}};
    if (maximo.simple && minimo.simple)
        return ConIncremento(t, static_cast<float>(maximo.valor), *maximo.culpable,
                             static_cast<float>(minimo.valor), *minimo.culpable);
    return ConIncremento(t, maximo.valor, *maximo.culpable, minimo.valor, *minimo.culpable);
}

} // namespace

Esperado<Calculo> CalcularResultados(const DatosDiseno& d) {
    const Esperado<Operandos> o = LeerOperandos(d);
    if (!o)
        return o.error();
    const Esperado<ResultadoDiseno> vertices = Vertices(d, *o);
    if (!vertices)
        return vertices.error();
    const Esperado<ResultadoDiseno> r = CortarExcentricidad(*vertices, d, o->fck);
    if (!r)
        return r.error();
    Esperado<TextosVertice> v12 = MostrarVertice(d, r->P12, V12);
    if (!v12)
        return v12.error();
    Esperado<TextosVertice> v23 = MostrarVertice(d, r->P23, V23);
    if (!v23)
        return v23.error();
    Esperado<TextosRango> rango = Rango(d, *r);
    if (!rango)
        return rango.error();
    // The vertex 1-4 came later than the others and is no part of the range: where its texts
    // cannot be formed (a value beyond float range) they stay empty, and a design that gave its
    // results before still gives them.
    Esperado<TextosVertice> v14 = MostrarVertice(d, r->P14, V14, Recta1);
    TextosVertice textos14 = v14 ? std::move(*v14) : TextosVertice{};
    // The texts are moved into the result, not copied.
    return Calculo{*r,
                   {.TxtPmax = std::move(rango->Pmax),
                    .TxtPmin = std::move(rango->Pmin),
                    .TxtDiferencia = std::move(rango->Diferencia),
                    .TxtDifPorc = std::move(rango->DifPorc),
                    .TxtP12 = std::move(v12->P),
                    .Txte12 = std::move(v12->e),
                    .TxtP23 = std::move(v23->P),
                    .Txte23 = std::move(v23->e),
                    .TxtP14 = std::move(textos14.P),
                    .Txte14 = std::move(textos14.e)}};
}

Esperado<std::optional<RangoFuerzas>> RangoEnE0(const DatosDiseno& d, const ResultadoDiseno& r) {
    const Esperado<std::optional<Intervalo>> i = IntervaloEnE0(d, r);
    if (!i)
        return i.error();
    if (!*i)
        return std::optional<RangoFuerzas>{};
    const double minimo = (*i)->inferior ? (*i)->inferior->valor : 0.0;
    return std::optional<RangoFuerzas>{RangoFuerzas{minimo, (*i)->superior->valor}};
}

} // namespace pretensado
