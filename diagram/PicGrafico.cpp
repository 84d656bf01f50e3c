// The drawing area: twips coordinates, clear, segments, clipping; it keeps its drawing.
#include "PicGrafico.h"

#include "ColorQt.h"
#include "Twips.h"

#include <QMouseEvent>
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

PicGrafico::PicGrafico(QWidget* parent) : QFrame(parent) {
    // A thin border all round, like a picture box; a plain sunken panel would lose its light edges
    // against the white inside.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
    // The background is the palette's base (white in the standard scheme) and the foreground its
    // text colour, the pair that the palette keeps readable together.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

double PicGrafico::ScaleWidth() const {
    return TwipsDePixeles(contentsRect().width());
}

double PicGrafico::ScaleHeight() const {
    return TwipsDePixeles(contentsRect().height());
}

void PicGrafico::Cls() {
    dibujo_.clear();
    update();
}

void PicGrafico::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    dibujo_.push_back(Segmento{x1, y1, x2, y2, color});
    update();
}

QColor PicGrafico::ColorFondo() const {
    return palette().color(backgroundRole());
}

QColor PicGrafico::ColorPrimerPlano() const {
    return palette().color(foregroundRole());
}

void PicGrafico::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the border
    const QRect interior = contentsRect();
    QPainter p(this);
    p.fillRect(interior, ColorFondo());
    QPen pluma(ColorPrimerPlano());
    pluma.setCosmetic(true);
    pluma.setWidth(1);
    pluma.setStyle(Qt::SolidLine);
    PintarSegmentos(p, interior, TwipsPorPixel(), dibujo_, pluma);
}

void PicGrafico::mouseMoveEvent(QMouseEvent* event) {
    const QPointF enArea = event->position() - QPointF(contentsRect().topLeft());
    emit MouseMove(TwipsDePixeles(enArea.x()), TwipsDePixeles(enArea.y()));
    event->accept();
}

Esperado<EscalaGrafico> DibujarDiagrama(PicGrafico& pic, const DatosDiseno& d,
                                        const ResultadoDiseno& r) {
    const Esperado<Diagrama> dg = AjustarDiagrama(d, r, pic.ScaleWidth(), pic.ScaleHeight());
    if (!dg)
        return dg.error(); // the area keeps its previous drawing
    pic.Cls();
    for (const Segmento& s : dg->Segmentos)
        pic.Line(s.x1, s.y1, s.x2, s.y2, s.color);
    return dg->Escala;
}

} // namespace pretensado
