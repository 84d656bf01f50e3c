// Checked steps shared by the engine and the diagram, and their failures: a text that is no
// number, a zero divisor or a value out of range is a failure, never a number.
#pragma once

#include "Entradas.h"
#include "Esperado.h"
#include "NumeroTexto.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// What a failed computation is charged to: a field, a sum or difference of fields, or a quantity
// computed from fields; its fields, and the one that takes the focus (the first one named).
struct Culpable {
    std::string_view nombre; // "vinf", "cinf + csup", "P1_2 (el vértice 1-2)"
    Conjunto campos;
    Entrada foco;
    bool calculado; // a quantity computed from the fields, named with the fields it depends on
};

// A field, or a sum or difference of two named with the first one first.
constexpr Culpable DeCampos(std::string_view nombre, Entrada primero,
                            std::initializer_list<Entrada> otros = {}) {
    Conjunto c = Bit(primero);
    for (const Entrada o : otros)
        c |= Bit(o);
    return Culpable{nombre, c, primero, false};
}

// A quantity computed from fields; the focus goes to the first of them in the form.
constexpr Culpable Magnitud(std::string_view nombre, Conjunto c) {
    return Culpable{nombre, c, Primera(c), true};
}
constexpr Culpable Magnitud(std::string_view nombre, std::initializer_list<Entrada> lista) {
    return Magnitud(nombre, De(lista));
}

// "«vinf», «csup» e «Inerc.»": the labels of the fields in the form's order.
inline std::string ListaCampos(Conjunto conjunto) {
    std::string lista;
    std::string_view ultimo;
    for (std::size_t i = 0; i < NumeroEntradas; ++i) {
        if (!(conjunto & Bit(EntradaNumero(i))))
            continue;
        if (!ultimo.empty())
            lista += (lista.empty() ? "" : ", ") + ("«" + std::string(ultimo) + "»");
        ultimo = Definir(EntradaNumero(i)).Rotulo;
    }
    if (lista.empty())
        return "«" + std::string(ultimo) + "»";
    // "y" becomes "e" before the sound of "i".
    const char* const y = ultimo.starts_with('I') || ultimo.starts_with('i') ? " e " : " y ";
    return lista + y + "«" + std::string(ultimo) + "»";
}

inline std::string Dependencias(const Culpable& c) {
    return std::string(c.nombre) + " depende de " + ListaCampos(c.campos) + ".";
}

inline Fallo FalloDe(const Culpable& c, std::string mensaje) {
    return Fallo{std::move(mensaje), std::string(Definir(c.foco).Control)};
}

// A divisor that is zero: "vinf es cero: no se puede calcular la recta 2."
inline Fallo DivisorCero(const Culpable& divisor, std::string_view que) {
    if (divisor.calculado)
        return FalloDe(divisor, "No se puede calcular " + std::string(que) + ": " +
                                    std::string(divisor.nombre) + " es cero. " +
                                    Dependencias(divisor));
    return FalloDe(divisor, std::string(divisor.nombre) + " es cero: no se puede calcular " +
                                std::string(que) + ".");
}

// A divisor so near zero that the quotient is beyond the range of its precision.
inline Fallo DivisorDiminuto(const Culpable& divisor, std::string_view que) {
    if (divisor.calculado)
        return FalloDe(divisor, "No se puede calcular " + std::string(que) + ": " +
                                    std::string(divisor.nombre) +
                                    " está tan cerca de cero que el cociente sale del rango "
                                    "numérico. " +
                                    Dependencias(divisor));
    return FalloDe(divisor, std::string(divisor.nombre) + " está tan cerca de cero que " +
                                std::string(que) + " sale del rango numérico.");
}

// A value beyond the range of its precision, charged to what it is or to what it is computed from.
inline Fallo FueraDeRango(const Culpable& c) {
    if (c.calculado)
        return FalloDe(c, "No se puede calcular " + std::string(c.nombre) +
                              ": el valor sale del rango numérico. Depende de " +
                              ListaCampos(c.campos) + ".");
    return FalloDe(c, std::string(c.nombre) + " sale del rango numérico.");
}

// A divisor beyond the range of its precision, which would turn the quotient into zero.
inline Fallo DivisorFueraDeRango(const Culpable& divisor, std::string_view que) {
    if (divisor.calculado)
        return FueraDeRango(divisor);
    return FalloDe(divisor, std::string(divisor.nombre) +
                                " es demasiado grande en valor absoluto: no se puede calcular " +
                                std::string(que) + ".");
}

// A factor of the user's design that is zero although no field is: a constant of the engine.
inline Fallo FactorCero(const std::string& nombre, const std::string& que) {
    return Fallo{nombre + " es cero: no se puede calcular " + que + ".", {}};
}

} // namespace pretensado::aritmetica
