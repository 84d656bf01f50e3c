// A child form of the main window: its inner area, its close box, and hiding and showing that
// keep the focus on the control where the user left it.
#pragma once

#include "ui/controles/InteriorFormulario.h"

#include <QMdiSubWindow>

namespace pretensado {

class FormularioHijo : public QMdiSubWindow {
    Q_OBJECT
public:
    // Hides the form. The focused control is kept, and the focus does not run along the tab
    // chain, so no control is entered or left on the way.
    void Ocultar();
    // Shows the form with the focus on that control, or back on the one that had it when the
    // form was hidden.
    void Mostrar(QWidget* foco = nullptr);

signals:
    // The user closed the form by its close box; it stays as it is, the run decides what follows.
    void Cerrar();

protected:
    FormularioHijo(const QString& nombre, const QString& titulo, QWidget* parent);

    InteriorFormulario& Interior() const { return *interior_; }
    // True while the form itself hides, shows or moves the focus: no control is left by the user.
    bool MueveElFoco() const { return mueveElFoco_; }
    // Gives the control the focus as the program does, without a user's leaving elsewhere.
    void Enfocar(QWidget& control);

    void closeEvent(QCloseEvent* event) override;

private:
    InteriorFormulario* interior_;
    bool mueveElFoco_ = false;
};

} // namespace pretensado
