// The four stress-limit lines, computed in double precision and rounded to float.
#include "Rectas.h"

#include "Aritmetica.h"

namespace pretensado {
namespace {

using namespace aritmetica;
using enum Entrada;

constexpr Culpable Vinf = DeCampos("vinf", Txtvinf);
constexpr Culpable Vsup = DeCampos("vsup", Txtvsup);
// Each line at a force P, by the fields its terms come from.
constexpr Culpable Lineas[] = {
    Magnitud("la recta 1", {TxtM1, Txtcinf}),
    Magnitud("la recta 2", {TxtM1, Txtfckj, Txtvinf, Txtcsup, TxtInerc}),
    Magnitud("la recta 3", {TxtMkfrec, Cmbfck, Txtvsup, Txtcinf, TxtInerc}),
    Magnitud("la recta 4", {TxtMkfrec, Cmbfck, Txtvinf, Txtcsup, TxtInerc}),
};

Esperado<float> Resultado(double valor, int recta) {
    if (const auto v = ASimple(valor))
        return *v;
    return FueraDeRango(Lineas[recta - 1]);
}

} // namespace

Esperado<float> Recta1(const DatosDiseno& d, double P) {
    if (d.FactorVacio == 0)
        return FactorCero("El factor en vacío", "la recta 1");
    return Resultado(P * d.cinf + double(d.M1) / d.FactorVacio, 1);
}

Esperado<float> Recta2(const DatosDiseno& d, double P) {
    if (d.vinf == 0)
        return DivisorCero(Vinf, "la recta 2");
    if (d.FactorVacio == 0)
        return FactorCero("El factor en vacío", "la recta 2");
    const double tension = 600.0 * d.fckj * d.Inerc / (double(d.vinf) * d.FactorVacio);
    return Resultado(-(P * d.csup) + double(d.M1) / d.FactorVacio + tension, 2);
}

Esperado<float> Recta3(const DatosDiseno& d, double P) {
    if (d.vsup == 0)
        return DivisorCero(Vsup, "la recta 3");
    if (d.FactorServicio == 0)
        return FactorCero("El factor en servicio", "la recta 3");
    const Esperado<double> fck = LeerFck(d.fck);
    if (!fck)
        return fck.error();
    const double tension = 600.0 * *fck * d.Inerc / (double(d.vsup) * d.FactorServicio);
    return Resultado(P * d.cinf + d.Mkfrec / d.FactorServicio - tension, 3);
}

Esperado<float> Recta4(const DatosDiseno& d, double P) {
    if (d.vinf == 0)
        return DivisorCero(Vinf, "la recta 4");
    if (d.FactorServicio == 0)
        return FactorCero("El factor en servicio", "la recta 4");
    const double tension = 1000.0 * d.fctk * d.Inerc / (double(d.vinf) * d.FactorServicio);
    return Resultado(-(P * d.csup) + d.Mkfrec / d.FactorServicio - tension, 4);
}

} // namespace pretensado
