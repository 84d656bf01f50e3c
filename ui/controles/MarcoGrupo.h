// A frame of a form: a group box that paints the Fusion style's frame at less cost.
#pragma once

#include <QGroupBox>
#include <QString>

namespace pretensado {

// Under the Fusion style a group box's frame is a picture stretched over the frame; its first
// paint loads that picture from a PNG file and stretches its centre in worker threads, a
// measurable part of the start-up. This frame paints the same pixels without either: the picture
// rebuilt from a small table, its centre as a plain fill, the tall parts in bands of lines that
// the toolkit paints in the calling thread. Under any other style it is a plain group box.
class MarcoGrupo : public QGroupBox {
    Q_OBJECT
public:
    MarcoGrupo(const QString& titulo, QWidget* contenedor);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pretensado
