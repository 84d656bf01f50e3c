// A stroke of a form: a straight solid line 3 pixels wide between two points in twips.
#include "Linea.h"

#include "diagram/ColorQt.h"
#include "diagram/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pretensado {

namespace {
constexpr int AnchoTrazo = 3;
// Room around the segment for the stroke's width.
constexpr int MargenTrazo = 2;

} // namespace

Linea::Linea(QWidget* contenedor, const QString& nombre, QPointF desde, QPointF hasta, Color color)
    : QWidget(contenedor), desde_(desde), hasta_(hasta), color_(color) {
    setObjectName(nombre);
    // A stroke is drawn on its container: clicks go through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower(); // on the container's background, beneath every control
    const double left = std::min(desde.x(), hasta.x());
    const double top = std::min(desde.y(), hasta.y());
    const QRect caja =
        RectDeTwips(left, top, std::abs(hasta.x() - desde.x()), std::abs(hasta.y() - desde.y()));
    setGeometry(caja.adjusted(-MargenTrazo, -MargenTrazo, MargenTrazo, MargenTrazo));
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(QPen(ColorDeBgr(color_), AnchoTrazo, Qt::SolidLine, Qt::FlatCap));
    const QPointF origen(x(), y());
    const auto local = [&](QPointF p) {
        return QPointF(PixelesDeTwipsF(p.x()), PixelesDeTwipsF(p.y())) - origen;
    };
    pintor.drawLine(local(desde_), local(hasta_));
}

} // namespace pretensado
