// The four stress-limit lines, computed in double precision and rounded to float.
#include "Rectas.h"

#include "Aritmetica.h"

namespace pretensado {
namespace {

using namespace aritmetica;

Esperado<float> Resultado(double valor, const char* recta) {
    if (const auto v = ASimple(valor))
        return *v;
    return FueraDeRango(recta);
}

} // namespace

Esperado<float> Recta1(const DatosDiseno& d, double P) {
    if (d.FactorVacio == 0)
        return DivisorCero("El factor en vacío", "la recta 1");
    return Resultado(P * d.cinf + double(d.M1) / d.FactorVacio, "la recta 1");
}

Esperado<float> Recta2(const DatosDiseno& d, double P) {
    if (d.vinf == 0)
        return DivisorCero("vinf", "la recta 2", "Txtvinf");
    if (d.FactorVacio == 0)
        return DivisorCero("El factor en vacío", "la recta 2");
    const double tension = 600.0 * d.fckj * d.Inerc / (double(d.vinf) * d.FactorVacio);
    return Resultado(-(P * d.csup) + double(d.M1) / d.FactorVacio + tension, "la recta 2");
}

Esperado<float> Recta3(const DatosDiseno& d, double P) {
    if (d.vsup == 0)
        return DivisorCero("vsup", "la recta 3", "Txtvsup");
    if (d.FactorServicio == 0)
        return DivisorCero("El factor en servicio", "la recta 3");
    const Esperado<double> fck = LeerFck(d.fck);
    if (!fck)
        return fck.error();
    const double tension = 600.0 * *fck * d.Inerc / (double(d.vsup) * d.FactorServicio);
    return Resultado(P * d.cinf + d.Mkfrec / d.FactorServicio - tension, "la recta 3");
}

Esperado<float> Recta4(const DatosDiseno& d, double P) {
    if (d.vinf == 0)
        return DivisorCero("vinf", "la recta 4", "Txtvinf");
    if (d.FactorServicio == 0)
        return DivisorCero("El factor en servicio", "la recta 4");
    const double tension = 1000.0 * d.fctk * d.Inerc / (double(d.vinf) * d.FactorServicio);
    return Resultado(-(P * d.csup) + d.Mkfrec / d.FactorServicio - tension, "la recta 4");
}

} // namespace pretensado
