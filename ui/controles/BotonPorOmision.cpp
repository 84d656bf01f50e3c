// The default button of a form that is not a dialog.
#include "BotonPorOmision.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace pretensado {

BotonPorOmision::BotonPorOmision(QWidget& formulario, QAbstractButton& boton)
    : QObject(&formulario), boton_(boton) {
    // A key that a control ignores goes on to its parents, up to the form: it is seen there.
    // A popup is a window of its own, whose keys never reach the form.
    formulario.installEventFilter(this);
}

bool BotonPorOmision::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // As a dialog takes them: no modifier, but the keypad's on its Enter.
    const bool intro =
        (tecla->key() == Qt::Key_Return && tecla->modifiers() == Qt::NoModifier) ||
        (tecla->key() == Qt::Key_Enter &&
         (tecla->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier);
    if (!intro || !boton_.isVisible() || !boton_.isEnabled())
        return QObject::eventFilter(objeto, evento);
    evento->accept();
    boton_.click();
    return true;
}

} // namespace pretensado
