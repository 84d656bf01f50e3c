// A paragraph of the report: a text wrapped at word boundaries in a width.
#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace pretensado {

// The text wrapped in the width given, from its top, in the painter's font: at most lineas
// lines, the last one ended with "…" when the text needs more; a word wider than the whole line
// is split where the line ends. Returns the height used.
double Parrafo(QPainter& p, QPointF en, double ancho, const QString& texto, double renglon,
               int lineas = 12);

} // namespace pretensado
