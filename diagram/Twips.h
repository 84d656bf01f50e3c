// The one place where twips (1/1440 inch) become device-independent pixels and back.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace pretensado {

// Twips per pixel on the primary screen: 1440 over its logical dots per inch (15 at 96 dpi).
double TwipsPorPixel();

// The child forms' layout scale k ≥ 1: every twips figure of theirs (places, sizes, strokes, the
// drawing area) stands for k times as many screen twips, so that their captions fit at the
// toolkit's default font. 1 until the main window sets it as it starts.
double EscalaDiseno();
void FijarEscalaDiseno(double k);

// A child form's twips and pixels, at the layout scale.
int PixelesDeTwips(double twips);     // rounded to the nearest pixel
double PixelesDeTwipsF(double twips); // unrounded, for drawing
double TwipsDePixeles(double pixeles);
QRect RectDeTwips(double left, double top, double width, double height);
// A size at the scale k, the layout scale unless told.
QSize TamanoDeTwips(double width, double height, double k = EscalaDiseno());

// The screen's own twips, not scaled: the main window's place on the screen.
double TwipsDePixelesPantalla(double pixeles);
QRect RectDeTwipsPantalla(double left, double top, double width, double height);

} // namespace pretensado
