// A read-out caption that changes on every mouse move and repaints only itself.
#include "RotuloLectura.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pretensado {

RotuloLectura::RotuloLectura(const QString& texto, QWidget* contenedor)
    : QLabel(texto, contenedor) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void RotuloLectura::paintEvent(QPaintEvent*) {
    // Where a label aligned left and centred vertically puts its one line, in fractions of a
    // pixel as the text layout does; the background is already filled.
    const QRectF r = contentsRect();
    const QFontMetricsF medidas(font());
    QPainter pintor(this);
    pintor.setPen(palette().color(foregroundRole()));
    pintor.drawText(
        QPointF(r.left(), r.top() + (r.height() - medidas.height()) / 2 + medidas.ascent()),
        text());
}

} // namespace pretensado
