// A child form of the main window: its inner area, which scrolls when the workspace is too small
// for it, its close box, and hiding and showing that keep the focus on the control where the user
// left it.
#pragma once

#include "ui/controles/InteriorFormulario.h"

#include <QMdiSubWindow>

class QScrollArea;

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

    // The area the controls stand on, inside the window's frame.
    InteriorFormulario& Interior() const { return *interior_; }
    // Made no larger than the workspace and no smaller than its least outer size where that
    // fits, then moved into it with its title bar in sight at the top left. Where the workspace
    // is smaller than the least size, the inner area keeps that size and scrolls, so nothing is
    // out of reach; elsewhere it follows the window, to any size the user gives it.
    void Encajar(const QSize& espacio, const QSize& menor);

signals:
    // The user closed the form by its close box; it stays as it is, the run decides what follows.
    void Cerrar();

protected:
    FormularioHijo(const QString& nombre, const QString& titulo, QWidget* parent);

    // True while the form itself hides, shows or moves the focus: no control is left by the user.
    bool MueveElFoco() const { return mueveElFoco_; }
    // Gives the control the focus as the program does, without a user's leaving elsewhere.
    void Enfocar(QWidget& control);

    void closeEvent(QCloseEvent* event) override;

private:
    QScrollArea* desplazamiento_;
    InteriorFormulario* interior_;
    bool mueveElFoco_ = false;
};

} // namespace pretensado
