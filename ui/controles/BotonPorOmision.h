// The default button of a form that is not a dialog: Return or Enter that no control takes.
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace pretensado {

// Makes boton the default button of formulario, as a dialog's: Return, or Enter of the keypad,
// pressed on a control of the form that has no use for it clicks the button. A key taken by a
// control, or typed in a popup of the form (the open list of a combo box, which chooses with it),
// is not the form's and clicks nothing.
class BotonPorOmision : public QObject {
    Q_OBJECT
public:
    BotonPorOmision(QWidget& formulario, QAbstractButton& boton);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAbstractButton& boton_;
};

} // namespace pretensado
