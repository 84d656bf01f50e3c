// A child form of the main window: hiding and showing that keep the focus, and its close box.
#include "FormularioHijo.h"

#include <QCloseEvent>

namespace pretensado {

FormularioHijo::FormularioHijo(const QString& nombre, const QString& titulo, QWidget* parent)
    : QMdiSubWindow(parent), interior_(new InteriorFormulario(nombre + "Interior")) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setWidget(interior_);
}

void FormularioHijo::Ocultar() {
    mueveElFoco_ = true;
    interior_->GuardarFoco();
    hide();
    mueveElFoco_ = false;
}

void FormularioHijo::Mostrar(QWidget* foco) {
    mueveElFoco_ = true;
    show();
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    else
        interior_->DevolverFoco();
    mueveElFoco_ = false;
}

void FormularioHijo::Enfocar(QWidget& control) {
    mueveElFoco_ = true;
    control.setFocus(Qt::OtherFocusReason);
    mueveElFoco_ = false;
}

void FormularioHijo::closeEvent(QCloseEvent* event) {
    // Closing would leave an empty main window: the run answers instead.
    event->ignore();
    emit Cerrar();
}

} // namespace pretensado
