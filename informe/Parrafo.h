// The report's text: its type at a size, and a paragraph wrapped at word boundaries in a width.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace pretensado {

// The report's type, DejaVu Sans (the sans serif where it is missing), at a size in twips: the
// painter of a page measures in twips.
QFont FuenteInforme(int twips, bool negrita = false);

// The text wrapped in the width given, from its top, in the painter's font: at most lineas
// lines, the last one ended with "…" when the text needs more; a word wider than the whole line
// is split where the line ends. Returns the height used.
double Parrafo(QPainter& p, QPointF en, double ancho, const QString& texto, double renglon,
               int lineas = 12);

} // namespace pretensado
