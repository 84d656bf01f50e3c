// A single-line text box of the data form: it selects on entry or not, and reports leaving.
#pragma once

#include <QLineEdit>

namespace pretensado {

// A single-line text box of the data form. It reports every time the focus leaves it, with the
// reason. One that selects on entry selects its whole text when the user enters it (Tab, a click,
// an access key), not when its window is activated again or the program gives it the focus; one
// that does not selects nothing, not even on Tab as the toolkit would.
class CampoTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoTexto(bool seleccionarAlEntrar, QWidget* parent = nullptr);

    bool SeleccionaAlEntrar() const { return seleccionar_; }

signals:
    // The focus has left the field; the reason says how (Tab, a click elsewhere, the window...).
    void Saliendo(Qt::FocusReason razon);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool seleccionar_;
};

} // namespace pretensado
