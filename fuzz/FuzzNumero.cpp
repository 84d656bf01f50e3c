// Fuzz target for number entry: any text gives the value of an independent reading, or is refused
// for the same reason; a text of the valid grammar built from the input is always read, and the
// relations between texts that must mean the same number hold; a finite float's display and
// invariant texts read back to the same texts; the display forms of any float and double bit
// pattern keep their shape.
#include "Comprobar.h"
#include "LecturaIndependiente.h"
#include "engine/NumeroTexto.h"
#include "tests/soporte/FlotantesAmbiguos.h"
#include "tests/soporte/FormaNumero.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace pretensado::fuzz {
namespace {

// The text that the float with these bits is known to show after a read back, if it is one of
// the few whose 7 digits do not determine it.
const char* SegundoTextoConocido(float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    for (const FlotanteAmbiguo& a : FlotantesAmbiguos)
        if (a.bits == bits)
            return a.segundo;
    return nullptr;
}

// Both text forms of a finite float keep their shape and survive a read back.
void ComprobarFloat(float f) {
    const std::string pantalla = TextoPantalla(f);
    Comprobar(TieneFormaNumero(pantalla, ',', false), "forma de TextoPantalla(float)", pantalla);
    const std::string invariante = TextoInvariante(f);
    Comprobar(TieneFormaNumero(invariante, '.', true), "forma de TextoInvariante(float)",
              invariante);

    // The two forms carry the same digits.
    std::string comoPantalla = invariante[0] == ' ' ? invariante.substr(1) : invariante;
    for (char& c : comoPantalla)
        if (c == '.')
            c = ',';
    Comprobar(comoPantalla == pantalla, "mismas cifras en las dos formas", invariante);

    const auto leido = LeerNumero(pantalla);
    Comprobar(leido.has_value(), "TextoPantalla se lee", pantalla);
    const auto leidoInv = LeerNumero(invariante);
    Comprobar(leidoInv.has_value() &&
                  std::bit_cast<std::uint32_t>(*leidoInv) == std::bit_cast<std::uint32_t>(*leido),
              "las dos formas se leen igual", invariante);

    const char* conocido = SegundoTextoConocido(f);
    const std::string otra = TextoPantalla(*leido);
    Comprobar(otra == (conocido ? std::string(conocido) : pantalla), "ida y vuelta de pantalla",
              pantalla + " -> " + otra);
}

void ComprobarRedondeo(float f) {
    for (int decimales : {2, 3}) {
        const float r = Redondear(f, decimales);
        Comprobar(std::isfinite(r), "Redondear da un número finito", TextoPantalla(f));
        // No further from the value than half a unit of the last decimal, plus the float spacing.
        const double paso = std::pow(10.0, -decimales);
        const double hueco = std::nextafter(std::fabs(r), FLT_MAX) - std::fabs(r);
        Comprobar(std::fabs(static_cast<double>(r) - f) <= paso / 2 + hueco, "Redondear cerca",
                  TextoPantalla(f));
    }
}

void ComprobarDoble(double v) {
    const std::string pantalla = TextoPantalla(v);
    Comprobar(TieneFormaNumero(pantalla, ',', false), "forma de TextoPantalla(double)", pantalla);
    Comprobar(TieneFormaNumero(TextoInvariante(v), '.', true), "forma de TextoInvariante(double)",
              TextoInvariante(v));
    // Fifteen digits survive a double and back wherever the double has its full 53 bits; the
    // subnormals have fewer, and a text rounded up past the largest double is out of range.
    if (std::fabs(v) >= DBL_MIN && std::fabs(v) < 1e308) {
        const auto leido = LeerNumeroComa(pantalla);
        Comprobar(leido.has_value() && TextoPantalla(*leido) == pantalla,
                  "ida y vuelta de pantalla (double)", pantalla);
    }
}

bool SoloCaracteresDeNumero(std::string_view t) {
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == '-' || c == ',' || c == '.'))
            return false;
    return true;
}

bool TieneDigito(std::string_view t) {
    for (char c : t)
        if (c >= '0' && c <= '9')
            return true;
    return false;
}

std::string Mostrar(std::string_view t) {
    std::string s;
    for (const char c : t.substr(0, 200)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F)
            s += c;
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            s += hex;
        }
    }
    return s;
}

bool MismoFloat(std::optional<float> a, std::optional<float> b) {
    return a.has_value() == b.has_value() &&
           (!a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b));
}

// The engine's reading of a text against the independent one: the same value, bit for bit, or a
// refusal for the same reason. Returns the value.
std::optional<float> ComprobarContraIndependiente(std::string_view texto) {
    const LecturaNumero<float> l = LeerNumeroConMotivo(texto);
    const LecturaIndependiente i = LeerIndependiente(texto);
    const auto comprobar = [&](bool cierto, std::string_view que) {
        if (!cierto)
            Romper(que, Mostrar(texto) + " -> " +
                            (l.valor ? TextoInvariante(*l.valor) : "rechazado " + l.sinAgrupar) +
                            " / " + (i.valor ? TextoInvariante(*i.valor) : "rechazado"));
    };
    comprobar(MismoFloat(l.valor, i.valor), "el valor de la lectura independiente");
    if (l.valor)
        return l.valor;
    comprobar((l.rechazo == Rechazo::SaltoDeLinea) == i.saltoDeLinea, "salto de línea");
    comprobar((l.rechazo == Rechazo::FueraDeRango) == i.fueraDeRango, "fuera de rango");
    comprobar((l.rechazo == Rechazo::Diminuto) == i.diminuto, "más cerca de cero");
    if (texto.size() <= 200) {
        const auto agrupado = AgrupadoIndependiente(texto);
        comprobar((l.rechazo == Rechazo::Agrupado) == agrupado.has_value(), "agrupado");
        comprobar(!agrupado || *agrupado == l.sinAgrupar, "cómo se escribe sin agrupar");
    }
    if (l.rechazo == Rechazo::Agrupado)
        comprobar(LeerNumeroConMotivo(l.sinAgrupar).rechazo != Rechazo::Agrupado &&
                      l.sinAgrupar.find_first_not_of("-0123456789,") == std::string::npos,
                  "el texto sin agrupar es un número");
    return std::nullopt;
}

// Reads the input's bytes one by one, as choices; zero once they run out.
class Bytes {
public:
    explicit Bytes(std::string_view datos) : datos_(datos) {}
    unsigned Siguiente() {
        return i_ < datos_.size() ? static_cast<unsigned char>(datos_[i_++]) : 0u;
    }
    unsigned Hasta(unsigned n) { return Siguiente() % n; }

private:
    std::string_view datos_;
    std::size_t i_ = 0;
};

// A number text of the valid grammar: what may surround it, a sign, digits with at most one
// separator; marks that are dropped may stand anywhere.
struct Generado {
    std::string delante, signo, entera, separador, decimal, detras;
    std::string Texto() const { return delante + signo + entera + separador + decimal + detras; }
    // The number alone, as strtof reads it.
    std::string Canonico() const {
        return (signo.empty() ? "" : "-") + (entera.empty() ? "0" : entera) + "." + decimal;
    }
};

std::string Relleno(Bytes& b) {
    static const char* const Piezas[] = {" ",      "\t",     "\u00A0", "\u2007", "\u2009", "\u202F",
                                         "\r",     "\n",     "\r\n",   "\u200B", "\u200F", "\u202A",
                                         "\u202E", "\u2066", "\u2069", "\uFEFF"};
    std::string s;
    for (unsigned n = b.Hasta(4); n > 0; --n)
        s += Piezas[b.Hasta(std::size(Piezas))];
    return s;
}

std::string Cifras(Bytes& b, unsigned maximo) {
    std::string s;
    for (unsigned n = b.Hasta(maximo + 1); n > 0; --n) {
        s += static_cast<char>('0' + b.Hasta(10));
        // Now and then a mark that is dropped, inside the digits.
        if (b.Hasta(16) == 0)
            s += "\u200B";
    }
    return s;
}

Generado Generar(Bytes& b) {
    Generado g;
    g.delante = Relleno(b);
    static const char* const Signos[] = {"", "-", "\u2212", "\u200E-"};
    g.signo = Signos[b.Hasta(4)];
    // Long runs of digits now and then, to reach both ends of the float range.
    g.entera = Cifras(b, b.Hasta(8) == 0 ? 60 : 8);
    static const char* const Separadores[] = {"", ".", ","};
    g.separador = Separadores[b.Hasta(3)];
    if (!g.separador.empty())
        g.decimal = Cifras(b, b.Hasta(8) == 0 ? 60 : 8);
    if (g.entera.empty() && g.decimal.empty())
        g.entera = "0";
    g.detras = Relleno(b);
    return g;
}

std::string SinMarcas(std::string s) {
    for (const std::string_view marca : {"\u200B"})
        for (std::size_t p; (p = s.find(marca)) != std::string::npos;)
            s.erase(p, marca.size());
    return s;
}

// A text of the valid grammar is read as its digits say; texts that must mean the same number do.
void ComprobarGramatica(std::string_view datos) {
    Bytes b(datos);
    const Generado g = Generar(b);
    const std::string texto = g.Texto();
    const LecturaNumero<float> l = LeerNumeroConMotivo(texto);
    const LecturaIndependiente esperada =
        LeerIndependiente(g.signo + SinMarcas(g.entera) + g.separador + SinMarcas(g.decimal));
    const auto detalle = [&] { return Mostrar(texto) + " (" + SinMarcas(g.Canonico()) + ")"; };
    Comprobar(esperada.valor || esperada.fueraDeRango || esperada.diminuto,
              "la gramática da números", detalle);
    Comprobar(MismoFloat(l.valor, esperada.valor), "un texto válido se lee con su valor", detalle);
    Comprobar(l.valor ||
                  l.rechazo == (esperada.fueraDeRango ? Rechazo::FueraDeRango : Rechazo::Diminuto),
              "un texto válido sólo se rechaza por su rango", detalle);

    // Blanks, "-" and a text without sign: its value with the sign changed.
    Generado sinSigno = g;
    sinSigno.delante.clear();
    sinSigno.signo.clear();
    const auto u = LeerNumero(sinSigno.Texto());
    Generado negado = sinSigno;
    negado.delante = std::string(b.Hasta(3), ' ');
    negado.signo = "-";
    const auto menosU = LeerNumero(negado.Texto());
    Comprobar(MismoFloat(menosU, u ? std::optional<float>(-*u) : std::nullopt),
              "blancos, \"-\" y u se leen como -u", [&] { return Mostrar(negado.Texto()); });

    // Leading zeros, and trailing zeros after the separator, change nothing.
    Generado ceros = g;
    ceros.entera.insert(0, std::string(1 + b.Hasta(3), '0'));
    if (ceros.separador.empty())
        ceros.separador = b.Hasta(2) ? "." : ",";
    ceros.decimal += std::string(1 + b.Hasta(3), '0');
    Comprobar(MismoFloat(LeerNumero(ceros.Texto()), l.valor), "los ceros no cambian el valor",
              [&] { return Mostrar(ceros.Texto()); });

    // With one separator, "." and "," mean the same.
    if (!g.separador.empty()) {
        Generado otro = g;
        otro.separador = g.separador == "." ? "," : ".";
        Comprobar(MismoFloat(LeerNumero(otro.Texto()), l.valor), "\".\" y \",\" valen igual",
                  [&] { return Mostrar(otro.Texto()); });
    }
}

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    using namespace pretensado::fuzz;
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);

    const auto valor = ComprobarContraIndependiente(texto);
    Comprobar(MismoFloat(LeerNumero(texto), valor), "LeerNumero es LeerNumeroConMotivo",
              [&] { return Mostrar(texto); });
    ComprobarGramatica(texto);

    const std::string plano = TextoPlano(texto);
    const auto mostrar = [&] { return Mostrar(texto); };
    if (valor) {
        Comprobar(std::isfinite(*valor), "LeerNumero da un número finito", mostrar);
        // Letters, exponents, a plus sign, inf, nan, "∞": never a number.
        Comprobar(SoloCaracteresDeNumero(plano), "solo cifras, blancos, signo, coma y punto",
                  mostrar);
        // A "." that opens the text is "0,", so "." alone is 0; otherwise a number needs a digit.
        Comprobar(TieneDigito(texto) || plano.starts_with('.'), "sin cifras no hay número",
                  mostrar);
        ComprobarFloat(*valor);
    }

    // A point after the first character of the plain text means the same as a comma in its place.
    if (const std::size_t punto = plano.find('.'); punto != std::string::npos && punto > 0) {
        std::string conComa = plano;
        conComa[punto] = ',';
        Comprobar(MismoFloat(valor, LeerNumero(conComa)), "el primer punto vale como coma",
                  mostrar);
    }

    // The first bytes also as the bits of a float and of a double, to reach every value.
    if (tamano >= sizeof(float)) {
        float f;
        std::memcpy(&f, datos, sizeof f);
        if (std::isfinite(f)) {
            ComprobarFloat(f);
            ComprobarRedondeo(f);
        }
    }
    if (tamano >= sizeof(double)) {
        double v;
        std::memcpy(&v, datos, sizeof v);
        if (std::isfinite(v))
            ComprobarDoble(v);
    }
    return 0;
}
