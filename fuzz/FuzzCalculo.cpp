// Fuzz target for a whole calculation from the data form's texts: the strength on the tensioning
// day, the design record, the results and the diagram's fit. Each step either fails with a message
// or gives what the forms may show: no inf, nan, exponent or placeholder, every number text
// readable by the number entry, and a finite drawing scale.
//
// Input: lines separated by "\n". Line 1 is the cement box ("0" not ticked, anything else ticked);
// then TxtM1, TxtMkfrec, Cmbfck, TxtDia, Txtvsup, Txtvinf, Txtcsup, Txtcinf, TxtInerc, Txte0, each
// taking the form's default when the input has no such line; an optional last line is a text
// typed over Txtfckj after the strength was computed.
#include "Calculos.h"
#include "Comprobar.h"
#include "DatosDiseno.h"
#include "Defectos.h"
#include "Diagrama.h"
#include "FormaNumero.h"
#include "NumeroTexto.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::fuzz {
namespace {

// The drawing area's inner size in twips, as the results form gives it.
constexpr double AnchoGrafico = 5130;
constexpr double AltoGrafico = 4410;

std::vector<std::string_view> Lineas(std::string_view texto) {
    std::vector<std::string_view> lineas;
    for (;;) {
        const std::size_t fin = texto.find('\n');
        lineas.push_back(texto.substr(0, fin));
        if (fin == std::string_view::npos)
            return lineas;
        texto.remove_prefix(fin + 1);
    }
}

// A result field holds a number that the number entry reads back, in display form.
void ComprobarTextoNumero(const std::string& texto, std::string_view campo, bool doble = false) {
    const std::string detalle = std::string(campo) + " = \"" + texto + "\"";
    Comprobar(TieneFormaNumero(texto, ',', false), "forma de número en un resultado", detalle);
    Comprobar(SeLeeComoResultado(texto, doble), "el resultado se lee como número", detalle);
}

void ComprobarResultados(const DatosDiseno& d, const Calculo& c) {
    const TextosResultado& t = c.Textos;
    const std::pair<const std::string*, std::string_view> vertices[] = {
        {&t.TxtP12, "TxtP12"}, {&t.Txte12, "Txte12"}, {&t.TxtP23, "TxtP23"}, {&t.Txte23, "Txte23"}};
    for (const auto& [texto, campo] : vertices)
        ComprobarTextoNumero(*texto, campo);

    const std::pair<const std::string*, std::string_view> rango[] = {
        {&t.TxtPmax, "TxtPmax"},
        {&t.TxtPmin, "TxtPmin"},
        {&t.TxtDiferencia, "TxtDiferencia"},
        {&t.TxtDifPorc, "TxtDifPorc"}};
    if (t.TxtPmax == TextoNoCorta) {
        Comprobar(t.TxtPmin.empty() && t.TxtDiferencia.empty() && t.TxtDifPorc.empty(),
                  "con \"No corta\" los otros tres campos quedan vacíos");
    } else {
        for (const auto& [texto, campo] : rango)
            ComprobarTextoNumero(*texto, campo, texto != &t.TxtPmin);
    }

    // Where the eccentricity line is parallel to a limit line, the placeholder force stands in the
    // record only; no field may show it.
    if (d.cinf == d.e0 || -d.csup == d.e0)
        for (const auto& [texto, campo] : rango)
            Comprobar(*texto != "1000000000000" && *texto != "999999995904",
                      "la fuerza de relleno no se muestra", std::string(campo) + " = " + *texto);

    const ResultadoDiseno& r = c.Resultado;
    for (double v : {r.P14, static_cast<double>(r.P12), r.P23, r.P34})
        Comprobar(std::isfinite(v), "vértices finitos");
}

void ComprobarDiagrama(const Diagrama& dg, const std::string& textoE0) {
    const EscalaGrafico& e = dg.Escala;
    Comprobar(std::isfinite(e.EscalaX) && std::isfinite(e.EscalaY) && std::isfinite(e.MargenX) &&
                  std::isfinite(e.AltoGrafico),
              "escala finita");
    Comprobar(e.EscalaX != 0 && e.EscalaY != 0, "escala no nula");
    for (const Segmento& s : dg.Segmentos)
        Comprobar(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                      std::isfinite(s.y2),
                  "segmentos finitos");

    // The read-out over the area: its captions carry invariant numbers or nothing.
    for (double x : {0.0, 1.0, AnchoGrafico / 2, AnchoGrafico}) {
        const LecturaCursor l = LeerCursor(x, e, textoE0);
        Comprobar(l.TextoP.starts_with("P:") && l.TextoPxe.starts_with("P·e:"),
                  "prefijos de la lectura");
        for (const auto& [texto, prefijo] : {std::pair{l.TextoP, std::string_view("P: ")},
                                             std::pair{l.TextoPxe, std::string_view("P·e: ")}}) {
            if (texto.size() <= prefijo.size() - 1)
                continue; // the bare caption
            Comprobar(
                texto.starts_with(prefijo) &&
                    TieneFormaNumero(std::string_view(texto).substr(prefijo.size()), '.', true),
                "número de la lectura en forma invariante", texto);
        }
    }
}

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    using namespace pretensado::fuzz;
    const auto lineas = Lineas(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    const auto linea = [&](std::size_t i, const std::string& porDefecto) {
        return i < lineas.size() ? std::string(lineas[i]) : porDefecto;
    };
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

    // The strength on the tensioning day, as the data form computes it.
    const ResultadoFckj rf = CalcularFckj(t.Cmbfck, dia, cementoRapido);
    Comprobar(rf.fck == t.Cmbfck, "fck es el texto de la lista");
    if (rf.Error) {
        Comprobar(!rf.Error->Mensaje.empty(), "un fallo de fck,j lo dice", t.Cmbfck + " / " + dia);
        Comprobar(!rf.TextoFckj && !rf.fckj, "un fallo de fck,j no da valor");
    } else {
        Comprobar(rf.fckj && std::isfinite(*rf.fckj) && rf.TextoFckj.has_value(),
                  "fck,j finito con su texto");
        Comprobar(TieneFormaNumero(*rf.TextoFckj, ',', false), "forma del texto de fck,j",
                  *rf.TextoFckj);
        Comprobar(LeerNumeroComa(*rf.TextoFckj).has_value(), "el texto de fck,j se lee",
                  *rf.TextoFckj);
        if (rf.Advertencia)
            Comprobar(rf.TextoDia == std::string(DiaCorregido), "el día se corrige a 9");
        // Between 40 % (normal cement on day 3) and 100 % (day 28) of the strength.
        const double fck = *LeerNumeroComa(t.Cmbfck);
        const double minimo = (cementoRapido ? 0.55 : 0.4) * fck, maximo = fck;
        const double holgura = 1e-12 * std::fabs(fck);
        Comprobar(std::fmin(minimo, maximo) - holgura <= *rf.fckj &&
                      *rf.fckj <= std::fmax(minimo, maximo) + holgura,
                  "fck,j entre el coeficiente del día 3 y el del día 28", *rf.TextoFckj);
    }
    // The strength field keeps its previous text when the computation fails.
    t.Txtfckj = linea(11, rf.TextoFckj.value_or(t.Txtfckj));

    const Esperado<DatosDiseno> d = LeerDatos(t);
    if (!d) {
        Comprobar(!d.error().Mensaje.empty() && !d.error().Control.empty(),
                  "un dato que no se lee lo dice y nombra su campo");
        return 0;
    }
    const Esperado<Calculo> c = CalcularResultados(*d);
    if (!c) {
        Comprobar(!c.error().Mensaje.empty(), "un cálculo imposible lo dice");
        return 0;
    }
    ComprobarResultados(*d, *c);
    const Esperado<Calculo> otra = CalcularResultados(*d);
    Comprobar(otra && otra->Textos.TxtPmax == c->Textos.TxtPmax &&
                  otra->Textos.Txte23 == c->Textos.Txte23,
              "el mismo registro da los mismos resultados");

    const Esperado<Diagrama> dg = AjustarDiagrama(*d, c->Resultado, AnchoGrafico, AltoGrafico);
    if (!dg) {
        Comprobar(!dg.error().Mensaje.empty(), "un diagrama imposible lo dice");
        return 0;
    }
    ComprobarDiagrama(*dg, t.Txte0);
    return 0;
}
