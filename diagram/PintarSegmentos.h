// The one painting of the diagram's segments on any paint device: clipped, cut and in colour.
#pragma once

#include "Diagrama.h"

#include <vector>

class QPainter;
class QPen;
class QRectF;

namespace pretensado {

// Paints segments given in twips from the inner top-left corner of a drawing into the rectangle
// interior of any paint device (widget, image, PDF, printer, SVG), at twipsPorUnidad twips per
// unit of the painter's coordinates, aliased and clipped to interior. A segment with no colour
// takes the pen as it is; a coloured one the same pen in its colour. The painter's state is
// left as it was.
void PintarSegmentos(QPainter& p, const QRectF& interior, double twipsPorUnidad,
                     const std::vector<Segmento>& segmentos, const QPen& pluma);

} // namespace pretensado
