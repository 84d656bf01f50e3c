// Fuzz target for a whole calculation from the data form's texts: the strength on the tensioning
// day, the design record, the results and the diagram's fit. Each step either fails with a message
// or gives what the forms may show: no inf, nan, exponent or placeholder, every number text
// readable by the number entry, and a finite drawing scale.
//
// Input: lines separated by "\n". Line 1 is the cement box ("0" not ticked, anything else ticked);
// then TxtM1, TxtMkfrec, Cmbfck, TxtDia, Txtvsup, Txtvinf, Txtcsup, Txtcinf, TxtInerc, Txte0, each
// taking the form's default when the input has no such line; line 12 is a text typed over Txtfckj
// after the strength was computed; then the prestressing choices, each the form's starting one
// when missing or empty: the tensioning type by the first byte of line 13 (modulo the list's
// length), the factor texts of "Otros" on lines 14 and 15, the law by the first byte of line 16.
#include "Comprobar.h"
#include "EntradaFuzz.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "engine/NumeroTexto.h"
#include "engine/Respuestas.h"
#include "tests/soporte/Defectos.h"
#include "tests/soporte/FormaNumero.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::fuzz {
namespace {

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

void ComprobarDiagrama(const DatosDiseno& d, const Diagrama& dg, const std::string& textoE0) {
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
        const LecturaCursor l = LeerCursor(x, e, textoE0, &d);
        Comprobar(l.TextoBanda.starts_with("e:"), "prefijo de la banda", l.TextoBanda);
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

// The entries of the data form that an input gives.
struct Entradas {
    bool cementoRapido = true;
    TextosDatos textos = prueba::TextosPorDefecto();
    std::string dia = "8";
    std::optional<std::string> fckjTecleado; // typed over Txtfckj after the strength was computed
};

Entradas LeerEntradas(std::string_view datos) {
    const auto lineas = Lineas(datos);
    const auto linea = [&](std::size_t i, std::string& destino) {
        if (i < lineas.size())
            destino = std::string(lineas[i]);
    };
    Entradas e;
    e.cementoRapido = lineas[0] != "0";
    TextosDatos& t = e.textos;
    linea(1, t.TxtM1);
    linea(2, t.TxtMkfrec);
    linea(3, t.Cmbfck);
    linea(4, e.dia);
    linea(5, t.Txtvsup);
    linea(6, t.Txtvinf);
    linea(7, t.Txtcsup);
    linea(8, t.Txtcinf);
    linea(9, t.TxtInerc);
    linea(10, t.Txte0);
    if (lineas.size() > 11)
        e.fckjTecleado = std::string(lineas[11]);
    if (const auto tesado = Eleccion(lineas, 12, std::size(TablaTesados)))
        t.CmbTesado = TablaTesados[*tesado].Texto;
    linea(13, t.TxtFactorVacio);
    linea(14, t.TxtFactorServicio);
    if (const auto ley = Eleccion(lineas, 15, std::size(TextosLeyFckj)))
        t.CmbLeyFckj = TextosLeyFckj[*ley];
    return e;
}

// One calculation as the data form runs it: the strength on the tensioning day, then the record
// read from the texts on screen, then the results.
struct Ejecucion {
    ResultadoFckj fckj;
    TextosDatos textos;
    std::optional<Esperado<DatosDiseno>> datos;
    std::optional<Esperado<Calculo>> calculo;
};

Ejecucion Ejecutar(const Entradas& e) {
    Ejecucion x;
    x.fckj =
        CalcularFckj(e.textos.Cmbfck, e.dia, e.cementoRapido, *LeyDeTexto(e.textos.CmbLeyFckj));
    x.textos = e.textos;
    // The strength field keeps its previous text when the computation fails.
    x.textos.Txtfckj = e.fckjTecleado.value_or(x.fckj.TextoFckj.value_or(e.textos.Txtfckj));
    x.datos = LeerDatos(x.textos);
    if (*x.datos)
        x.calculo = CalcularResultados(**x.datos);
    return x;
}

// The same number typed another way, where the entry allows both: the other decimal separator,
// a blank or a no-break space in front, the typographic minus.
std::string OtraManera(std::string t, bool puntoEsComa, unsigned eleccion) {
    const std::size_t separadores =
        std::count(t.begin(), t.end(), '.') + std::count(t.begin(), t.end(), ',');
    const bool cifras = t.find_first_of("0123456789") != std::string::npos;
    if (puntoEsComa && separadores == 1 && cifras)
        for (char& c : t)
            if (c == '.' || c == ',') {
                c = c == '.' ? ',' : '.';
                break;
            }
    if (t.starts_with('-') && (eleccion & 1))
        t.replace(0, 1, "\u2212");
    return ((eleccion & 2) ? "\u00A0" : " ") + t;
}

Entradas OtraManera(const Entradas& e, unsigned eleccion) {
    Entradas o = e;
    TextosDatos& t = o.textos;
    for (std::string* texto :
         {&t.TxtM1, &t.TxtMkfrec, &t.Txtvsup, &t.Txtvinf, &t.Txtcsup, &t.Txtcinf, &t.TxtInerc,
          &t.Txte0, &o.dia, &t.TxtFactorVacio, &t.TxtFactorServicio})
        *texto = OtraManera(*texto, true, eleccion);
    t.Cmbfck = OtraManera(t.Cmbfck, false, eleccion);
    if (o.fckjTecleado)
        *o.fckjTecleado = OtraManera(*o.fckjTecleado, true, eleccion);
    return o;
}

bool MismoFallo(const std::optional<Fallo>& a, const std::optional<Fallo>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->Mensaje == b->Mensaje && a->Control == b->Control));
}

template <typename T> std::optional<Fallo> FalloDe(const Esperado<T>& e) {
    return e ? std::nullopt : std::optional<Fallo>(e.error());
}

std::array<std::string, 8> Textos(const TextosResultado& t) {
    return {t.TxtPmax, t.TxtPmin, t.TxtDiferencia, t.TxtDifPorc,
            t.TxtP12,  t.Txte12,  t.TxtP23,        t.Txte23};
}

// Equal entries typed another way give the same strength, the same failures and the same texts.
void ComprobarOtraManera(const Ejecucion& a, const Ejecucion& b) {
    const auto detalle = [&] {
        return "«" + a.textos.TxtM1 + "» / «" + b.textos.TxtM1 + "» ... " +
               (a.calculo && !*a.calculo ? a.calculo->error().Mensaje : "") + " / " +
               (b.calculo && !*b.calculo ? b.calculo->error().Mensaje : "") +
               (a.datos && !*a.datos ? a.datos->error().Mensaje : "") + " / " +
               (b.datos && !*b.datos ? b.datos->error().Mensaje : "");
    };
    Comprobar(a.fckj.TextoFckj == b.fckj.TextoFckj && a.fckj.Advertencia == b.fckj.Advertencia &&
                  a.fckj.TextoDia == b.fckj.TextoDia && MismoFallo(a.fckj.Error, b.fckj.Error),
              "la misma resistencia escrita de otra manera", detalle);
    Comprobar(MismoFallo(FalloDe(*a.datos), FalloDe(*b.datos)),
              "el mismo fallo de lectura escrito de otra manera", detalle);
    Comprobar(a.calculo.has_value() == b.calculo.has_value(), "los dos se calculan", detalle);
    if (!a.calculo)
        return;
    Comprobar(MismoFallo(FalloDe(*a.calculo), FalloDe(*b.calculo)),
              "el mismo fallo de cálculo escrito de otra manera", detalle);
    if (*a.calculo)
        Comprobar(Textos((*a.calculo)->Textos) == Textos((*b.calculo)->Textos),
                  "los mismos resultados escritos de otra manera", detalle);
}

// The four limit lines at a force P, term by term in long double: value and sum of magnitudes.
struct ValorRecta {
    long double valor = 0, magnitud = 0;
};

ValorRecta Sumar(std::initializer_list<long double> terminos) {
    ValorRecta r;
    for (const long double t : terminos) {
        r.valor += t;
        r.magnitud += std::fabs(t);
    }
    return r;
}

ValorRecta Linea(int i, const DatosDiseno& d, double fck, long double P) {
    const long double FV = d.FactorVacio, FS = d.FactorServicio;
    switch (i) {
    case 1:
        return Sumar({P * d.cinf, d.M1 / FV});
    case 2:
        return Sumar({-P * d.csup, d.M1 / FV, 600.0L * d.fckj * d.Inerc / (d.vinf * FV)});
    case 3:
        return Sumar({P * d.cinf, d.Mkfrec / FS, -600.0L * fck * d.Inerc / (d.vsup * FS)});
    default:
        return Sumar({-P * d.csup, d.Mkfrec / FS, -1000.0L * d.fctk * d.Inerc / (d.vinf * FS)});
    }
}

constexpr long double Epsilon = FLT_EPSILON;

// Near the subnormal floats a rounding is no longer relative to the value: the bound of the
// vertices does not hold there.
bool CercaDeSubnormal(long double x) {
    return x != 0 && std::fabs(x) < 256.0L * FLT_MIN;
}

// The single-precision steps of the vertex formulas.
bool PasosSubnormales(const DatosDiseno& d) {
    const float FV = d.FactorVacio;
    for (const float paso : {d.M1 / FV, 600 * d.fckj, 600 * d.fckj * d.Inerc, d.vinf * FV,
                             d.cinf + d.csup, (d.vinf * FV) * (d.cinf + d.csup), 1000 * d.Inerc})
        if (CercaDeSubnormal(paso))
            return true;
    return false;
}

// Each vertex lies on both of its lines, within 8 ε of single precision times the magnitudes of
// the lines' terms: nearly parallel lines are ill-conditioned, their terms large.
void ComprobarVertices(const DatosDiseno& d, const ResultadoDiseno& r) {
    if (PasosSubnormales(d))
        return;
    const double fck = *LeerNumeroComa(d.fck);
    const struct {
        long double P;
        int i, j;
        const char* nombre;
    } vertices[] = {
        {r.P14, 1, 4, "P1_4"}, {r.P12, 1, 2, "P1_2"}, {r.P23, 2, 3, "P2_3"}, {r.P34, 3, 4, "P3_4"}};
    for (const auto& v : vertices) {
        if (CercaDeSubnormal(v.P))
            continue;
        const ValorRecta a = Linea(v.i, d, fck, v.P), b = Linea(v.j, d, fck, v.P);
        const long double diferencia = std::fabs(a.valor - b.valor);
        Comprobar(diferencia <= 8 * Epsilon * (a.magnitud + b.magnitud),
                  "el vértice está en sus dos rectas", [&] {
                      return std::string(v.nombre) + " = " + TextoInvariante(double(v.P)) +
                             ", diferencia " + TextoInvariante(double(diferencia)) + ", magnitud " +
                             TextoInvariante(double(a.magnitud + b.magnitud));
                  });
    }
}

// A force inside the range shown at e0 meets the four limits there: lines 1 and 2 bound P·e
// from above, lines 3 and 4 from below, each within the rounding of the lines' terms.
void ComprobarRango(const DatosDiseno& d, const TextosResultado& t) {
    if (t.TxtPmax == TextoNoCorta)
        return;
    const auto pmax = LeerNumeroComa(t.TxtPmax), pmin = LeerNumeroComa(t.TxtPmin);
    Comprobar(pmax && pmin, "el rango se lee", t.TxtPmax + " / " + t.TxtPmin);
    // The texts are rounded to hundredths: stay that far and a little more inside.
    const long double margen = 0.01L + 1e-6L * std::fabs(*pmax);
    if (!(*pmax - *pmin > 2 * margen))
        return;
    const double fck = *LeerNumeroComa(d.fck);
    for (const long double parte : {0.0L, 0.5L, 1.0L}) {
        const long double P = *pmin + margen + parte * (*pmax - *pmin - 2 * margen);
        const long double Pe = d.e0 * P;
        for (int i = 1; i <= 4; ++i) {
            const ValorRecta l = Linea(i, d, fck, P);
            const long double holgura = 8 * Epsilon * (l.magnitud + std::fabs(Pe));
            const bool cumple = i <= 2 ? Pe <= l.valor + holgura : Pe >= l.valor - holgura;
            Comprobar(cumple, "una fuerza del rango cumple los cuatro límites", [&] {
                return "recta " + std::to_string(i) + " en P = " + TextoInvariante(double(P)) +
                       " (" + t.TxtPmin + " a " + t.TxtPmax + "): P·e " +
                       TextoInvariante(double(Pe)) + ", recta " + TextoInvariante(double(l.valor));
            });
        }
    }
}

// Every force sampled inside the band of eccentricities, at both ends and the middle, meets the
// four limits and stays within e0. The lines are rounded to float (half ε of each value) and the
// band takes bounds that meet within 2^-22 of the moments' sizes as the single point of the upper
// one (2 ε of them): 8 ε of the terms' magnitudes, the moment and the tendon's slopes covers both.
void ComprobarBandas(const DatosDiseno& d, const ResultadoDiseno& r) {
    if (PasosSubnormales(d))
        return;
    const double fck = *LeerNumeroComa(d.fck);
    std::vector<double> fuerzas = {r.P14, r.P12, r.P23, r.P34, (r.P14 + r.P23) / 2};
    if (const auto rango = RangoEnE0(d, r); rango && *rango)
        for (const double parte : {0.0, 0.5, 1.0})
            fuerzas.push_back((*rango)->Pmin + parte * ((*rango)->Pmax - (*rango)->Pmin));
    for (const double P : fuerzas) {
        if (CercaDeSubnormal(P))
            continue;
        const Esperado<std::optional<Banda>> b = BandaExcentricidad(d, P);
        if (!b || !*b)
            continue;
        Comprobar(std::isfinite((*b)->eMin) && (*b)->eMin <= (*b)->eMax, "banda ordenada");
        for (const double e : {(*b)->eMin, ((*b)->eMin + (*b)->eMax) / 2, (*b)->eMax}) {
            const long double Pe = static_cast<long double>(e) * P;
            const long double pendientes =
                std::fabs(P) * (std::fabs(d.e0) + std::fabs(d.cinf) + std::fabs(d.csup));
            for (int i = 1; i <= 5; ++i) {
                const ValorRecta l =
                    i <= 4 ? Linea(i, d, fck, P)
                           : Sumar({static_cast<long double>(d.e0) * P}); // the tendon
                const long double holgura = 8 * Epsilon * (l.magnitud + std::fabs(Pe) + pendientes);
                const bool cumple =
                    (i <= 2 || i == 5) ? Pe <= l.valor + holgura : Pe >= l.valor - holgura;
                Comprobar(cumple, "una excentricidad de la banda cumple los límites", [&] {
                    return "límite " + std::to_string(i) + " en P = " + TextoInvariante(P) +
                           ", e = " + TextoInvariante(e) + ": P·e " + TextoInvariante(double(Pe)) +
                           ", límite " + TextoInvariante(double(l.valor));
                });
            }
        }
    }
}

// The strands for every strand of the list: as few as carry the least force, no fewer.
void ComprobarCordones(const DatosDiseno& d, const ResultadoDiseno& r) {
    const Esperado<Vertice14> v = AnalizarVertice14(d, r);
    const auto rango = RangoEnE0(d, r);
    if (!v || !rango)
        return;
    std::optional<double> menor;
    if (v->Estado == EstadoVertice14::MenorFuerza)
        menor = v->P;
    else if (*rango)
        menor = (*rango)->Pmin;
    for (std::size_t i = 0; i < std::size(TablaCordones); ++i) {
        const Esperado<TextosRespuestas> t = CalcularRespuestas(d, r, i);
        if (!t) {
            Comprobar(!t.error().Mensaje.empty(), "unas respuestas imposibles lo dicen");
            continue;
        }
        if (!menor || t->Cordones.empty())
            continue;
        const double F = FuerzaCordon(TablaCordones[i]);
        const auto n = NumeroCordones(*menor, F);
        Comprobar(n && std::to_string(*n) == t->Cordones, "el número de cordones", t->Cordones);
        Comprobar(static_cast<double>(*n) * F >= *menor &&
                      (*n == 0 || static_cast<double>(*n - 1) * F < *menor),
                  "los cordones justos", t->Cordones);
    }
}

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    using namespace pretensado::fuzz;
    const std::string_view entrada(reinterpret_cast<const char*>(datos), tamano);
    const Entradas e = LeerEntradas(entrada);
    const Ejecucion x = Ejecutar(e);
    const TextosDatos& t = x.textos;
    const ResultadoFckj& rf = x.fckj;

    // The strength on the tensioning day, as the data form computes it.
    Comprobar(rf.fck == t.Cmbfck, "fck es el texto de la lista");
    if (rf.Error) {
        Comprobar(!rf.Error->Mensaje.empty(), "un fallo de fck,j lo dice",
                  t.Cmbfck + " / " + e.dia);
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
        // Between the law's value on day 3 and 100 % (day 28) of the strength: for the table
        // 55 % or 40 % of it, for the code's law its growth on the mean strength fck + 8.
        const double fck = *LeerNumeroComa(t.Cmbfck);
        const double s = e.cementoRapido ? 0.20 : 0.25;
        const double minimo = *LeyDeTexto(t.CmbLeyFckj) == LeyFckj::Tabla
                                  ? (e.cementoRapido ? 0.55 : 0.4) * fck
                                  : (fck + 8) * std::exp(s * (1 - std::sqrt(28.0 / 3))) - 8;
        const double maximo = fck;
        const double holgura = 1e-12 * (std::fabs(fck) + 8);
        Comprobar(std::fmin(minimo, maximo) - holgura <= *rf.fckj &&
                      *rf.fckj <= std::fmax(minimo, maximo) + holgura,
                  "fck,j entre el coeficiente del día 3 y el del día 28", *rf.TextoFckj);
    }

    ComprobarOtraManera(x, Ejecutar(OtraManera(e, static_cast<unsigned>(tamano))));

    const Esperado<DatosDiseno>& d = *x.datos;
    if (!d) {
        Comprobar(!d.error().Mensaje.empty() && !d.error().Control.empty(),
                  "un dato que no se lee lo dice y nombra su campo");
        return 0;
    }
    const Esperado<Calculo>& c = *x.calculo;
    if (!c) {
        Comprobar(!c.error().Mensaje.empty(), "un cálculo imposible lo dice");
        Comprobar(!c.error().Control.empty(), "un cálculo imposible nombra un campo",
                  c.error().Mensaje);
        return 0;
    }
    ComprobarResultados(*d, *c);
    ComprobarVertices(*d, c->Resultado);
    ComprobarRango(*d, c->Textos);
    ComprobarBandas(*d, c->Resultado);
    ComprobarCordones(*d, c->Resultado);
    const Esperado<Calculo> otra = CalcularResultados(*d);
    Comprobar(otra && Textos(otra->Textos) == Textos(c->Textos),
              "el mismo registro da los mismos resultados");

    const Esperado<Diagrama> dg = AjustarDiagrama(*d, c->Resultado, AnchoGrafico, AltoGrafico);
    if (!dg) {
        Comprobar(!dg.error().Mensaje.empty(), "un diagrama imposible lo dice");
        return 0;
    }
    ComprobarDiagrama(*d, *dg, t.Txte0);
    return 0;
}
