// Program start: the main window and the event loop until the program ends.
#include "FrmPadre.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    // The toolkit's own texts (the fields' context menus) in Spanish like the rest, when the
    // machine has Qt's translations; without them they stay in English.
    QTranslator traduccionQt;
    if (traduccionQt.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacion.installTranslator(&traduccionQt);
    pretensado::FrmPadre padre;
    padre.show();
    return aplicacion.exec();
}
