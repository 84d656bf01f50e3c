// Fuzz target for number entry: any text either is no number or gives a finite float whose
// display and invariant texts read back to the same texts; the display forms of any float and
// double bit pattern keep their shape.
#include "Comprobar.h"
#include "FlotantesAmbiguos.h"
#include "FormaNumero.h"
#include "NumeroTexto.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    using namespace pretensado::fuzz;
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);

    const auto valor = LeerNumero(texto);
    if (valor) {
        Comprobar(std::isfinite(*valor), "LeerNumero da un número finito", texto);
        // Letters, exponents, a plus sign, inf, nan, "∞": never a number.
        Comprobar(SoloCaracteresDeNumero(texto), "solo cifras, blancos, signo, coma y punto",
                  texto);
        // A lone "." is "0," and so 0; otherwise a number needs a digit.
        Comprobar(TieneDigito(texto) || texto.starts_with('.'), "sin cifras no hay número", texto);
        ComprobarFloat(*valor);
    }

    // A point after the first character means the same as a comma in its place.
    if (const std::size_t punto = texto.find('.'); punto != std::string_view::npos && punto > 0) {
        std::string conComa(texto);
        conComa[punto] = ',';
        const auto otro = LeerNumero(conComa);
        Comprobar(valor.has_value() == otro.has_value() &&
                      (!valor ||
                       std::bit_cast<std::uint32_t>(*valor) == std::bit_cast<std::uint32_t>(*otro)),
                  "el primer punto vale como coma", texto);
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
