// Checked steps shared by the engine and the diagram, and their failures: a text that is no
// number, a zero divisor or a value out of range is a failure, never a number.
#pragma once

#include "Esperado.h"
#include "NumeroTexto.h"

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

// The limits of a precision as the messages write them.
template <typename T> struct LimitesTexto;
template <> struct LimitesTexto<float> {
    static constexpr std::string_view Rango = "entre -3,4·10³⁸ y 3,4·10³⁸";
    static constexpr std::string_view Menor = "1,4·10⁻⁴⁵";
};
template <> struct LimitesTexto<double> {
    static constexpr std::string_view Rango = "entre -1,8·10³⁰⁸ y 1,8·10³⁰⁸";
    static constexpr std::string_view Menor = "4,9·10⁻³²⁴";
};

// Why the text of a field gives no number, in words that say what to type instead.
template <typename T>
Fallo TextoRechazado(const LecturaNumero<T>& lectura, std::string_view etiqueta,
                     std::string_view control) {
    const std::string valor = "El valor de «" + std::string(etiqueta) + "»";
    std::string mensaje;
    switch (lectura.rechazo) {
    case Rechazo::NoEsNumero:
        return NoEsNumero(etiqueta, control);
    case Rechazo::SaltoDeLinea:
        mensaje = valor + " no es un número: tiene un salto de línea en medio.";
        break;
    case Rechazo::Agrupado:
        mensaje = valor + " no es un número: lleva separación de miles. Escríbalo sin ella, como " +
                  lectura.sinAgrupar + ".";
        break;
    case Rechazo::FueraDeRango:
        mensaje = valor + " está fuera de rango (" + std::string(LimitesTexto<T>::Rango) + ").";
        break;
    case Rechazo::Diminuto:
        mensaje = valor + " está fuera de rango: no es cero y está más cerca de cero que " +
                  std::string(LimitesTexto<T>::Menor) + ".";
        break;
    }
    return Fallo{mensaje, std::string(control)};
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
