// A form's inner area: it keeps its buttons in the corner and the focus while it is hidden.
#include "InteriorFormulario.h"

#include "ui/Ventanas.h"

#include <QLineEdit>
#include <utility>

namespace pretensado {

InteriorFormulario::InteriorFormulario(const QString& nombre) {
    setObjectName(nombre);
}

void InteriorFormulario::FijarEsquina(std::vector<QWidget*> botones) {
    esquina_ = std::move(botones);
    ColocarEsquina();
}

void InteriorFormulario::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ColocarEsquina();
    emit Redimensionado();
}

void InteriorFormulario::GuardarFoco() {
    QWidget* foco = focusWidget();
    foco_ = foco && isAncestorOf(foco) ? foco : nullptr;
    if (!foco_)
        return;
    if (auto* texto = qobject_cast<QLineEdit*>(foco)) {
        cursor_ = texto->cursorPosition();
        inicioSeleccion_ = texto->selectionStart();
        largoSeleccion_ = texto->selectionLength();
    }
    if (foco->hasFocus())
        foco->clearFocus();
}

void InteriorFormulario::DevolverFoco() {
    if (!foco_)
        return;
    foco_->setFocus(Qt::OtherFocusReason);
    if (auto* texto = qobject_cast<QLineEdit*>(foco_.data())) {
        if (inicioSeleccion_ >= 0 && cursor_ == inicioSeleccion_) // selected leftwards
            texto->setSelection(inicioSeleccion_ + largoSeleccion_, -largoSeleccion_);
        else if (inicioSeleccion_ >= 0)
            texto->setSelection(inicioSeleccion_, largoSeleccion_);
        else
            texto->setCursorPosition(cursor_);
    }
}

void InteriorFormulario::ColocarEsquina() {
    const QSizeF interior = TamanoInteriorTwips(*this);
    double derecha = interior.width();
    for (QWidget* boton : esquina_) {
        const QRectF r = GeometriaTwips(*boton);
        const double left = derecha - HuecoEsquina - r.width();
        Mover(*boton, left, interior.height() - r.height() - HuecoEsquina);
        derecha = left;
    }
}

} // namespace pretensado
