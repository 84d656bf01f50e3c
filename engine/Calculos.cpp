// The vertices of the admissible region and the force range at the largest eccentricity.
#include "Calculos.h"

#include "Aritmetica.h"

#include <limits>

namespace pretensado {
namespace {

using namespace aritmetica;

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

// A force of the range with the precision in which it was computed, which decides its rounding
// and its number of digits.
struct Fuerza {
    double valor = 0;
    bool simple = true;
};

std::string TextoRango(const Fuerza& f) {
    return f.simple ? TextoPantalla(Redondear(static_cast<float>(f.valor), 2))
                    : TextoPantalla(Redondear(f.valor, 2));
}

// The vertex path: the rounded value in invariant form, read back as a float, in display form.
template <typename T>
Esperado<std::string> TextoVertice(T valor, int decimales, const std::string& que) {
    const auto leido = LeerNumero(TextoInvariante(Redondear(valor, decimales)));
    if (!leido)
        return FueraDeRango(que);
    return TextoPantalla(*leido);
}

#define PRETENSADO_TOMAR(var, expr)                                                                \
    auto var##_e = (expr);                                                                         \
    if (!var##_e)                                                                                  \
        return var##_e.error();                                                                    \
    const auto var = *var##_e

} // namespace

Esperado<Calculo> CalcularResultados(const DatosDiseno& d) {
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
    const auto fckLeido = LeerNumeroComa(d.fck);
    if (!fckLeido)
        return Fallo{"El valor de «fck(MPa)» no es un número.", "Cmbfck"};
    const double fck = *fckLeido;
    const float FV = d.FactorVacio;
    const double FS = d.FactorServicio;

    // A divisor inside the vertex 2-3; the others inside the formulas are formed in double.
    if (!Finito(d.vinf * FV))
        return FueraDeRango("la tensión de la fibra inferior en vacío");

    Calculo c;
    ResultadoDiseno& r = c.Resultado;

    // Vertices; the precision of each follows from its operands.
    {
        const double num = -d.M1 / FV + d.Mkfrec / FS - (d.fctk * 1000 * d.Inerc) / (d.vinf * FS);
        PRETENSADO_TOMAR(v, Cociente(num, sumaNucleo, "el vértice 1-4"));
        r.P14 = v;
    }
    {
        PRETENSADO_TOMAR(v, Cociente(600 * d.fckj * d.Inerc, (d.vinf * FV) * sumaNucleo,
                                     "P1_2 (el vértice 1-2)"));
        r.P12 = v;
    }
    {
        const double num = d.M1 / FV - d.Mkfrec / FS +
                           (0.6 * d.Inerc * 1000) * (d.fckj / (d.vinf * FV) + fck / (d.vsup * FS));
        PRETENSADO_TOMAR(v, Cociente(num, sumaNucleo, "P2_3 (el vértice 2-3)"));
        r.P23 = v;
    }
    {
        const double num = (1000 * d.Inerc) * (0.6 * fck / d.vsup - d.fctk / d.vinf);
        PRETENSADO_TOMAR(v, Cociente(num, FS * sumaNucleo, "el vértice 3-4"));
        r.P34 = v;
    }

    // The eccentricity line against lines 1 and 3, and against lines 2 and 4.
    const bool paralela13 = d.cinf == d.e0;
    const bool paralela24 = -d.csup == d.e0;
    if (paralela13) {
        r.P1e = SinCorte;
        r.P3e = SinCorte;
    } else {
        PRETENSADO_TOMAR(p1, Cociente(d.M1, (d.e0 - d.cinf) * FV,
                                      "el corte de la línea de excentricidad con la recta 1"));
        PRETENSADO_TOMAR(p3, Cociente(d.Mkfrec - 600 * d.Inerc * fck / d.vsup, (d.e0 - d.cinf) * FS,
                                      "el corte de la línea de excentricidad con la recta 3"));
        r.P1e = p1;
        r.P3e = p3;
    }
    if (paralela24) {
        r.P2e = SinCorte;
        r.P4e = static_cast<float>(SinCorte);
    } else {
        PRETENSADO_TOMAR(p2, Cociente(d.M1 + 600 * d.Inerc * d.fckj / d.vinf, (d.e0 + d.csup) * FV,
                                      "el corte de la línea de excentricidad con la recta 2"));
        PRETENSADO_TOMAR(p4,
                         Cociente(d.Mkfrec - 1000 * d.fctk * d.Inerc / d.vinf, (d.csup + d.e0) * FS,
                                  "el corte de la línea de excentricidad con la recta 4"));
        const auto p4simple = ASimple(p4);
        if (!p4simple)
            return FueraDeRango("el corte de la línea de excentricidad con la recta 4");
        r.P2e = p2;
        r.P4e = *p4simple;
    }

    // The two vertices shown, with their eccentricities on line 2.
    TextosResultado& t = c.Textos;
    {
        PRETENSADO_TOMAR(texto, TextoVertice(r.P12, 2, "P1_2"));
        t.TxtP12 = texto;
        PRETENSADO_TOMAR(m, Recta2(d, r.P12));
        PRETENSADO_TOMAR(e, Cociente(m, r.P12, "e1_2"));
        PRETENSADO_TOMAR(textoE, TextoVertice(e, 3, "e1_2"));
        t.Txte12 = textoE;
    }
    {
        PRETENSADO_TOMAR(texto, TextoVertice(r.P23, 2, "P2_3"));
        t.TxtP23 = texto;
        PRETENSADO_TOMAR(m, Recta2(d, r.P23));
        PRETENSADO_TOMAR(e, Cociente(m, r.P23, "e2_3"));
        PRETENSADO_TOMAR(textoE, TextoVertice(e, 3, "e2_3"));
        t.Txte23 = textoE;
    }

    // The range at the largest eccentricity. A line parallel to the eccentricity line meets it
    // nowhere: where the whole eccentricity line lies on its admissible side it bounds nothing
    // (an infinite force in the comparisons, never the placeholder), and where it lies on the
    // other side no force is admissible.
    const auto noCorta = [&]() -> Esperado<Calculo> {
        t.TxtPmax = TextoNoCorta;
        t.TxtPmin.clear();
        t.TxtDiferencia.clear();
        t.TxtDifPorc.clear();
        return c;
    };
    double p1e = r.P1e, p2e = r.P2e, p3e = r.P3e;
    bool sinMinimo = false;
    if (paralela13) {
        p1e = Infinito;
        p3e = Infinito;
    }
    if (paralela24) {
        PRETENSADO_TOMAR(m2, Recta2(d, 0.0));
        PRETENSADO_TOMAR(m4, Recta4(d, 0.0));
        if (m2 < 0 || m4 > 0)
            return noCorta();
        p2e = Infinito;
        sinMinimo = true;
    }

    Fuerza maximo;
    if (p1e > 0 && p1e < p2e) {
        if (p1e < r.P14)
            return noCorta();
        maximo = {p1e, true};
    } else if (p3e > 0 && p3e < r.P23) {
        maximo = {p3e, false};
    } else if (!paralela24) {
        maximo = {p2e, true};
    } else if (p3e > 0) {
        // Line 2 bounds nothing here; line 3 is the upper bound.
        maximo = {p3e, false};
    } else {
        return noCorta();
    }
    t.TxtPmax = TextoRango(maximo);

    if (sinMinimo || !(r.P4e >= 0)) {
        t.TxtPmin = "0";
        t.TxtDiferencia = t.TxtPmax;
        t.TxtDifPorc = "100";
        return c;
    }
    t.TxtPmin = TextoRango({r.P4e, true});
    if (maximo.simple) {
        const float maxf = static_cast<float>(maximo.valor);
        const float incremento = maxf - r.P4e;
        if (!Finito(incremento))
            return FueraDeRango("el incremento");
        PRETENSADO_TOMAR(porc, Cociente(100 * incremento, maxf, "el incremento en %"));
        t.TxtDiferencia = TextoRango({incremento, true});
        t.TxtDifPorc = TextoRango({porc, true});
    } else {
        const double incremento = maximo.valor - r.P4e;
        if (!Finito(incremento))
            return FueraDeRango("el incremento");
        PRETENSADO_TOMAR(porc, Cociente(100 * incremento, maximo.valor, "el incremento en %"));
        t.TxtDiferencia = TextoRango({incremento, false});
        t.TxtDifPorc = TextoRango({porc, false});
    }
    return c;
}

} // namespace pretensado
