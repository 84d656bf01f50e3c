// The drawing area: twips coordinates, clear, segments, clipping; it keeps its drawing.
#pragma once

#include "Diagrama.h"

#include <QColor>
#include <QFrame>
#include <QPointF>
#include <optional>
#include <string_view>
#include <vector>

namespace pretensado {

// A thin sunken border; inside, the palette's base colour (white in the standard scheme) as the
// background and its text colour (black) as the foreground. The drawing is kept as segments and
// painted anew on every paint, one logical pixel wide, so it is sharp at any device pixel ratio.
class PicGrafico : public QFrame {
    Q_OBJECT
public:
    explicit PicGrafico(QWidget* parent = nullptr);

    // Inner width and height in twips (inside the thin border).
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Clears the drawing to the background colour.
    void Cls();
    // A segment in twips from the inner top-left corner; no colour draws in the foreground colour.
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});

    QColor ColorFondo() const;
    QColor ColorPrimerPlano() const;
    const std::vector<Segmento>& Dibujo() const { return dibujo_; }

    // The marker, a small cross in the foreground colour at a point in twips; it is not part of
    // the drawing, and nothing removes it. Only its old and new places are repainted.
    void PonerMarcador(std::optional<QPointF> punto);
    std::optional<QPointF> Marcador() const { return marcador_; }
    // Where the marker is painted, in pixels of the area; empty without a marker.
    QRect RectMarcador() const;
    // The band of eccentricities at the marker's force: a vertical through the cursor between
    // its two ends, each with a short tick; like the marker, no part of the drawing.
    void PonerBanda(std::optional<ExtremosBanda> banda);
    std::optional<ExtremosBanda> Banda() const { return banda_; }
    // Where the band is painted, in pixels of the area, inside it; empty without a band.
    QRect RectBanda() const;

signals:
    // The cursor position in twips, on every movement with or without a button held.
    void MouseMove(double x, double y);
    // The area's size changed: its drawing is the one of the old size.
    void Redimensionado();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // With the focus, Left and Right move the read-out one pixel (ten with Ctrl) as the mouse
    // would, from where it last stood or else from the middle of the area.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF EnPixeles(double x, double y) const;

    // The read-out's place in pixels of the inner area, by the mouse or the keys.
    void Leer(QPointF enArea);

    std::vector<Segmento> dibujo_;
    std::optional<QPointF> marcador_;
    std::optional<ExtremosBanda> banda_;
    std::optional<QPointF> lectura_;
    bool focoPorTeclado_ = false;
};

// Where the marker stands for the cursor at x: on the eccentricity line, at the force that the
// read-out shows, with the eccentricity typed in the e0 field. None before the first drawing or
// when the eccentricity is no number.
std::optional<QPointF> PuntoMarcador(double x, const EscalaGrafico& escala,
                                     std::string_view textoE0);

// Clears the area and draws the diagram fitted to it; on failure the area keeps its drawing.
Esperado<EscalaGrafico> DibujarDiagrama(PicGrafico& pic, const DatosDiseno& d,
                                        const ResultadoDiseno& r);

} // namespace pretensado
