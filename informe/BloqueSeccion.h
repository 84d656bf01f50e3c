// The report's section block: the section the geometry was worked out from, drawn to scale with
// its properties, or one line saying that the geometry no longer comes from it.
#pragma once

#include "DatosInforme.h"

#include <QRectF>

class QPainter;

namespace pretensado {

// Whether the report carries the block: the design has a section.
bool HayBloqueSeccion(const DatosInforme& d);

// Paints the block into lugar (the page's twips): the title; while the section is the geometry's
// source, the drawing to scale (outline and holes, the centroid, the core from csup above to cinf
// below it, the tendon at e0 with a cover), at most 80 mm wide and high, beside the properties A,
// ȳ, I, vsup, vinf, csup, cinf and e0, in black and grey; otherwise the line that says the fields
// were edited by hand.
void PintarBloqueSeccion(QPainter& p, const QRectF& lugar, const DatosInforme& d);

} // namespace pretensado
