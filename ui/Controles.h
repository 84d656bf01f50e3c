// The small controls the forms are made of: strokes, a check box whose caption wraps, and
// helpers that create a named control at its place in twips.
#pragma once

#include "Color.h"

#include <QCheckBox>
#include <QPointF>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pretensado {

// The heights in twips of a single-line text box and of a one-line label on both forms.
inline constexpr double AltoCampo = 285;
inline constexpr double AltoRotulo = 255;

// A straight solid stroke 3 pixels wide between two points in twips of its container.
class Linea : public QWidget {
    Q_OBJECT
public:
    Linea(QWidget* contenedor, const QString& nombre, QPointF desde, QPointF hasta, Color color);

    QPointF Desde() const { return desde_; }
    QPointF Hasta() const { return hasta_; }
    Color ColorLinea() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF desde_, hasta_; // twips in the container
    Color color_;
};

// A check box whose caption wraps within its box; a click anywhere on the box toggles it.
class CasillaMultilinea : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    // Where the caption goes: the box less the indicator and its spacing.
    QRect RectTexto() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

QGroupBox* CrearMarco(QWidget* contenedor, const QString& nombre, const QString& titulo,
                      double left, double top, double ancho, double alto);
QLabel* CrearRotulo(QWidget* contenedor, const QString& nombre, const QString& texto, double left,
                    double top, double ancho, double alto,
                    Qt::Alignment alineacion = Qt::AlignRight);
QLineEdit* CrearCampo(QWidget* contenedor, const QString& nombre, const QString& texto, double left,
                      double top, double ancho, double alto);
QPushButton* CrearBoton(QWidget* contenedor, const QString& nombre, const QString& texto,
                        double left, double top, double ancho, double alto);

} // namespace pretensado
