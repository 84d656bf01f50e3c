// A stroke of a form: a straight solid line 3 pixels wide between two points in twips.
#pragma once

#include "diagram/Color.h"

#include <QPointF>
#include <QString>
#include <QWidget>

namespace pretensado {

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

} // namespace pretensado
