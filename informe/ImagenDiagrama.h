// The diagram as a picture: an image at a device pixel ratio (clipboard, PNG) and SVG, painted
// from the segments of the drawing area by the same code as the screen.
#pragma once

#include "DatosInforme.h"
#include "Esperado.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class QPainter;
class QRectF;

namespace pretensado {

// For the file dialog of "Guardar diagrama como…".
inline constexpr char FiltroDiagrama[] = "Imagen PNG (*.png);;Imagen SVG (*.svg)";

// The drawing area's inside as on screen: white, its segments, lines one logical pixel wide. The
// image is the area's inner size in logical pixels times the ratio, and says so in its
// resolution, so that it keeps the screen's size when placed in a document.
Esperado<QImage> ImagenDiagrama(const DibujoDiagrama& dibujo, double pixelesPorPunto);

// The same picture as an SVG document, in vector form, of the area's size on screen.
Esperado<QByteArray> SvgDiagrama(const DibujoDiagrama& dibujo);

// Writes the diagram as PNG (at the given ratio) or SVG, by the extension of ruta, through a
// temporary file renamed into place: a failure leaves whatever was at ruta as it was.
std::optional<Fallo> GuardarDiagrama(const QString& ruta, const DibujoDiagrama& dibujo,
                                     double pixelesPorPunto);

// Whether the drawing can be painted: segments, and a finite positive size.
std::optional<Fallo> ComprobarDibujo(const DibujoDiagrama& dibujo);

// Paints the area's white inside and its segments into caja (painter units), scaled uniformly
// so that the whole inside fits, at the top left of caja; returns the rectangle it filled.
// The lines are anchoPluma painter units wide.
QRectF PintarDiagrama(QPainter& p, const QRectF& caja, const DibujoDiagrama& dibujo,
                      double anchoPluma);

} // namespace pretensado
