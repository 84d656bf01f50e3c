// Checked steps shared by the engine's formulas: a zero divisor or a value out of range is a
// failure, never a number.
#pragma once

#include "Esperado.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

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
