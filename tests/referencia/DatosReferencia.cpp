// Reading the design record as it stood before the faster entry, through the reference entry.
#include "TextosReferencia.h"

#include "Aritmetica.h"

#include <cmath>
#include <span>

namespace pretensado::referencia {
namespace {

using aritmetica::TextoRechazado;

constexpr double FactorServicioConstante = 0.9;
constexpr float FactorVacioConstante = 1.1f;
constexpr const DefinicionEntrada& Fck = Definir(Entrada::Cmbfck);

// A number field: where its text comes from, where its value goes, and how the failure names it.
struct Campo {
    std::string TextosDatos::*texto;
    float DatosDiseno::*destino;
    Entrada campo;
};

// The fields before and after the strength list, each in the order of reading.
constexpr Campo Momentos[] = {
    {&TextosDatos::TxtM1, &DatosDiseno::M1, Entrada::TxtM1},
    {&TextosDatos::TxtMkfrec, &DatosDiseno::Mkfrec, Entrada::TxtMkfrec},
    {&TextosDatos::Txtfckj, &DatosDiseno::fckj, Entrada::Txtfckj},
};
constexpr Campo Geometria[] = {
    {&TextosDatos::Txtvsup, &DatosDiseno::vsup, Entrada::Txtvsup},
    {&TextosDatos::Txtvinf, &DatosDiseno::vinf, Entrada::Txtvinf},
    {&TextosDatos::Txtcsup, &DatosDiseno::csup, Entrada::Txtcsup},
    {&TextosDatos::Txtcinf, &DatosDiseno::cinf, Entrada::Txtcinf},
    {&TextosDatos::TxtInerc, &DatosDiseno::Inerc, Entrada::TxtInerc},
    {&TextosDatos::Txte0, &DatosDiseno::e0, Entrada::Txte0},
};

// Reads the fields into d in their order; the first that is no number ends the reading.
Esperado<DatosDiseno> LeerCampos(DatosDiseno d, const TextosDatos& t,
                                 std::span<const Campo> campos) {
    for (const Campo& c : campos) {
        const LecturaNumero<float> lectura = LeerNumeroConMotivo(t.*c.texto);
        if (!lectura.valor)
            return TextoRechazado(lectura, Definir(c.campo).Rotulo, Definir(c.campo).Control);
        d.*c.destino = *lectura.valor;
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
    const Esperado<DatosDiseno> momentos = LeerCampos(DatosDiseno{}, t, Momentos);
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
    return LeerCampos(d, t, Geometria);
}

} // namespace pretensado::referencia
