// The captions of the diagram's two axes and its legend with the colours of the four sides, for
// the results form and for the report.
#pragma once

#include "Color.h"

#include <array>
#include <string_view>

namespace pretensado {

inline constexpr std::string_view RotuloEjeMomentos = "P·e (KN·m)"; // the vertical axis
inline constexpr std::string_view RotuloEjeFuerzas = "P (KN)";      // the horizontal axis

struct EntradaLeyenda {
    Color ColorLinea;
    std::string_view Texto;
};

// Lines 1 to 4 in the order of the sides; the axes and the eccentricity line have no entry.
inline constexpr std::array<EntradaLeyenda, 4> Leyenda = {{
    {ColorRecta1, "1. Fibra más traccionada en vacío"},
    {ColorRecta2, "2. Fibra más comprimida en vacío"},
    {ColorRecta3, "3. Fibra más comprimida en servicio"},
    {ColorRecta4, "4. Fibra más traccionada en servicio"},
}};

} // namespace pretensado
