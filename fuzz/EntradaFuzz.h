// What the calculation fuzz targets share: the drawing area they fit into and the input cut into
// lines.
#pragma once

#include "tests/soporte/Defectos.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace pretensado::fuzz {

// The drawing area's inner size in twips, as the results form gives it.
using prueba::AltoGrafico;
using prueba::AnchoGrafico;

// The input's lines, one field's text each; the last may be empty.
inline std::vector<std::string_view> Lineas(std::string_view texto) {
    std::vector<std::string_view> lineas;
    for (;;) {
        const std::size_t fin = texto.find('\n');
        lineas.push_back(texto.substr(0, fin));
        if (fin == std::string_view::npos)
            return lineas;
        texto.remove_prefix(fin + 1);
    }
}

// One of `opciones` choices by the first byte of line i, or none when the line is missing or empty.
inline std::optional<std::size_t> Eleccion(const std::vector<std::string_view>& lineas,
                                           std::size_t i, std::size_t opciones) {
    if (i >= lineas.size() || lineas[i].empty())
        return std::nullopt;
    return static_cast<unsigned char>(lineas[i][0]) % opciones;
}

} // namespace pretensado::fuzz
