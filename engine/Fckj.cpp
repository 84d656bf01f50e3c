// The concrete strength on the tensioning day.
#include "Calculos.h"

#include <cmath>

namespace pretensado {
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

} // namespace

ResultadoFckj CalcularFckj(std::string_view fck, std::string_view dia, bool cementoRapido) {
    ResultadoFckj r;
    r.fck = std::string(fck);
    for (;;) {
        const auto j = LeerNumero(dia);
        if (!j) {
            r.Error = Fallo{"El valor de «Día j para tesar» no es un número.", "TxtDia"};
            return r;
        }
        const double coeficiente = Coeficiente(*j, cementoRapido);
        if (coeficiente == 0) {
            // Out of range: warn once and take the corrected day, which is in range.
            r.Advertencia = true;
            r.TextoDia = std::string(DiaCorregido);
            dia = DiaCorregido;
            continue;
        }
        const auto valorFck = LeerNumeroComa(fck);
        if (!valorFck) {
            r.Error = Fallo{"El valor de «fck(MPa)» no es un número.", "Cmbfck"};
            return r;
        }
        const double fckj = *valorFck * coeficiente;
        if (!std::isfinite(fckj)) {
            r.Error = Fallo{"El valor de «fck(MPa)» está fuera del rango numérico.", "Cmbfck"};
            return r;
        }
        r.fckj = fckj;
        r.TextoFckj = TextoPantalla(Redondear(fckj, 2));
        return r;
    }
}

} // namespace pretensado
