// Program start: the main window and the event loop until the program ends.
#include "FrmPadre.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    pretensado::FrmPadre padre;
    padre.show();
    return aplicacion.exec();
}
