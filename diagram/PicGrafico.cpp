// The drawing area: twips coordinates, clear, segments, clipping; it keeps its drawing.
#include "PicGrafico.h"

#include "PintarSegmentos.h"
#include "Twips.h"
#include "engine/NumeroTexto.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace pretensado {

namespace {

// Half the width of the marker's cross, in pixels.
constexpr int BrazoMarcador = 4;

} // namespace

PicGrafico::PicGrafico(QWidget* parent) : QFrame(parent) {
    // A thin border all round, like a picture box, painted here in the palette's mid colour: a
    // sunken panel loses its light edges against the white inside, and a styled one is not drawn
    // at every dpi.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The background is the palette's base (white in the standard scheme) and the foreground its
    // text colour, the pair that the palette keeps readable together.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // Filled by the toolkit, the area is opaque: repainting part of it leaves the form alone.
    setAutoFillBackground(true);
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
    marcador_.reset();
    banda_.reset();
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

QPointF PicGrafico::EnPixeles(double x, double y) const {
    return QPointF(contentsRect().topLeft()) + QPointF(PixelesDeTwipsF(x), PixelesDeTwipsF(y));
}

QRect PicGrafico::RectMarcador() const {
    if (!marcador_)
        return {};
    const QPoint centro = EnPixeles(marcador_->x(), marcador_->y()).toPoint();
    return QRect(centro, centro)
        .adjusted(-BrazoMarcador, -BrazoMarcador, BrazoMarcador, BrazoMarcador);
}

void PicGrafico::PonerMarcador(std::optional<QPointF> punto) {
    if (punto == marcador_)
        return;
    // One pixel round the cross for the pen's edge; the rest of the area is left as it is.
    update(RectMarcador().adjusted(-1, -1, 1, 1));
    marcador_ = punto;
    update(RectMarcador().adjusted(-1, -1, 1, 1));
}

QRect PicGrafico::RectBanda() const {
    if (!banda_)
        return {};
    const QPoint a = EnPixeles(banda_->x, banda_->yMin).toPoint();
    const QPoint b = EnPixeles(banda_->x, banda_->yMax).toPoint();
    return QRect(a, b).normalized().adjusted(-BrazoMarcador, 0, BrazoMarcador, 0) & contentsRect();
}

void PicGrafico::PonerBanda(std::optional<ExtremosBanda> banda) {
    const auto igual = [](const std::optional<ExtremosBanda>& a,
                          const std::optional<ExtremosBanda>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->x == b->x && a->yMin == b->yMin && a->yMax == b->yMax));
    };
    if (igual(banda, banda_))
        return;
    update(RectBanda().adjusted(-1, -1, 1, 1));
    banda_ = banda;
    update(RectBanda().adjusted(-1, -1, 1, 1));
}

void PicGrafico::paintEvent(QPaintEvent*) {
    const QRect interior = contentsRect();
    QPainter p(this);
    // The border; with the focus, in the highlight colour and doubled inside, so that the keys'
    // target shows.
    const bool marcado = hasFocus() && focoPorTeclado_;
    const QColor borde = palette().color(marcado ? QPalette::Highlight : QPalette::Mid);
    p.fillRect(rect(), borde);
    p.fillRect(interior, ColorFondo());
    if (marcado) {
        p.setPen(QPen(borde, 1, Qt::DotLine));
        p.drawRect(interior.adjusted(0, 0, -1, -1));
    }
    // One logical pixel wide: two device pixels at a ratio of 2, not a hairline.
    QPen pluma(ColorPrimerPlano(), 1, Qt::SolidLine, Qt::SquareCap);
    pluma.setCosmetic(false);
    PintarSegmentos(p, interior, TwipsDePixeles(1), dibujo_, pluma);
    if (banda_ && !RectBanda().isEmpty()) {
        // From the ends as placed, cut at the area's edges where the band runs beyond them.
        const QPoint a = EnPixeles(banda_->x, banda_->yMin).toPoint();
        const QPoint b = EnPixeles(banda_->x, banda_->yMax).toPoint();
        p.setClipRect(interior);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen trazo = pluma;
        trazo.setColor(palette().color(QPalette::Highlight));
        p.setPen(trazo);
        const int arriba = std::max(std::min(a.y(), b.y()), interior.top());
        const int abajo = std::min(std::max(a.y(), b.y()), interior.bottom());
        p.drawLine(a.x(), arriba, a.x(), abajo);
        for (const QPoint& extremo : {a, b})
            p.drawLine(extremo.x() - BrazoMarcador, extremo.y(), extremo.x() + BrazoMarcador,
                       extremo.y());
    }
    if (marcador_) {
        const QRect r = RectMarcador();
        p.setClipRect(interior);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pluma);
        p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    }
}

void PicGrafico::Leer(QPointF enArea) {
    lectura_ = enArea;
    emit MouseMove(TwipsDePixeles(enArea.x()), TwipsDePixeles(enArea.y()));
}

void PicGrafico::mouseMoveEvent(QMouseEvent* event) {
    Leer(event->position() - QPointF(contentsRect().topLeft()));
    event->accept();
}

void PicGrafico::keyPressEvent(QKeyEvent* event) {
    const int sentido = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (!sentido || (event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier))) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int paso = event->modifiers() & Qt::ControlModifier ? 10 : 1;
    const QSize interior = contentsRect().size();
    const QPointF desde = lectura_.value_or(QPointF(interior.width() / 2, interior.height() / 2));
    // A whole pixel, kept inside the area.
    const double x = std::clamp(std::round(desde.x()) + sentido * paso, 0.0,
                                std::max(0.0, interior.width() - 1.0));
    Leer(QPointF(x, desde.y()));
    event->accept();
}

void PicGrafico::focusInEvent(QFocusEvent* event) {
    // Reached by the keyboard, the area shows it; a click needs no such sign.
    focoPorTeclado_ = event->reason() == Qt::TabFocusReason ||
                      event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason ||
                      (focoPorTeclado_ && event->reason() == Qt::ActiveWindowFocusReason);
    QFrame::focusInEvent(event);
    update();
}

void PicGrafico::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void PicGrafico::leaveEvent(QEvent* event) {
    PonerMarcador(std::nullopt);
    PonerBanda(std::nullopt);
    QFrame::leaveEvent(event);
}

void PicGrafico::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The marker belongs to the last movement over the old size.
    PonerMarcador(std::nullopt);
    PonerBanda(std::nullopt);
    lectura_.reset();
    emit Redimensionado();
}

namespace {
// How far beyond the area's top and bottom a marker may stand and still show its arms.
constexpr double MargenMarcadorTwips = 1440;
} // namespace

std::optional<QPointF> PuntoMarcador(double x, const EscalaGrafico& escala,
                                     std::string_view textoE0) {
    // The force and moment of the read-out, the moment placed as the drawing places every one.
    if (escala.EscalaX == 0)
        return std::nullopt;
    const double P = x / escala.EscalaX - escala.MargenX;
    const std::optional<float> e = LeerNumero(textoE0);
    if (!e)
        return std::nullopt;
    const double M = P * static_cast<double>(*e);
    const double y = escala.AltoGrafico - escala.EscalaY * (M + escala.MargenY);
    if (!std::isfinite(P) || !std::isfinite(y))
        return std::nullopt;
    // Where the eccentricity line is out of the area at this force there is no marker to show,
    // and a point far outside would not fit the pixel grid.
    if (y < -MargenMarcadorTwips || y > escala.AltoGrafico + MargenMarcadorTwips)
        return std::nullopt;
    return QPointF(x, y);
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
