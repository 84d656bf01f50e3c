// A section's outline and holes as one painter path, for the section form and the report alike.
#pragma once

#include "engine/Seccion.h"

#include <QPainterPath>
#include <QPointF>

namespace pretensado {

// Every ring closed, under the even-odd rule, so that a hole stays unfilled whatever its
// orientation; lugar turns a vertex in metres into its place on the drawing.
template <typename Lugar> QPainterPath CaminoSeccion(const Contorno& anillos, Lugar lugar) {
    QPainterPath camino;
    camino.setFillRule(Qt::OddEvenFill);
    for (const Anillo& r : anillos) {
        if (r.empty())
            continue;
        camino.moveTo(lugar(r[0]));
        for (std::size_t i = 1; i < r.size(); ++i)
            camino.lineTo(lugar(r[i]));
        camino.closeSubpath();
    }
    return camino;
}

} // namespace pretensado
