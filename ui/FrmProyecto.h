// The project form "Datos del proyecto": who and what the design is for (work, element, author,
// checker and revision), for the report's heading and the design file.
#pragma once

#include "archivo/ArchivoDiseno.h"

#include <QDialog>

namespace pretensado {

// A modal dialog over the main window rather than a third child window: it is asked for and
// answered at once, while the data or the results form stays where it was, and a dialog gives
// Intro to Aceptar and Esc to Cancelar.
class FrmProyecto : public QDialog {
    Q_OBJECT
public:
    FrmProyecto(const ProyectoDiseno& proyecto, QWidget* parent);

    // The texts as the fields hold them now.
    ProyectoDiseno Proyecto() const;
};

} // namespace pretensado
