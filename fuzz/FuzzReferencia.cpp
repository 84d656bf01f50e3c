// Fuzz target comparing a whole calculation by the program's routines with the same calculation as
// the program first wrote it (tests/referencia): the strength on the tensioning day, the design
// record, the results with the eight texts, and the cursor read-out over the diagram must agree to
// the last bit and character. Failures must agree in that both fail; their messages may differ.
// The input's first eight bytes, taken as a double, also go through the rounded texts, and the
// whole input and each line through the number entry.
//
// Input: the lines of the calculation target (cement box, TxtM1, TxtMkfrec, Cmbfck, TxtDia,
// Txtvsup, Txtvinf, Txtcsup, Txtcinf, TxtInerc, Txte0, then a text typed over Txtfckj), each taking
// the form's default when missing.
#include "Calculos.h"
#include "Comprobar.h"
#include "DatosDiseno.h"
#include "Defectos.h"
#include "Diagrama.h"
#include "EntradaFuzz.h"
#include "NumeroTexto.h"
#include "TextosReferencia.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::fuzz {
namespace {

// The same bits: a value and its copy compare equal, also as -0 and nan.
template <typename T> bool MismosBits(T a, T b) {
    if constexpr (sizeof(T) == 4)
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool MismoRegistro(const DatosDiseno& a, const DatosDiseno& b) {
    return MismosBits(a.M1, b.M1) && MismosBits(a.Mkfrec, b.Mkfrec) && MismosBits(a.fckj, b.fckj) &&
           a.fck == b.fck && MismosBits(a.fctk, b.fctk) &&
           MismosBits(a.FactorServicio, b.FactorServicio) &&
           MismosBits(a.FactorVacio, b.FactorVacio) && MismosBits(a.vsup, b.vsup) &&
           MismosBits(a.vinf, b.vinf) && MismosBits(a.csup, b.csup) && MismosBits(a.cinf, b.cinf) &&
           MismosBits(a.Inerc, b.Inerc) && MismosBits(a.e0, b.e0);
}

bool MismoResultado(const ResultadoDiseno& a, const ResultadoDiseno& b) {
    return MismosBits(a.P14, b.P14) && MismosBits(a.P12, b.P12) && MismosBits(a.P23, b.P23) &&
           MismosBits(a.P34, b.P34) && MismosBits(a.P1e, b.P1e) && MismosBits(a.P2e, b.P2e) &&
           MismosBits(a.P3e, b.P3e) && MismosBits(a.P4e, b.P4e);
}

void CompararTextos(const TextosResultado& a, const TextosResultado& b) {
    const std::pair<std::string TextosResultado::*, std::string_view> campos[] = {
        {&TextosResultado::TxtPmax, "TxtPmax"},
        {&TextosResultado::TxtPmin, "TxtPmin"},
        {&TextosResultado::TxtDiferencia, "TxtDiferencia"},
        {&TextosResultado::TxtDifPorc, "TxtDifPorc"},
        {&TextosResultado::TxtP12, "TxtP12"},
        {&TextosResultado::Txte12, "Txte12"},
        {&TextosResultado::TxtP23, "TxtP23"},
        {&TextosResultado::Txte23, "Txte23"}};
    for (const auto& [campo, nombre] : campos)
        Comprobar(a.*campo == b.*campo, "el mismo texto que la referencia",
                  std::string(nombre) + ": \"" + a.*campo + "\" / \"" + b.*campo + "\"");
}

void CompararFckj(const std::string& fck, const std::string& dia, bool cementoRapido) {
    const ResultadoFckj a = CalcularFckj(fck, dia, cementoRapido);
    const ResultadoFckj b = referencia::CalcularFckj(fck, dia, cementoRapido);
    const std::string detalle = fck + " / " + dia;
    Comprobar(a.Error.has_value() == b.Error.has_value(), "fck,j falla como la referencia",
              detalle);
    Comprobar(a.Advertencia == b.Advertencia && a.TextoDia == b.TextoDia,
              "el día se corrige como en la referencia", detalle);
    Comprobar(a.TextoFckj == b.TextoFckj, "el texto de fck,j es el de la referencia",
              a.TextoFckj.value_or("") + " / " + b.TextoFckj.value_or(""));
    Comprobar(a.fckj.has_value() == b.fckj.has_value() && (!a.fckj || MismosBits(*a.fckj, *b.fckj)),
              "fck,j es el de la referencia", detalle);
}

// The read-out over the area and a little beyond it, with the e0 field's text.
void CompararLectura(const EscalaGrafico& e, const std::string& textoE0) {
    for (double x : {-15.0, 0.0, 1.0, 7.5, AnchoGrafico / 3, AnchoGrafico / 2, AnchoGrafico}) {
        const LecturaCursor a = LeerCursor(x, e, textoE0);
        const LecturaCursor b = referencia::LeerCursor(x, e, textoE0);
        Comprobar(a.TextoP == b.TextoP && a.TextoPxe == b.TextoPxe,
                  "la lectura es la de la referencia",
                  a.TextoP + " " + a.TextoPxe + " / " + b.TextoP + " " + b.TextoPxe);
    }
}

// The rounded texts of any double, here the input's first eight bytes as one: the whole
// calculation reaches only the values that designs give.
void CompararDoble(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < sizeof(double))
        return;
    double v = 0;
    std::memcpy(&v, datos, sizeof v);
    if (!std::isfinite(v))
        return;
    for (int decimales : {2, 3}) {
        const std::string detalle = std::to_string(v) + " a " + std::to_string(decimales);
        Comprobar(TextoPantallaRedondeado(v, decimales) ==
                      referencia::TextoPantallaRedondeado(v, decimales),
                  "el texto de pantalla redondeado es el de la referencia", detalle);
        Comprobar(TextoInvarianteRedondeado(v, decimales) ==
                      referencia::TextoInvarianteRedondeado(v, decimales),
                  "el texto invariante redondeado es el de la referencia", detalle);
        Comprobar(TextoPantallaReleido(v, decimales) ==
                      referencia::TextoPantallaReleido(v, decimales),
                  "el texto releído es el de la referencia", detalle);
    }
}

// Each line, as typed into a field, read by the number entry and by the reference entry.
void CompararEntrada(std::string_view texto) {
    const std::optional<float> a = LeerNumero(texto), b = referencia::LeerNumero(texto);
    Comprobar(a.has_value() == b.has_value() && (!a || MismosBits(*a, *b)),
              "la entrada lee como la referencia", texto);
    const std::optional<double> c = LeerNumeroComa(texto), d = referencia::LeerNumeroComa(texto);
    Comprobar(c.has_value() == d.has_value() && (!c || MismosBits(*c, *d)),
              "la lista lee como la referencia", texto);
}

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    using namespace pretensado::fuzz;
    CompararDoble(datos, tamano);
    const auto lineas = Lineas(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    const auto linea = [&](std::size_t i, const std::string& porDefecto) {
        return i < lineas.size() ? std::string(lineas[i]) : porDefecto;
    };
    CompararEntrada(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    for (std::string_view l : lineas)
        CompararEntrada(l);
    const bool cementoRapido = linea(0, "1") != "0";
    TextosDatos t = prueba::TextosPorDefecto();
    t.TxtM1 = linea(1, t.TxtM1);
    t.TxtMkfrec = linea(2, t.TxtMkfrec);
    t.Cmbfck = linea(3, t.Cmbfck);
    const std::string dia = linea(4, "8");
    t.Txtvsup = linea(5, t.Txtvsup);
    t.Txtvinf = linea(6, t.Txtvinf);
    t.Txtcsup = linea(7, t.Txtcsup);
    t.Txtcinf = linea(8, t.Txtcinf);
    t.TxtInerc = linea(9, t.TxtInerc);
    t.Txte0 = linea(10, t.Txte0);

    CompararFckj(t.Cmbfck, dia, cementoRapido);
    const ResultadoFckj rf = referencia::CalcularFckj(t.Cmbfck, dia, cementoRapido);
    t.Txtfckj = linea(11, rf.TextoFckj.value_or(t.Txtfckj));

    // Where the reference reads the texts, the program reads the same record.
    const Esperado<DatosDiseno> d = LeerDatos(t);
    const Esperado<DatosDiseno> dr = referencia::LeerDatos(t);
    if (dr)
        Comprobar(d && MismoRegistro(*d, *dr), "el registro es el de la referencia");
    if (!d)
        return 0;

    const Esperado<Calculo> c = CalcularResultados(*d);
    const Esperado<Calculo> cr = referencia::CalcularResultados(*d);
    if (c.has_value() != cr.has_value())
        Romper("el cálculo falla como la referencia", c ? cr.error().Mensaje : c.error().Mensaje);
    if (!c)
        return 0;
    Comprobar(MismoResultado(c->Resultado, cr->Resultado), "el resultado es el de la referencia");
    CompararTextos(c->Textos, cr->Textos);

    const Esperado<Diagrama> dg = AjustarDiagrama(*d, c->Resultado, AnchoGrafico, AltoGrafico);
    if (dg)
        CompararLectura(dg->Escala, t.Txte0);
    return 0;
}
