// The concrete strength on the tensioning day.
#include "Calculos.h"

#include "Aritmetica.h"

#include <cmath>

namespace pretensado {
namespace {

using namespace aritmetica;

// The strength coefficient on day j, or 0 outside days 3 to 28. The ranges are tested in this
// order, so day 7 takes the first one (both give the same value there).
double Coeficiente(float j, bool cementoRapido) {
    for (const TramoFckj& t : CrecimientoFckj[cementoRapido].Tramos)
        if (j >= t.Desde && j <= t.Hasta)
            return (j - t.Desde) * t.Crecimiento / (t.Hasta - t.Desde) + t.Base;
    return 0;
}

// The day's text as a day from 3 to 28, or none outside that range.
Esperado<std::optional<float>> DiaDelTexto(std::string_view dia) {
    const LecturaNumero<float> j = LeerNumeroConMotivo(dia);
    if (!j.valor)
        return TextoRechazado(j, Definir(Entrada::TxtDia).Rotulo, Definir(Entrada::TxtDia).Control);
    if (Coeficiente(*j.valor, false) == 0)
        return std::optional<float>();
    return std::optional<float>(*j.valor);
}

// The unrounded strength on day j by the chosen law.
Esperado<double> ResistenciaDelDia(std::string_view fck, float j, bool cementoRapido, LeyFckj ley) {
    const Esperado<double> valor = LeerFck(fck);
    if (!valor)
        return valor.error();
    double fckj = 0;
    if (ley == LeyFckj::Tabla) {
        fckj = *valor * Coeficiente(j, cementoRapido);
    } else {
        // EN 1992-1-1, 3.1.2: the mean strength (fck + 8) grows by beta_cc(t); s by the cement.
        const double s = CrecimientoFckj[cementoRapido].s;
        fckj = (*valor + 8) * std::exp(s * (1 - std::sqrt(28.0 / j))) - 8;
    }
    if (!Finito(fckj))
        return Fallo{"El valor de «" + std::string(Definir(Entrada::Cmbfck).Rotulo) +
                         "» está fuera del rango numérico.",
                     std::string(Definir(Entrada::Cmbfck).Control)};
    return fckj;
}

} // namespace

ResultadoFckj CalcularFckj(std::string_view fck, std::string_view dia, bool cementoRapido,
                           LeyFckj ley) {
    ResultadoFckj r;
    r.fck = std::string(fck);
    Esperado<std::optional<float>> j = DiaDelTexto(dia);
    if (j && !*j) {
        // Out of range: warn once and take the corrected day, which is in range.
        r.Advertencia = true;
        r.TextoDia = std::string(DiaCorregido);
        j = DiaDelTexto(DiaCorregido);
    }
    if (!j) {
        r.Error = j.error();
        return r;
    }
    const Esperado<double> fckj = ResistenciaDelDia(fck, **j, cementoRapido, ley);
    if (!fckj) {
        r.Error = fckj.error();
        return r;
    }
    r.fckj = *fckj;
    r.TextoFckj = TextoPantallaRedondeado(*fckj, 2);
    return r;
}

} // namespace pretensado
