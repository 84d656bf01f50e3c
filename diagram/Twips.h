// The one place where twips (1/1440 inch) become device-independent pixels and back.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace pretensado {

// Twips per pixel on the primary screen: 1440 over its logical dots per inch (15 at 96 dpi).
double TwipsPorPixel();

int PixelesDeTwips(double twips);     // rounded to the nearest pixel
double PixelesDeTwipsF(double twips); // unrounded, for drawing
double TwipsDePixeles(double pixeles);
QRect RectDeTwips(double left, double top, double width, double height);
QSize TamanoDeTwips(double width, double height);

} // namespace pretensado
