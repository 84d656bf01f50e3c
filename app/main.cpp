// Program start: the main window and the event loop until the program ends.
#include "generado/VersionPretensado.h"
#include "ui/DocumentoDiseno.h"
#include "ui/EstiloPrograma.h"
#include "ui/FrmPadre.h"
#include "ui/Icono.h"
#include "ui/OrdenesVentana.h"
#include "ui/SalirAlPintar.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Before the application object, which needs a display.
    const pretensado::OrdenesVentana ordenes = pretensado::LeerOrdenesVentana(argc, argv);
    if (!ordenes.Valor) {
        std::fputs(ordenes.Texto.c_str(), ordenes.Estado == 0 ? stdout : stderr);
        return ordenes.Estado;
    }
    // The name gives the X11 window class (the desktop entry's StartupWMClass); the desktop
    // file name gives the Wayland application id and the icon the desktop shows.
    QApplication::setApplicationName("pretensado");
    QApplication::setApplicationVersion(pretensado::VersionPretensado);
    QGuiApplication::setDesktopFileName(pretensado::NombreEscritorio);
    // The toolkit gets the program's name only: the command line has been read, and a file name
    // such as "-style" after "--" is not the toolkit's option.
    int argumentosQt = 1;
    QApplication aplicacion(argumentosQt, argv);
    // The toolkit's own texts (the fields' context menus) in Spanish like the rest, when the
    // machine has Qt's translations; without them they stay in English.
    QTranslator traduccionQt;
    if (traduccionQt.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacion.installTranslator(&traduccionQt);
    // The desktop's style, with its icons made when drawn (EstiloPrograma.h).
    pretensado::UsarEstiloPrograma();
    // Before any window: the child forms' title bars take it, not the toolkit's own menu icon.
    QApplication::setWindowIcon(pretensado::IconoPrograma());
    pretensado::FrmPadre padre;
    pretensado::SalirAlPintar salir(padre);
    salir.InstalarSiSePide();
    padre.show();
    // pretensado FILE opens that design; a file that is not one gives its message and the
    // defaults stay.
    padre.Documento().AbrirDeLineaDeOrdenes(*ordenes.Valor);
    return aplicacion.exec();
}
