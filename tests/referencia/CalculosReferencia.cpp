// The calculation from the data form's texts as the program first wrote it: the design record,
// the vertices and the force range, the strength on the tensioning day and the read-out, each
// shown value through the reference number texts.
#include "TextosReferencia.h"

#include "Aritmetica.h"
#include "Rectas.h"

#include <cmath>
#include <limits>
#include <span>

namespace pretensado::referencia {
namespace {

using namespace aritmetica;

Esperado<double> LeerFck(std::string_view texto);

constexpr double Infinito = std::numeric_limits<double>::infinity();

// A checked quotient: an operand that overflowed, a zero divisor or a result that is not finite
// is a failure. An overflowed divisor would otherwise turn into a quotient of zero.
template <typename N, typename D>
Esperado<decltype(N{} / D{})> Cociente(N numerador, D divisor, const std::string& que) {
    if (!Finito(numerador) || !Finito(divisor))
        return FueraDeRango(que);
    if (divisor == 0)
        return DivideCero(que);
    const auto valor = numerador / divisor;
    if (!Finito(valor))
        return FueraDeRango(que);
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
        return DivisorCero("vinf", "la tensión de la fibra inferior", "Txtvinf");
    if (d.vsup == 0)
        return DivisorCero("vsup", "la tensión de la fibra superior", "Txtvsup");
    const float sumaNucleo = d.cinf + d.csup;
    if (!Finito(sumaNucleo))
        return FueraDeRango("cinf + csup");
    if (sumaNucleo == 0)
        return Fallo{"cinf + csup es cero: las cuatro rectas son paralelas y no se cortan.",
                     "Txtcinf"};
    const Esperado<double> fck = LeerFck(d.fck);
    if (!fck)
        return fck.error();
    // A divisor inside the vertex 2-3; the others inside the formulas are formed in double.
    if (!Finito(d.vinf * d.FactorVacio))
        return FueraDeRango("la tensión de la fibra inferior en vacío");
    return Operandos{*fck, sumaNucleo};
}

// The four vertices; the precision of each follows from its operands.
Esperado<ResultadoDiseno> Vertices(const DatosDiseno& d, const Operandos& o) {
    const float FV = d.FactorVacio;
    const double FS = d.FactorServicio;
    const double num14 = -d.M1 / FV + d.Mkfrec / FS - (d.fctk * 1000 * d.Inerc) / (d.vinf * FS);
    const auto p14 = Cociente(num14, o.sumaNucleo, "el vértice 1-4");
    if (!p14)
        return p14.error();
    const auto p12 =
        Cociente(600 * d.fckj * d.Inerc, (d.vinf * FV) * o.sumaNucleo, "P1_2 (el vértice 1-2)");
    if (!p12)
        return p12.error();
    const double num23 = d.M1 / FV - d.Mkfrec / FS +
                         (0.6 * d.Inerc * 1000) * (d.fckj / (d.vinf * FV) + o.fck / (d.vsup * FS));
    const auto p23 = Cociente(num23, o.sumaNucleo, "P2_3 (el vértice 2-3)");
    if (!p23)
        return p23.error();
    const double num34 = (1000 * d.Inerc) * (0.6 * o.fck / d.vsup - d.fctk / d.vinf);
    const auto p34 = Cociente(num34, FS * o.sumaNucleo, "el vértice 3-4");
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
        const auto p1 = Cociente(d.M1, (d.e0 - d.cinf) * FV,
                                 "el corte de la línea de excentricidad con la recta 1");
        if (!p1)
            return p1.error();
        const auto p3 = Cociente(d.Mkfrec - 600 * d.Inerc * fck / d.vsup, (d.e0 - d.cinf) * FS,
                                 "el corte de la línea de excentricidad con la recta 3");
        if (!p3)
            return p3.error();
        r.P1e = *p1;
        r.P3e = *p3;
    }
    r.P2e = SinCorte;
    r.P4e = static_cast<float>(SinCorte);
    if (!Paralela24(d)) {
        const std::string que4 = "el corte de la línea de excentricidad con la recta 4";
        const auto p2 = Cociente(d.M1 + 600 * d.Inerc * d.fckj / d.vinf, (d.e0 + d.csup) * FV,
                                 "el corte de la línea de excentricidad con la recta 2");
        if (!p2)
            return p2.error();
        const auto p4 =
            Cociente(d.Mkfrec - 1000 * d.fctk * d.Inerc / d.vinf, (d.csup + d.e0) * FS, que4);
        if (!p4)
            return p4.error();
        const auto p4simple = ASimple(*p4);
        if (!p4simple)
            return FueraDeRango(que4);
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
Esperado<std::string> TextoVertice(T valor, int decimales, const std::string& que) {
    const auto leido = LeerNumero(TextoInvariante(Redondear(valor, decimales)));
    if (!leido)
        return FueraDeRango(que);
    return TextoPantalla(*leido);
}

template <typename T>
Esperado<TextosVertice> MostrarVertice(const DatosDiseno& d, T P, const std::string& vertice) {
    const Esperado<std::string> textoP = TextoVertice(P, 2, "P" + vertice);
    if (!textoP)
        return textoP.error();
    const Esperado<float> m = Recta2(d, P);
    if (!m)
        return m.error();
    const auto e = Cociente(*m, P, "e" + vertice);
    if (!e)
        return e.error();
    const Esperado<std::string> textoE = TextoVertice(*e, 3, "e" + vertice);
    if (!textoE)
        return textoE.error();
    return TextosVertice{*textoP, *textoE};
}

// A force of the range with the precision in which it was computed, which decides its rounding
// and its number of digits.
struct Fuerza {
    double valor = 0;
    bool simple = true;
};

template <typename T> std::string TextoRango(T valor) {
    return TextoPantalla(Redondear(valor, 2));
}
std::string TextoRango(const Fuerza& f) {
    return f.simple ? TextoRango(static_cast<float>(f.valor)) : TextoRango(f.valor);
}

// The four range fields: TxtPmax, TxtPmin, TxtDiferencia and TxtDifPorc.
struct TextosRango {
    std::string Pmax, Pmin, Diferencia, DifPorc;
};

const TextosRango NoCorta{std::string(TextoNoCorta), {}, {}, {}};

// The upper bound on the eccentricity line from its meetings with lines 1 to 3 (infinite where
// parallel), or nothing when no force is admissible.
std::optional<Fuerza> Maximo(const ResultadoDiseno& r, double p1e, double p2e, double p3e,
                             bool paralela24) {
    if (p1e > 0 && p1e < p2e) {
        if (p1e < r.P14)
            return std::nullopt;
        return Fuerza{p1e, true};
    }
    if (p3e > 0 && p3e < r.P23)
        return Fuerza{p3e, false};
    if (!paralela24)
        return Fuerza{p2e, true};
    // Line 2 bounds nothing here; line 3 is the upper bound.
    if (p3e > 0)
        return Fuerza{p3e, false};
    return std::nullopt;
}

// The difference from the minimum up to the maximum, in kN and in %, in the maximum's precision.
template <typename T> Esperado<TextosRango> ConIncremento(TextosRango t, T maximo, float minimo) {
    const T incremento = maximo - minimo;
    if (!Finito(incremento))
        return FueraDeRango("el incremento");
    const auto porc = Cociente(100 * incremento, maximo, "el incremento en %");
    if (!porc)
        return porc.error();
    t.Diferencia = TextoRango(incremento);
    t.DifPorc = TextoRango(*porc);
    return t;
}

// The range at the largest eccentricity. A line parallel to the eccentricity line meets it
// nowhere: where the whole eccentricity line lies on its admissible side it bounds nothing
// (an infinite force in the comparisons, never the placeholder), and where it lies on the
// other side no force is admissible.
Esperado<TextosRango> Rango(const DatosDiseno& d, const ResultadoDiseno& r) {
    const bool paralela13 = Paralela13(d), paralela24 = Paralela24(d);
    const double p1e = paralela13 ? Infinito : r.P1e;
    const double p3e = paralela13 ? Infinito : r.P3e;
    if (paralela24) {
        const Esperado<float> m2 = Recta2(d, 0.0);
        if (!m2)
            return m2.error();
        const Esperado<float> m4 = Recta4(d, 0.0);
        if (!m4)
            return m4.error();
        if (*m2 < 0 || *m4 > 0)
            return NoCorta;
    }
    const std::optional<Fuerza> maximo =
        Maximo(r, p1e, paralela24 ? Infinito : r.P2e, p3e, paralela24);
    if (!maximo)
        return NoCorta;
    const std::string Pmax = TextoRango(*maximo);
    // Parallel to lines 2 and 4 there is no minimum above zero.
    if (paralela24 || !(r.P4e >= 0))
        return TextosRango{Pmax, "0", Pmax, "100"};
    const TextosRango t{Pmax, TextoRango(r.P4e), {}, {}};
    if (maximo->simple)
        return ConIncremento(t, static_cast<float>(maximo->valor), r.P4e);
    return ConIncremento(t, maximo->valor, r.P4e);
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
    const Esperado<TextosVertice> v12 = MostrarVertice(d, r->P12, "1_2");
    if (!v12)
        return v12.error();
    const Esperado<TextosVertice> v23 = MostrarVertice(d, r->P23, "2_3");
    if (!v23)
        return v23.error();
    const Esperado<TextosRango> rango = Rango(d, *r);
    if (!rango)
        return rango.error();
    return Calculo{*r,
                   {.TxtPmax = rango->Pmax,
                    .TxtPmin = rango->Pmin,
                    .TxtDiferencia = rango->Diferencia,
                    .TxtDifPorc = rango->DifPorc,
                    .TxtP12 = v12->P,
                    .Txte12 = v12->e,
                    .TxtP23 = v23->P,
                    .Txte23 = v23->e}};
}

// Reading the design record.
namespace {

constexpr double FactorServicioConstante = 0.9;
constexpr float FactorVacioConstante = 1.1f;
constexpr std::string_view EtiquetaFck = "fck(MPa)";
constexpr std::string_view ControlFck = "Cmbfck";

// A number field: where its text comes from, where its value goes, and how the failure names it.
struct Campo {
    std::string TextosDatos::*texto;
    float DatosDiseno::*destino;
    std::string_view etiqueta;
    std::string_view control;
};

// The fields before and after the strength list, each in the form's order.
constexpr Campo Momentos[] = {
    {&TextosDatos::TxtM1, &DatosDiseno::M1, "M1 (KN·m)", "TxtM1"},
    {&TextosDatos::TxtMkfrec, &DatosDiseno::Mkfrec, "Mk,frec (KN·m)", "TxtMkfrec"},
    {&TextosDatos::Txtfckj, &DatosDiseno::fckj, "fck,j(MPa)", "Txtfckj"},
};
constexpr Campo Geometria[] = {
    {&TextosDatos::Txtvsup, &DatosDiseno::vsup, "vsup", "Txtvsup"},
    {&TextosDatos::Txtvinf, &DatosDiseno::vinf, "vinf", "Txtvinf"},
    {&TextosDatos::Txtcsup, &DatosDiseno::csup, "csup", "Txtcsup"},
    {&TextosDatos::Txtcinf, &DatosDiseno::cinf, "cinf", "Txtcinf"},
    {&TextosDatos::TxtInerc, &DatosDiseno::Inerc, "Inerc.", "TxtInerc"},
    {&TextosDatos::Txte0, &DatosDiseno::e0, "e0", "Txte0"},
};

// Reads the fields into d in their order; the first that is no number ends the reading.
Esperado<DatosDiseno> LeerCampos(DatosDiseno d, const TextosDatos& t,
                                 std::span<const Campo> campos) {
    for (const Campo& c : campos) {
        const auto valor = LeerNumero(t.*c.texto);
        if (!valor)
            return NoEsNumero(c.etiqueta, c.control);
        d.*c.destino = *valor;
    }
    return d;
}

Esperado<double> LeerFck(std::string_view texto) {
    if (const auto fck = LeerNumeroComa(texto))
        return *fck;
    return NoEsNumero(EtiquetaFck, ControlFck);
}

} // namespace

Esperado<DatosDiseno> LeerDatos(const TextosDatos& t) {
    const Esperado<DatosDiseno> momentos = LeerCampos(DatosDiseno{}, t, Momentos);
    if (!momentos)
        return momentos.error();
    const Esperado<double> fck = LeerFck(t.Cmbfck);
    if (!fck)
        return fck.error();
    if (*fck < 0)
        return Fallo{"El valor de «" + std::string(EtiquetaFck) + "» no puede ser negativo.",
                     std::string(ControlFck)};
    DatosDiseno d = *momentos;
    d.fck = t.Cmbfck;
    d.fctk = CalcularFctk(*fck);
    d.FactorServicio = FactorServicioConstante;
    d.FactorVacio = FactorVacioConstante;
    return LeerCampos(d, t, Geometria);
}

// The strength on the tensioning day.
namespace {

// The strength coefficient on day j, or 0 outside days 3 to 28. The ranges are tested in this
// order, so day 7 takes the first one (both give the same value there).
double Coeficiente(float j, bool cementoRapido) {
    if (j >= 3 && j <= 7)
        return (j - 3) * (cementoRapido ? 0.2 : 0.25) / 4 + (cementoRapido ? 0.55 : 0.4);
    if (j >= 7 && j <= 28)
        return (j - 7) * (cementoRapido ? 0.25 : 0.35) / 21 + (cementoRapido ? 0.75 : 0.65);
    return 0;
}

// The coefficient of the day's text, 0 outside days 3 to 28.
Esperado<double> CoeficienteDelDia(std::string_view dia, bool cementoRapido) {
    const auto j = LeerNumero(dia);
    if (!j)
        return NoEsNumero("Día j para tesar", "TxtDia");
    return Coeficiente(*j, cementoRapido);
}

// The unrounded strength for a coefficient of the day.
Esperado<double> ResistenciaDelDia(std::string_view fck, double coeficiente) {
    const Esperado<double> valor = LeerFck(fck);
    if (!valor)
        return valor.error();
    const double fckj = *valor * coeficiente;
    if (!Finito(fckj))
        return Fallo{"El valor de «fck(MPa)» está fuera del rango numérico.", "Cmbfck"};
    return fckj;
}

} // namespace

ResultadoFckj CalcularFckj(std::string_view fck, std::string_view dia, bool cementoRapido) {
    ResultadoFckj r;
    r.fck = std::string(fck);
    Esperado<double> coeficiente = CoeficienteDelDia(dia, cementoRapido);
    if (coeficiente && *coeficiente == 0) {
        // Out of range: warn once and take the corrected day, which is in range.
        r.Advertencia = true;
        r.TextoDia = std::string(DiaCorregido);
        coeficiente = CoeficienteDelDia(DiaCorregido, cementoRapido);
    }
    if (!coeficiente) {
        r.Error = coeficiente.error();
        return r;
    }
    const Esperado<double> fckj = ResistenciaDelDia(fck, *coeficiente);
    if (!fckj) {
        r.Error = fckj.error();
        return r;
    }
    r.fckj = *fckj;
    r.TextoFckj = TextoPantalla(Redondear(*fckj, 2));
    return r;
}

LecturaCursor LeerCursor(double x, const EscalaGrafico& escala, std::string_view textoE0) {
    LecturaCursor l{"P:", "P·e:"};
    if (escala.EscalaX == 0)
        return l;
    const double P = x / escala.EscalaX - escala.MargenX;
    if (!Finito(P))
        return l;
    l.TextoP = "P: " + TextoInvariante(Redondear(P, 2));
    const std::optional<float> e = LeerNumero(textoE0);
    if (!e)
        return l;
    const double M = P * static_cast<double>(*e);
    if (Finito(M))
        l.TextoPxe = "P·e: " + TextoInvariante(Redondear(M, 2));
    return l;
}

} // namespace pretensado::referencia
