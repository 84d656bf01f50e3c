// One design of a batch file through the data form's path: the strength on the tensioning day,
// the design record and the results, text for text.
#pragma once

#include "Columnas.h"
#include "engine/Calculos.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pretensado::lote {

// The texts the data form would hold, indexed by Campo; the cement box as its cell's text.
using TextosFila = std::array<std::string_view, NumeroCampos>;

// What the forms show after the calculation: the strength and the day as they end, the warning
// that the day was out of range, and either the eight result fields or the first message.
struct SalidaFila {
    std::string Txtfckj;
    std::string TxtDia;
    std::string Advertencia;
    Esperado<TextosResultado> Resultado = Fallo{};
    TextosRespuestas Respuestas = {}; // with the results: the band at Pmáx and the strands
};

// The strand is the cell of the strand column, or the results form's starting one without it.
SalidaFila CalcularFila(const TextosFila& textos,
                        std::optional<std::string_view> cordon = std::nullopt);

} // namespace pretensado::lote
