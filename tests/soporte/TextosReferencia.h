// The number texts as they stood before the faster routines: slow and independent, kept only to
// prove that the faster code gives the same texts: the entry through its normalised copy, rounding
// through to_chars and from_chars, the display forms built from the scientific form, and each
// shown value through its text.
#pragma once

#include "engine/NumeroTexto.h"

#include <optional>
#include <string>
#include <string_view>

namespace pretensado::referencia {

std::optional<float> LeerNumero(std::string_view texto);
std::optional<double> LeerNumeroComa(std::string_view texto);
LecturaNumero<float> LeerNumeroConMotivo(std::string_view texto);
LecturaNumero<double> LeerNumeroComaConMotivo(std::string_view texto);
float Redondear(float valor, int decimales);
double Redondear(double valor, int decimales);
std::string TextoPantalla(float valor);
std::string TextoPantalla(double valor);
std::string TextoInvariante(float valor);
std::string TextoInvariante(double valor);

// The compositions that the faster routines of the same names replace.
template <typename T> std::string TextoPantallaRedondeado(T valor, int decimales) {
    return TextoPantalla(Redondear(valor, decimales));
}
template <typename T> std::string TextoInvarianteRedondeado(T valor, int decimales) {
    return TextoInvariante(Redondear(valor, decimales));
}
template <typename T> std::optional<std::string> TextoPantallaReleido(T valor, int decimales) {
    const auto leido = LeerNumero(TextoInvariante(Redondear(valor, decimales)));
    if (!leido)
        return std::nullopt;
    return TextoPantalla(*leido);
}

} // namespace pretensado::referencia
