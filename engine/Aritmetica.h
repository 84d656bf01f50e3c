// Checked steps shared by the engine and the diagram, and their failures: a text that is no
// number, a zero divisor or a value out of range is a failure, never a number.
#pragma once

#include "Esperado.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pretensado::aritmetica {

// A finite double as the nearest float, or nothing when it lies beyond float range.
inline std::optional<float> ASimple(double valor) {
    if (!std::isfinite(valor) || std::fabs(valor) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(valor);
}

template <typename T> bool Finito(T valor) {
    return std::isfinite(valor);
}

// "El valor de «vinf» no es un número."; control is the field that holds the text.
inline Fallo NoEsNumero(std::string_view etiqueta, std::string_view control) {
    return Fallo{"El valor de «" + std::string(etiqueta) + "» no es un número.",
                 std::string(control)};
}

// "vinf es cero: no se puede calcular la recta 2."; control is the field to correct, if any.
inline Fallo DivisorCero(const std::string& nombre, const std::string& que,
                         const std::string& control = {}) {
    return Fallo{nombre + " es cero: no se puede calcular " + que + ".", control};
}

inline Fallo DivideCero(const std::string& que) {
    return Fallo{"No se puede calcular " + que + ": divide por cero.", {}};
}

inline Fallo FueraDeRango(const std::string& que) {
    return Fallo{"No se puede calcular " + que + ": el valor sale del rango numérico.", {}};
}

} // namespace pretensado::aritmetica
