// The fit of the drawing scale and the seven segments of the design diagram, as a pure function.
#pragma once

#include "Color.h"
#include "engine/Calculos.h"
#include "engine/Esperado.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

// The scale of the last drawing, from which the cursor read-out turns an x back into a force.
struct EscalaGrafico {
    double EscalaX = 0;       // drawing units per kN
    double EscalaY = 0;       // drawing units per kN·m
    float AltoGrafico = 0;    // drawing units, the area's inner height at the drawing
    double MargenX = 0;       // kN added to every P before it is scaled
    std::int32_t MargenY = 0; // kN·m added to every P·e before it is scaled
};

// A straight segment in drawing units; no colour means the area's foreground colour.
struct Segmento {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<Color> color;
};

// The P axis, the P·e axis, lines 1 to 4 round the quadrilateral, and the eccentricity line.
struct Diagrama {
    EscalaGrafico Escala;
    std::array<Segmento, 7> Segmentos;
};

// Fits the region of the results into an area of the given inner size (drawing units) and yields
// the segments. A zero divisor in the fit, a line that cannot be computed, a vertical offset
// beyond 536870911 or a value that is not finite is a failure, and no scale is given.
Esperado<Diagrama> AjustarDiagrama(const DatosDiseno& d, const ResultadoDiseno& r, double ancho,
                                   double alto);

// The read-out captions for the cursor at x, with the eccentricity typed in the e0 field.
// Before the first drawing (EscalaX 0) the captions are the bare "P:", "P·e:" and "e:"; when the
// eccentricity text is no number the force is written and the moment caption is "P·e:". The
// band of admissible eccentricities at the force is read from the design drawn, when given.
struct LecturaCursor {
    std::string TextoP;            // "P:  1234.57"
    std::string TextoPxe;          // "P·e:  617.28"
    std::string TextoBanda = "e:"; // "e:  0.422 …  0.500", or "e: —" where there is none
};
LecturaCursor LeerCursor(double x, const EscalaGrafico& escala, std::string_view textoE0,
                         const DatosDiseno* diseno = nullptr);

// The band's ends at the force under the cursor at x, in drawing units, as the drawing places
// every moment; none before the first drawing or where the band is empty.
struct ExtremosBanda {
    double x = 0, yMin = 0, yMax = 0; // yMin for e_mín
};
std::optional<ExtremosBanda> PuntosBanda(double x, const EscalaGrafico& escala,
                                         const DatosDiseno& diseno);

} // namespace pretensado
