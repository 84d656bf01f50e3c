// A child form of the main window: its scrolling inner area, hiding and showing that keep the
// focus, and its close box.
#include "FormularioHijo.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace pretensado {

FormularioHijo::FormularioHijo(const QString& nombre, const QString& titulo, QWidget* parent)
    : QMdiSubWindow(parent), desplazamiento_(new QScrollArea),
      interior_(new InteriorFormulario(nombre + "Interior")) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    // Without a frame or the focus, the scroll area is invisible until the form outgrows its
    // window; Tab still brings a control out of sight into view.
    desplazamiento_->setObjectName(nombre + "Desplazamiento");
    desplazamiento_->setFrameShape(QFrame::NoFrame);
    desplazamiento_->setFocusPolicy(Qt::NoFocus);
    desplazamiento_->setWidgetResizable(true);
    desplazamiento_->setWidget(interior_);
    setWidget(desplazamiento_);
}

void FormularioHijo::Encajar(const QSize& espacio, const QSize& menor) {
    const QSize marco = size() - desplazamiento_->size();
    const bool cabe = espacio.width() >= menor.width() && espacio.height() >= menor.height();
    interior_->setMinimumSize(cabe ? QSize(0, 0) : (menor - marco).expandedTo(QSize(0, 0)));
    // Room for the scroll bar that a short side brings, so that the other side needs none.
    QSize conBarras = menor;
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, desplazamiento_);
    if (menor.height() > espacio.height())
        conBarras.rwidth() += barra;
    if (menor.width() > espacio.width())
        conBarras.rheight() += barra;
    resize(size().boundedTo(espacio).expandedTo(conBarras.boundedTo(espacio)));
    const QRect r = frameGeometry();
    move(std::clamp(r.x(), 0, std::max(0, espacio.width() - r.width())),
         std::clamp(r.y(), 0, std::max(0, espacio.height() - r.height())));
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
