// Reading the design record from the data form's texts.
#include "DatosDiseno.h"

#include "Aritmetica.h"
#include "NumeroTexto.h"

#include <cmath>

namespace pretensado {
namespace {

using aritmetica::TextoRechazado;

constexpr double FactorServicioConstante = 0.9;
constexpr float FactorVacioConstante = 1.1f;
constexpr const DefinicionEntrada& Fck = Definir(Entrada::Cmbfck);

// Reads the number entries from desde to hasta in the form's order into d; the first that is no
// number ends the reading.
Esperado<DatosDiseno> LeerNumeros(DatosDiseno d, const TextosDatos& t, Entrada desde,
                                  Entrada hasta) {
    for (auto i = static_cast<std::size_t>(desde); i <= static_cast<std::size_t>(hasta); ++i) {
        const Entrada e = EntradaNumero(i);
        if (!Lugar(e).Valor)
            continue;
        const LecturaNumero<float> lectura = LeerNumeroConMotivo(t.*Lugar(e).Texto);
        if (!lectura.valor)
            return TextoRechazado(lectura, Definir(e).Rotulo, Definir(e).Control);
        d.*Lugar(e).Valor = *lectura.valor;
    }
    return d;
}

} // namespace

Esperado<double> LeerFck(std::string_view texto) {
    const LecturaNumero<double> lectura = LeerNumeroComaConMotivo(texto);
    if (!lectura.valor)
        return TextoRechazado(lectura, Fck.Rotulo, Fck.Control);
    return *lectura.valor;
}

double CalcularFctk(double fck) {
    // The power first, with the exponent 2/3 in double precision, then the factor.
    return 0.21 * std::pow(fck, 2.0 / 3.0);
}

Esperado<DatosDiseno> LeerDatos(const TextosDatos& t) {
    // The strength on the day is read before the strength list, the geometry after it.
    const Esperado<DatosDiseno> momentos =
        LeerNumeros(DatosDiseno{}, t, Entrada::TxtM1, Entrada::Txtfckj);
    if (!momentos)
        return momentos.error();
    const Esperado<double> fck = LeerFck(t.Cmbfck);
    if (!fck)
        return fck.error();
    if (*fck < 0)
        return Fallo{"El valor de «" + std::string(Fck.Rotulo) + "» no puede ser negativo.",
                     std::string(Fck.Control)};
    DatosDiseno d = *momentos;
    d.fck = t.Cmbfck;
    d.fctk = CalcularFctk(*fck);
    d.FactorServicio = FactorServicioConstante;
    d.FactorVacio = FactorVacioConstante;
    return LeerNumeros(d, t, Entrada::Txtvsup, Entrada::Txte0);
}

} // namespace pretensado
