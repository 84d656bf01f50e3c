// A read-out caption that changes on every mouse move and repaints only itself.
#pragma once

#include <QLabel>
#include <QString>

namespace pretensado {

// A read-out caption that changes on every mouse move: left-aligned on one line, opaque, and
// fixed in size once placed, so that a new text repaints only the caption and asks for no layout
// of its form; painted as one line of text, without the general text layout.
class RotuloLectura : public QLabel {
    Q_OBJECT
public:
    RotuloLectura(const QString& texto, QWidget* contenedor);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pretensado
