// The forms' font: the toolkit's default family at the largest size at which every caption
// fits whole in its fixed box.
#pragma once

#include <QFont>

class QWidget;

namespace pretensado {

// True when every caption and text of the form's controls fits its box in this font.
bool CabenLosRotulos(const QWidget& formulario, const QFont& fuente);

// The default font, made smaller in half points (not below 6 pt) until every caption fits.
QFont FuenteQueCabe(const QWidget& formulario, const QFont& porOmision);

} // namespace pretensado
