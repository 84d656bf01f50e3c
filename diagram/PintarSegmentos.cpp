// The one painting of the diagram's segments on any paint device: clipped, cut and in colour.
#include "PintarSegmentos.h"

#include "ColorQt.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace pretensado {

namespace {

// Cuts the segment a–b to the rectangle (Liang–Barsky), in double precision, so that the
// painter never receives the far ends of lines that run well outside the area.
bool RecortarSegmento(QPointF& a, QPointF& b, const QRectF& r) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF inicio = a;
    a = inicio + t0 * QPointF(dx, dy);
    b = inicio + t1 * QPointF(dx, dy);
    return true;
}

} // namespace

void PintarSegmentos(QPainter& p, const QRectF& interior, double twipsPorUnidad,
                     const std::vector<Segmento>& segmentos, const QPen& pluma) {
    p.save();
    p.setClipRect(interior);
    // Aliased, so a line fills the device pixels that hold its points: one solid colour, at
    // ratio 1 exactly as at 2.
    p.setRenderHint(QPainter::Antialiasing, false);

    // A little beyond the inner area, so that a line along its edge keeps its pixels; the
    // painter's clip cuts the rest.
    const QRectF limite = interior.adjusted(-2, -2, 2, 2);
    const QPointF origen = interior.topLeft();
    for (const Segmento& s : segmentos) {
        QPointF a = origen + QPointF(s.x1 / twipsPorUnidad, s.y1 / twipsPorUnidad);
        QPointF b = origen + QPointF(s.x2 / twipsPorUnidad, s.y2 / twipsPorUnidad);
        if (!RecortarSegmento(a, b, limite))
            continue;
        QPen color = pluma;
        if (s.color)
            color.setColor(ColorDeBgr(*s.color));
        p.setPen(color);
        p.drawLine(a, b);
    }
    p.restore();
}

} // namespace pretensado
