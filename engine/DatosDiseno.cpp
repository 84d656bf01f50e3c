// Reading the design record from the data form's texts.
#include "DatosDiseno.h"

#include "NumeroTexto.h"

#include <cmath>

namespace pretensado {
namespace {

constexpr double FactorServicioConstante = 0.9;
constexpr float FactorVacioConstante = 1.1f;

Fallo NoEsNumero(std::string_view etiqueta, std::string_view control) {
    return Fallo{"El valor de «" + std::string(etiqueta) + "» no es un número.",
                 std::string(control)};
}

} // namespace

double CalcularFctk(double fck) {
    // The power first, with the exponent 2/3 in double precision, then the factor.
    return 0.21 * std::pow(fck, 2.0 / 3.0);
}

Esperado<DatosDiseno> LeerDatos(const TextosDatos& t) {
    DatosDiseno d;
    // Each number field in the form's order; the first that does not convert ends the reading.
    struct Campo {
        const std::string* texto;
        float* destino;
        std::string_view etiqueta;
        std::string_view control;
    };
    const Campo momentos[] = {
        {&t.TxtM1, &d.M1, "M1 (KN·m)", "TxtM1"},
        {&t.TxtMkfrec, &d.Mkfrec, "Mk,frec (KN·m)", "TxtMkfrec"},
        {&t.Txtfckj, &d.fckj, "fck,j(MPa)", "Txtfckj"},
    };
    const Campo geometria[] = {
        {&t.Txtvsup, &d.vsup, "vsup", "Txtvsup"},      {&t.Txtvinf, &d.vinf, "vinf", "Txtvinf"},
        {&t.Txtcsup, &d.csup, "csup", "Txtcsup"},      {&t.Txtcinf, &d.cinf, "cinf", "Txtcinf"},
        {&t.TxtInerc, &d.Inerc, "Inerc.", "TxtInerc"}, {&t.Txte0, &d.e0, "e0", "Txte0"},
    };
    const auto leer = [](const Campo& c) -> std::optional<Fallo> {
        const auto valor = LeerNumero(*c.texto);
        if (!valor)
            return NoEsNumero(c.etiqueta, c.control);
        *c.destino = *valor;
        return std::nullopt;
    };

    for (const Campo& c : momentos)
        if (auto fallo = leer(c))
            return *fallo;
    d.fck = t.Cmbfck;
    const auto fck = LeerNumeroComa(d.fck);
    if (!fck)
        return NoEsNumero("fck(MPa)", "Cmbfck");
    if (*fck < 0)
        return Fallo{"El valor de «fck(MPa)» no puede ser negativo.", "Cmbfck"};
    d.fctk = CalcularFctk(*fck);
    for (const Campo& c : geometria)
        if (auto fallo = leer(c))
            return *fallo;
    d.FactorServicio = FactorServicioConstante;
    d.FactorVacio = FactorVacioConstante;
    return d;
}

} // namespace pretensado
