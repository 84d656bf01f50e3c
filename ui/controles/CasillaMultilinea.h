// A check box whose caption wraps within its box, and where that caption goes.
#pragma once

#include <QCheckBox>
#include <QRect>

class QStyle;
class QStyleOptionButton;

namespace pretensado {

// Where a wrapping check box's caption goes: its box less the indicator and its spacing.
QRect RectTextoCasilla(const QStyle& estilo, const QStyleOptionButton& opcion);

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

} // namespace pretensado
