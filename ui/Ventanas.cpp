// Twips placement of windows and controls.
#include "Ventanas.h"

#include "diagram/Twips.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace pretensado {

void Colocar(QWidget& control, double left, double top, double ancho, double alto) {
    control.setGeometry(RectDeTwips(left, top, ancho, alto));
}

void Mover(QWidget& control, double left, double top) {
    control.move(PixelesDeTwips(left), PixelesDeTwips(top));
}

QRectF GeometriaTwips(const QWidget& control) {
    const QRect r = control.frameGeometry();
    return {TwipsDePixeles(r.x()), TwipsDePixeles(r.y()), TwipsDePixeles(r.width()),
            TwipsDePixeles(r.height())};
}

QSizeF TamanoInteriorTwips(const QWidget& control) {
    return {TwipsDePixeles(control.width()), TwipsDePixeles(control.height())};
}

void DimensionarExterior(QMdiSubWindow& hijo, double ancho, double alto) {
    hijo.resize(TamanoDeTwips(ancho, alto));
}

void Centrar(QMdiSubWindow& hijo, const QWidget& padre) {
    const QSizeF exterior = GeometriaTwips(padre).size();
    const QSizeF propio = GeometriaTwips(hijo).size();
    Mover(hijo, (exterior.width() - propio.width()) / 2, (exterior.height() - propio.height()) / 2);
}

} // namespace pretensado
