// The diagram as a picture: an image at a device pixel ratio (clipboard, PNG) and SVG, painted
// from the segments of the drawing area by the same code as the screen.
#pragma once

#include "DatosInforme.h"
#include "engine/Esperado.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string_view>

class QPainter;
class QRectF;

namespace pretensado {

// For the file dialog of "Guardar diagrama como…".
inline constexpr char FiltroDiagrama[] = "Imagen PNG (*.png);;Imagen SVG (*.svg)";

// The screen's legend has no entry for it; a picture or a page needs one.
inline constexpr std::string_view TextoLeyendaExcentricidad =
    "Recta de excentricidad máxima, P·e = e0·P";

// The whole diagram as a picture: the vertical axis' caption, the drawing area's inside as the
// screen shows it (white, its segments, lines one logical pixel wide), the horizontal axis'
// caption and the legend. Sizes are the screen's logical pixels times the ratio, and the image
// says so in its resolution, so that it keeps the screen's size when placed in a document.
Esperado<QImage> ImagenDiagrama(const DibujoDiagrama& dibujo, double pixelesPorPunto);

// Where the drawing area's inside lies in that picture, in logical pixels.
QRect AreaEnImagen(const DibujoDiagrama& dibujo);

// The same picture as an SVG document, in vector form, in logical pixels.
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
