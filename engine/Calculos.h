// The vertices of the admissible region, the force range at the largest eccentricity, and the
// strength on the tensioning day: texts in, records and texts out.
#pragma once

#include "DatosDiseno.h"
#include "Esperado.h"
#include "NumeroTexto.h"
#include "Rectas.h"
#include "Tesado.h"

#include <cstddef>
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

// The texts of the result fields, named by their controls.
struct TextosResultado {
    std::string TxtPmax;
    std::string TxtPmin;
    std::string TxtDiferencia;
    std::string TxtDifPorc;
    std::string TxtP12;
    std::string Txte12;
    std::string TxtP23;
    std::string Txte23;
    std::string TxtP14 = {};
    std::string Txte14 = {};
};

struct DefinicionResultado {
    std::string TextosResultado::*Texto;
    std::string_view Control; // object name
    std::string_view Rotulo;  // the caption on the results form: also the batch column's heading
    std::string_view Nombre;  // how the report and the clipboard name it
    std::string_view Unidad;  // as the report writes it
    std::string_view Grupo;   // the report's section
};

// The result fields in the results form's order; the vertex 1-4 stands in a frame of its own.
enum class CampoResultado : unsigned {
    Pmax,
    Pmin,
    Diferencia,
    DifPorc,
    P12,
    e12,
    P23,
    e23,
    P14,
    e14
};
inline constexpr std::size_t NumeroResultados = 10;

inline constexpr DefinicionResultado TablaResultados[NumeroResultados] = {
    {&TextosResultado::TxtPmax, "TxtPmax", "Pmáx (KN)", "Pmáx", "KN", "Pretensado posible"},
    {&TextosResultado::TxtPmin, "TxtPmin", "Pmín (KN)", "Pmín", "KN", "Pretensado posible"},
    {&TextosResultado::TxtDiferencia, "TxtDiferencia", "Incr. (KN)", "Incr.", "KN",
     "Pretensado posible"},
    {&TextosResultado::TxtDifPorc, "TxtDifPorc", "Incr. (%)", "Incr. relativo", "%",
     "Pretensado posible"},
    {&TextosResultado::TxtP12, "TxtP12", "P1_2 (KN)", "P1_2", "KN", "Vértices"},
    {&TextosResultado::Txte12, "Txte12", "e1_2 (m)", "e1_2", "m", "Vértices"},
    {&TextosResultado::TxtP23, "TxtP23", "P2_3 (KN)", "P2_3", "KN", "Vértices"},
    {&TextosResultado::Txte23, "Txte23", "e2_3 (m)", "e2_3", "m", "Vértices"},
    {&TextosResultado::TxtP14, "TxtP14", "P1_4 (KN)", "P1_4", "KN", "Vértice 1_4"},
    {&TextosResultado::Txte14, "Txte14", "e1_4 (m)", "e1_4", "m", "Vértice 1_4"},
};

constexpr const DefinicionResultado& Definir(CampoResultado r) {
    return TablaResultados[static_cast<unsigned>(r)];
}

struct Calculo {
    ResultadoDiseno Resultado;
    TextosResultado Textos;
};

inline constexpr std::string_view TextoNoCorta = "No corta";

// The whole result of one design; a zero divisor or a value out of range is a failure.
Esperado<Calculo> CalcularResultados(const DatosDiseno& d);

// The admissible forces at the largest eccentricity as the range fields show them, unrounded: the
// minimum is 0 where the range starts at no force; none for "No corta".
struct RangoFuerzas {
    double Pmin = 0;
    double Pmax = 0;
};
Esperado<std::optional<RangoFuerzas>> RangoEnE0(const DatosDiseno& d, const ResultadoDiseno& r);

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
ResultadoFckj CalcularFckj(std::string_view fck, std::string_view dia, bool cementoRapido,
                           LeyFckj ley = LeyFckj::Tabla);

// How a calculation run takes the strength on the tensioning day.
enum class ModoFckj {
    Calcular,       // from the day, the list and the box, into the strength field
    ConservarTexto, // computed for its warning and the day's reset; the text typed by hand stays
    Conservar,      // the strength field as it stands, computed for these same entries
};

// One calculation run from the entries' texts: the strength on the day with its warning and the
// day's reset, then the design record read from the texts, then the results.
struct EjecucionCalculo {
    std::string TxtDia;                // the day as it ends
    std::string Txtfckj;               // the strength field as it ends
    bool Advertencia = false;          // the day was out of range and has been reset
    std::optional<ResultadoFckj> Fckj; // the strength on the day, when it was computed
    std::optional<DatosDiseno> Datos;  // the record read, when every text is a number
    // The results, or why not: the strength on the day (then Fckj holds the failure and nothing
    // was read), the reading or the calculation.
    Esperado<Calculo> Resultado = Fallo{};
};
// By value: a caller done with its texts moves them in rather than having them copied.
EjecucionCalculo Ejecutar(TextosDatos textos, ModoFckj modo);

} // namespace pretensado
