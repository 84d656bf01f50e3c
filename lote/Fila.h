// One design of a batch file through the data form's path: the geometry from the row's section,
// the strength on the tensioning day, the design record and the results, text for text.
#pragma once

#include "Columnas.h"
#include "engine/Calculos.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The section's texts, by ColumnasGeometria, once the row's section (and cover) were read,
    // e0 empty without a cover; none without a section (a row moves as cheaply as before).
    std::vector<std::string> Geometria = {};
    TextosRespuestas Respuestas = {}; // with the results: the band at Pmáx and the strands

    std::string_view CeldaGeometria(std::size_t columna) const {
        return columna < Geometria.size() ? std::string_view(Geometria[columna]) : "";
    }
};

// A row's cells of the columns that are no entry of the data form, each none when the file lacks
// the column: the section's and the strand's; and the fields the file has a column for (their
// cells in TextosFila, the others their defaults).
struct CeldasAdicionales {
    std::optional<std::string_view> Seccion = {};
    std::optional<std::string_view> Recubrimiento = {};
    std::optional<std::string_view> Cordon = {};
    Conjunto ConColumna = 0;
};

// Those cells of a row whose cell i is celda(i), by the header's map.
CeldasAdicionales CeldasAdicionalesDe(const Mapa& mapa,
                                      const std::function<std::string_view(std::size_t)>& celda);

// With a section, its texts take the place of the geometry fields' (as the section window writes
// them into the data form); a field's own cell must then be empty or give the same value. The
// strand is the strand column's cell, or the results form's starting one without it.
SalidaFila CalcularFila(const TextosFila& textos, const CeldasAdicionales& celdas = {});

} // namespace pretensado::lote
