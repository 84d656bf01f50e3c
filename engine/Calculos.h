// The vertices of the admissible region, the force range at the largest eccentricity, and the
// strength on the tensioning day: texts in, records and texts out.
#pragma once

#include "DatosDiseno.h"
#include "Esperado.h"
#include "NumeroTexto.h"
#include "Rectas.h"

#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

// The force that stands for the meeting with a parallel line, which does not exist.
inline constexpr double SinCorte = 1e12;

// Forces at the four vertices and where the eccentricity line meets the four lines.
struct ResultadoDiseno {
    double P14 = 0;
    float P12 = 0;
    double P23 = 0;
    double P34 = 0;
    double P1e = 0; // a float value, or SinCorte
    double P2e = 0; // a float value, or SinCorte
    double P3e = 0;
    float P4e = 0;
};

// The texts of the eight result fields, named by their controls.
struct TextosResultado {
    std::string TxtPmax;
    std::string TxtPmin;
    std::string TxtDiferencia;
    std::string TxtDifPorc;
    std::string TxtP12;
    std::string Txte12;
    std::string TxtP23;
    std::string Txte23;
};

struct Calculo {
    ResultadoDiseno Resultado;
    TextosResultado Textos;
};

inline constexpr std::string_view TextoNoCorta = "No corta";

// The whole result of one design; a zero divisor or a value out of range is a failure.
Esperado<Calculo> CalcularResultados(const DatosDiseno& d);

inline constexpr std::string_view TextoAdvertenciaDia =
    "El día de tesado ha de estar entre 3 y 28 días";
inline constexpr std::string_view TituloAdvertenciaDia = "Advertencia";
inline constexpr std::string_view DiaCorregido = "9";

// The strength on the tensioning day, from the strength list's text, the day's text and the
// rapid-hardening cement box.
struct ResultadoFckj {
    std::string fck;                      // the strength list's text
    bool Advertencia = false;             // the day was out of range: warn once
    std::optional<std::string> TextoDia;  // the day field's new text after a reset
    std::optional<double> fckj;           // MPa, unrounded
    std::optional<std::string> TextoFckj; // the text for the strength field
    std::optional<Fallo> Error;           // the day or the strength is not a number
};
ResultadoFckj CalcularFckj(std::string_view fck, std::string_view dia, bool cementoRapido);

} // namespace pretensado
