// Program start: the main window and the event loop until the program ends.
#include "DocumentoDiseno.h"
#include "FrmPadre.h"
#include "Icono.h"
#include "SalirAlPintar.h"
#include "VersionPretensado.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // Before the application object, which needs a display.
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("pretensado %s\n", pretensado::VersionPretensado);
        return 0;
    }
    // The name gives the X11 window class (the desktop entry's StartupWMClass); the desktop
    // file name gives the Wayland application id and the icon the desktop shows.
    QApplication::setApplicationName("pretensado");
    QApplication::setApplicationVersion(pretensado::VersionPretensado);
    QGuiApplication::setDesktopFileName(pretensado::NombreEscritorio);
    QApplication aplicacion(argc, argv);
    // The toolkit's own texts (the fields' context menus) in Spanish like the rest, when the
    // machine has Qt's translations; without them they stay in English.
    QTranslator traduccionQt;
    if (traduccionQt.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacion.installTranslator(&traduccionQt);
    // Before any window: the child forms' title bars take it, not the toolkit's own menu icon.
    QApplication::setWindowIcon(pretensado::IconoPrograma());
    pretensado::FrmPadre padre;
    pretensado::SalirAlPintar salir(padre);
    salir.InstalarSiSePide();
    padre.show();
    // pretensado FILE opens that design; a file that is not one gives its message and the
    // defaults stay.
    padre.Documento().AbrirDeLineaDeOrdenes(QApplication::arguments());
    return aplicacion.exec();
}
