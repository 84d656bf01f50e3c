// Reading the design record from the data form's texts.
#include "DatosDiseno.h"

#include "Aritmetica.h"
#include "NumeroTexto.h"

#include <cmath>

namespace pretensado {
namespace {

using aritmetica::TextoRechazado;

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

Fallo EnCampo(Entrada e, const std::string& queLePasa) {
    return Fallo{"El valor de «" + std::string(Definir(e).Rotulo) + "» " + queLePasa,
                 std::string(Definir(e).Control)};
}

// A factor typed by the user: at transfer in single precision, in service in double precision,
// both through the number entry's rules.
Esperado<double> LeerFactor(const TextosDatos& t, Entrada e) {
    const std::string& texto = t.*Lugar(e).Texto;
    if (e == Entrada::TxtFactorVacio) {
        const LecturaNumero<float> lectura = LeerNumeroConMotivo(texto);
        if (!lectura.valor)
            return TextoRechazado(lectura, Definir(e).Rotulo, Definir(e).Control);
        return *lectura.valor;
    }
    // The double reading takes the comma only: the first point becomes it, as the entry does.
    std::string comas = TextoNormalizado(texto).value_or(texto);
    if (const auto punto = comas.find('.'); punto != std::string::npos)
        comas[punto] = ',';
    const LecturaNumero<double> lectura = LeerNumeroComaConMotivo(comas);
    if (!lectura.valor)
        return TextoRechazado(lectura, Definir(e).Rotulo, Definir(e).Control);
    return *lectura.valor;
}

// The factors on the force of the tensioning type, or those the user typed for "Otros".
Esperado<DatosDiseno> LeerFactores(DatosDiseno d, const TextosDatos& t) {
    const std::optional<std::size_t> tesado = TesadoDeTexto(t.CmbTesado);
    if (!tesado)
        return EnCampo(Entrada::CmbTesado, "no es ninguno de los tipos de tesado de la lista.");
    const std::optional<LeyFckj> ley = LeyDeTexto(t.CmbLeyFckj);
    if (!ley)
        return EnCampo(Entrada::CmbLeyFckj, "no es ninguna de las leyes de la lista.");
    d.Tesado = t.CmbTesado;
    d.Ley = *ley;
    if (*tesado != TesadoOtros) {
        d.FactorVacio = TablaTesados[*tesado].FactorVacio;
        d.FactorServicio = TablaTesados[*tesado].FactorServicio;
        return d;
    }
    const Esperado<double> vacio = LeerFactor(t, Entrada::TxtFactorVacio);
    if (!vacio)
        return vacio.error();
    if (!(*vacio > 0))
        return EnCampo(Entrada::TxtFactorVacio, "ha de ser positivo.");
    if (*vacio < 1)
        return EnCampo(Entrada::TxtFactorVacio,
                       "no puede ser menor que 1: en vacío el pretensado se toma por exceso.");
    const Esperado<double> servicio = LeerFactor(t, Entrada::TxtFactorServicio);
    if (!servicio)
        return servicio.error();
    if (!(*servicio > 0))
        return EnCampo(Entrada::TxtFactorServicio, "ha de ser positivo.");
    if (*servicio > 1)
        return EnCampo(Entrada::TxtFactorServicio,
                       "no puede ser mayor que 1: en servicio el pretensado se toma por defecto.");
    d.FactorVacio = static_cast<float>(*vacio);
    d.FactorServicio = *servicio;
    return d;
}

} // namespace

Esperado<double> LeerFck(std::string_view texto) {
    // Each line of a calculation reads the same text again: the last one read on this thread is
    // kept with its value.
    thread_local std::string ultimo;
    thread_local std::optional<double> valor;
    if (valor && texto == ultimo)
        return *valor;
    const LecturaNumero<double> lectura = LeerNumeroComaConMotivo(texto);
    if (!lectura.valor)
        return TextoRechazado(lectura, Fck.Rotulo, Fck.Control);
    ultimo = texto;
    valor = *lectura.valor;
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
    const Esperado<DatosDiseno> geometria = LeerNumeros(d, t, Entrada::Txtvsup, Entrada::Txte0);
    if (!geometria)
        return geometria.error();
    return LeerFactores(*geometria, t);
}

} // namespace pretensado
