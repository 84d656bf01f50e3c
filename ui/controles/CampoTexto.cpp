// A single-line text box of the data form: it selects on entry or not, and reports leaving.
#include "CampoTexto.h"

#include <QFocusEvent>
#include <QTimer>
#include <limits>

namespace pretensado {

CampoTexto::CampoTexto(bool seleccionarAlEntrar, QWidget* parent)
    : QLineEdit(parent), seleccionar_(seleccionarAlEntrar) {
    // Qt cuts a longer text at 32767 characters without a word; the whole text is kept instead.
    setMaxLength(std::numeric_limits<int>::max());
}

void CampoTexto::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason razon = event->reason();
    const bool entra = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
                       razon == Qt::ShortcutFocusReason || razon == Qt::MouseFocusReason;
    if (!seleccionar_ && entra) {
        // The toolkit selects the whole text on Tab by itself: given as the program's focus.
        QFocusEvent sinSeleccion(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&sinSeleccion);
        return;
    }
    QLineEdit::focusInEvent(event);
    if (!seleccionar_ || !entra)
        return;
    selectAll();
    // A click that gives the focus places the cursor after this: select once it is done.
    if (razon == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void CampoTexto::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit Saliendo(event->reason());
}

} // namespace pretensado
