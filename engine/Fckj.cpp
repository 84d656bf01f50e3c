// The concrete strength on the tensioning day.
#include "Calculos.h"

#include "Aritmetica.h"

namespace pretensado {
namespace {

using namespace aritmetica;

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
    const LecturaNumero<float> j = LeerNumeroConMotivo(dia);
    if (!j.valor)
        return TextoRechazado(j, Definir(Entrada::TxtDia).Rotulo, Definir(Entrada::TxtDia).Control);
    return Coeficiente(*j.valor, cementoRapido);
}

// The unrounded strength for a coefficient of the day.
Esperado<double> ResistenciaDelDia(std::string_view fck, double coeficiente) {
    const Esperado<double> valor = LeerFck(fck);
    if (!valor)
        return valor.error();
    const double fckj = *valor * coeficiente;
    if (!Finito(fckj))
        return Fallo{"El valor de «" + std::string(Definir(Entrada::Cmbfck).Rotulo) +
                         "» está fuera del rango numérico.",
                     std::string(Definir(Entrada::Cmbfck).Control)};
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
    r.TextoFckj = TextoPantallaRedondeado(*fckj, 2);
    return r;
}

} // namespace pretensado
