// Fuzz target checking a whole calculation against the slow, independent number texts
// (tests/soporte/TextosReferencia) and the calculation's frozen records: the strength on the
// tensioning day, the design record, the result texts that stand for a force and the cursor
// read-out are the reference texts of the values the program computed, and the failures fall
// where the reference entry refuses a text. Before the first input every frozen record is
// replayed and must give its stored texts. The input's first eight bytes, taken as a double, also
// go through the rounded texts, and the whole input and each line through the number entry.
//
// Input: the lines of the calculation target (cement box, TxtM1, TxtMkfrec, Cmbfck, TxtDia,
// Txtvsup, Txtvinf, Txtcsup, Txtcinf, TxtInerc, Txte0, a text typed over Txtfckj, the tensioning
// type's byte, the two factor texts of "Otros", the law's byte), each taking the form's default
// when missing. The frozen records hold the starting prestressing choices only.
#include "Comprobar.h"
#include "EntradaFuzz.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "engine/NumeroTexto.h"
#include "tests/soporte/CalculosCongelados.h"
#include "tests/soporte/Defectos.h"
#include "tests/soporte/TextosReferencia.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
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

// The strength on the day: a day that the reference entry reads outside 3 to 28 warns and is
// reset to 9; the text is the reference's of the unrounded strength, which lies between 0.4 and
// 1 times fck; a day or a strength text that the reference entry refuses is a failure.
void ComprobarFckj(const std::string& fck, const std::string& dia, bool cementoRapido,
                   LeyFckj ley) {
    const ResultadoFckj a = CalcularFckj(fck, dia, cementoRapido, ley);
    const std::string detalle = fck + " / " + dia;
    const std::optional<float> j = referencia::LeerNumero(dia);
    const bool fuera = j && !(*j >= 3 && *j <= 28);
    Comprobar(a.Advertencia == fuera &&
                  a.TextoDia == (fuera ? std::optional<std::string>(std::string(DiaCorregido))
                                       : std::nullopt),
              "el día fuera de 3 a 28 avisa y se corrige", detalle);
    const std::optional<double> f = referencia::LeerNumeroComa(fck);
    Comprobar(a.Error.has_value() == (!j || !f), "fck,j falla donde la referencia no lee", detalle);
    Comprobar(a.fckj.has_value() == a.TextoFckj.has_value() &&
                  a.fckj.has_value() != a.Error.has_value(),
              "fck,j tiene valor y texto o un fallo", detalle);
    if (!a.fckj)
        return;
    Comprobar(a.TextoFckj == referencia::TextoPantallaRedondeado(*a.fckj, 2),
              "el texto de fck,j es el de la referencia", detalle);
    if (ley != LeyFckj::Tabla)
        return; // the code's law reaches below 0,4 fck for low strengths
    const double m = std::fabs(*f);
    Comprobar(std::fabs(*a.fckj) >= 0.4 * m * (1 - 1e-12) && std::fabs(*a.fckj) <= m * (1 + 1e-12),
              "fck,j entre 0,4 y 1 veces fck", detalle);
}

// A number field of the record: its text, its value, and its control, in the order of reading.
struct CampoRegistro {
    std::string TextosDatos::*texto;
    float DatosDiseno::*valor;
    const char* control;
};
constexpr CampoRegistro AntesDeFck[] = {
    {&TextosDatos::TxtM1, &DatosDiseno::M1, "TxtM1"},
    {&TextosDatos::TxtMkfrec, &DatosDiseno::Mkfrec, "TxtMkfrec"},
    {&TextosDatos::Txtfckj, &DatosDiseno::fckj, "Txtfckj"}};
constexpr CampoRegistro DespuesDeFck[] = {{&TextosDatos::Txtvsup, &DatosDiseno::vsup, "Txtvsup"},
                                          {&TextosDatos::Txtvinf, &DatosDiseno::vinf, "Txtvinf"},
                                          {&TextosDatos::Txtcsup, &DatosDiseno::csup, "Txtcsup"},
                                          {&TextosDatos::Txtcinf, &DatosDiseno::cinf, "Txtcinf"},
                                          {&TextosDatos::TxtInerc, &DatosDiseno::Inerc, "TxtInerc"},
                                          {&TextosDatos::Txte0, &DatosDiseno::e0, "Txte0"}};

// The control of the first field that the reference entry refuses (a negative strength too), or
// nothing.
std::optional<std::string> PrimeroIlegible(const TextosDatos& t) {
    for (const CampoRegistro& c : AntesDeFck)
        if (!referencia::LeerNumero(t.*c.texto))
            return c.control;
    const std::optional<double> fck = referencia::LeerNumeroComa(t.Cmbfck);
    if (!fck || *fck < 0)
        return "Cmbfck";
    for (const CampoRegistro& c : DespuesDeFck)
        if (!referencia::LeerNumero(t.*c.texto))
            return c.control;
    return std::nullopt;
}

// The record holds the values that the reference entry reads, and fails at the first text that
// it refuses, naming that field.
void ComprobarRegistro(const TextosDatos& t, const Esperado<DatosDiseno>& d) {
    const std::optional<std::string> ilegible = PrimeroIlegible(t);
    // Beyond the number fields, only the user's factors of "Otros" can still fail.
    const bool otros = TesadoDeTexto(t.CmbTesado) == TesadoOtros;
    if (!d && !ilegible) {
        Comprobar(otros && (d.error().Control == "TxtFactorVacio" ||
                            d.error().Control == "TxtFactorServicio"),
                  "tras los números solo fallan los factores de «Otros»", d.error().Mensaje);
        return;
    }
    Comprobar(d.has_value() == !ilegible, "el registro falla donde la referencia no lee",
              ilegible.value_or(""));
    if (!d) {
        Comprobar(d.error().Control == *ilegible, "el fallo nombra el primer campo ilegible",
                  d.error().Control + " / " + *ilegible);
        return;
    }
    using Campos = std::span<const CampoRegistro>;
    for (const Campos campos : {Campos(AntesDeFck), Campos(DespuesDeFck)})
        for (const CampoRegistro& c : campos)
            Comprobar(MismosBits((*d).*c.valor, *referencia::LeerNumero(t.*c.texto)),
                      "el registro lee como la referencia", c.control);
    Comprobar(d->fck == t.Cmbfck &&
                  MismosBits(d->fctk, CalcularFctk(*referencia::LeerNumeroComa(t.Cmbfck))),
              "fck y fctk son los del texto de fck");
    const std::size_t tesado = *TesadoDeTexto(t.CmbTesado);
    if (tesado != TesadoOtros) {
        Comprobar(MismosBits(d->FactorVacio, TablaTesados[tesado].FactorVacio) &&
                      MismosBits(d->FactorServicio, TablaTesados[tesado].FactorServicio),
                  "los factores son los del tipo de tesado", t.CmbTesado);
        return;
    }
    // The user's factors: at transfer as the reference entry reads it, both within their bounds.
    const std::optional<float> vacio = referencia::LeerNumero(t.TxtFactorVacio);
    Comprobar(vacio && MismosBits(d->FactorVacio, *vacio) && d->FactorVacio >= 1 &&
                  d->FactorServicio > 0 && d->FactorServicio <= 1,
              "los factores de «Otros» se leen y están en sus límites",
              t.TxtFactorVacio + " / " + t.TxtFactorServicio);
}

// The texts that stand for a computed force: the vertices by the reference's read-back path, and
// the range bounds as the reference's rounded text of one of the meetings with the lines, in
// single or double precision.
void ComprobarTextos(const ResultadoDiseno& r, const TextosResultado& t) {
    Comprobar(referencia::TextoPantallaReleido(r.P12, 2) == t.TxtP12,
              "P1_2 es el texto de la referencia", t.TxtP12);
    Comprobar(referencia::TextoPantallaReleido(r.P23, 2) == t.TxtP23,
              "P2_3 es el texto de la referencia", t.TxtP23);
    if (t.TxtPmax == TextoNoCorta) {
        Comprobar(t.TxtPmin.empty() && t.TxtDiferencia.empty() && t.TxtDifPorc.empty(),
                  "sin rango, los demás campos vacíos");
        return;
    }
    std::vector<std::string> cortes;
    // The reference texts take finite values only.
    for (double v : {r.P1e, r.P2e, r.P3e, static_cast<double>(r.P4e)})
        if (v != SinCorte && v != static_cast<float>(SinCorte) && std::isfinite(v)) {
            cortes.push_back(referencia::TextoPantallaRedondeado(v, 2));
            if (std::fabs(v) <= FLT_MAX)
                cortes.push_back(referencia::TextoPantallaRedondeado(static_cast<float>(v), 2));
        }
    const auto esCorte = [&](const std::string& texto) {
        for (const std::string& c : cortes)
            if (c == texto)
                return true;
        return false;
    };
    Comprobar(esCorte(t.TxtPmax), "Pmáx es el texto de un corte", t.TxtPmax);
    Comprobar(t.TxtPmin == "0" || esCorte(t.TxtPmin), "Pmín es 0 o el texto de un corte",
              t.TxtPmin);
    // From no force (a lower bound shown as 0 is a force too).
    if (t.TxtPmin == "0" && !esCorte(t.TxtPmin))
        Comprobar(t.TxtDiferencia == t.TxtPmax && t.TxtDifPorc == "100",
                  "desde 0, el incremento es Pmáx y el 100 %",
                  t.TxtDiferencia + " / " + t.TxtDifPorc);
}

// The read-out: the reference's invariant texts of the force under the cursor and of its moment
// with the eccentricity that the reference entry reads.
void ComprobarLectura(double x, const EscalaGrafico& e, const std::string& textoE0) {
    const LecturaCursor l = LeerCursor(x, e, textoE0);
    LecturaCursor r{"P:", "P·e:"};
    const double P = x / e.EscalaX - e.MargenX;
    if (e.EscalaX != 0 && std::isfinite(P)) {
        r.TextoP = "P: " + referencia::TextoInvarianteRedondeado(P, 2);
        if (const std::optional<float> e0 = referencia::LeerNumero(textoE0)) {
            const double M = P * static_cast<double>(*e0);
            if (std::isfinite(M))
                r.TextoPxe = "P·e: " + referencia::TextoInvarianteRedondeado(M, 2);
        }
    }
    Comprobar(l.TextoP == r.TextoP && l.TextoPxe == r.TextoPxe, "la lectura es la de la referencia",
              l.TextoP + " " + l.TextoPxe + " / " + r.TextoP + " " + r.TextoPxe);
}

// Everything above for one design.
void ComprobarDiseno(bool cementoRapido, const std::string& dia, const TextosDatos& t,
                     const std::vector<double>& lecturas) {
    ComprobarFckj(t.Cmbfck, dia, cementoRapido, *LeyDeTexto(t.CmbLeyFckj));
    const Esperado<DatosDiseno> d = LeerDatos(t);
    ComprobarRegistro(t, d);
    if (!d)
        return;
    const Esperado<Calculo> c = CalcularResultados(*d);
    if (!c)
        return;
    ComprobarTextos(c->Resultado, c->Textos);
    const Esperado<Diagrama> dg = AjustarDiagrama(*d, c->Resultado, AnchoGrafico, AltoGrafico);
    if (dg)
        for (double x : lecturas)
            ComprobarLectura(x, dg->Escala, t.Txte0);
}

// Every frozen record gives its stored texts and passes the checks above, once per run.
void ReproducirCongelados() {
    static const bool reproducidos = [] {
        const auto registros = prueba::LeerCongelados(prueba::ArchivoCongelados());
        if (!registros)
            Romper("los registros congelados se leen", registros.error().Mensaje);
        for (const prueba::RegistroCongelado& r : *registros) {
            const std::string diferencias =
                prueba::Diferencias(r.salidas, prueba::CalcularCongelado(r.diseno));
            Comprobar(diferencias.empty(), "el cálculo da los textos congelados",
                      [&] { return prueba::DescribirDiseno(r.diseno) + "\n" + diferencias; });
            ComprobarDiseno(r.diseno.cementoRapido, r.diseno.dia, r.diseno.textos,
                            r.diseno.lecturas);
        }
        return true;
    }();
    (void)reproducidos;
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
    ReproducirCongelados();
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
    if (const auto tesado = Eleccion(lineas, 12, std::size(TablaTesados)))
        t.CmbTesado = TablaTesados[*tesado].Texto;
    t.TxtFactorVacio = linea(13, t.TxtFactorVacio);
    t.TxtFactorServicio = linea(14, t.TxtFactorServicio);
    if (const auto ley = Eleccion(lineas, 15, std::size(TextosLeyFckj)))
        t.CmbLeyFckj = TextosLeyFckj[*ley];
    const ResultadoFckj f = CalcularFckj(t.Cmbfck, dia, cementoRapido, *LeyDeTexto(t.CmbLeyFckj));
    t.Txtfckj = linea(11, f.TextoFckj.value_or(t.Txtfckj));
    ComprobarDiseno(cementoRapido, dia, t,
                    {-15.0, 0.0, 1.0, 7.5, AnchoGrafico / 3, AnchoGrafico / 2, AnchoGrafico});
    return 0;
}
