// Places, sizes and centres windows and controls in twips, through the one twips conversion.
#pragma once

#include <QRectF>

class QMdiSubWindow;
class QWidget;

namespace pretensado {

void Colocar(QWidget& control, double left, double top, double ancho, double alto);
void Mover(QWidget& control, double left, double top);
// The outer rectangle in twips (frame and title bar included for a window).
QRectF GeometriaTwips(const QWidget& control);
// The inner area's width and height in twips.
QSizeF TamanoInteriorTwips(const QWidget& control);

// Sets a child window's outer size, title bar and frame included.
void DimensionarExterior(QMdiSubWindow& hijo, double ancho, double alto);
// Half the difference of the outer sizes, counted from the parent's inner area; the child's
// size is read back as it was really taken.
void Centrar(QMdiSubWindow& hijo, const QWidget& padre);

} // namespace pretensado
