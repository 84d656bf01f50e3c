// Program start: the main window and the event loop until the program ends.
#include "DocumentoDiseno.h"
#include "FrmPadre.h"
#include "VersionPretensado.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstring>

namespace {

// With PRETENSADO_SALIR_AL_PINTAR=1 the program ends with status 0 right after the main
// window's first frame: checks of an installed program start it without a user to close it.
// The filter watches the whole application, since the window's children cover it and get the
// paint events.
class SalirAlPintar : public QObject {
public:
    explicit SalirAlPintar(QWidget& ventana) : ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* widget = qobject_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Paint && widget && widget->window() == &ventana_) {
            qApp->removeEventFilter(this);
            // Queued, so that the frame being painted is finished and shown first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& ventana_;
};

} // namespace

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
    pretensado::FrmPadre padre;
    SalirAlPintar salir(padre);
    if (qEnvironmentVariable("PRETENSADO_SALIR_AL_PINTAR") == QLatin1String("1"))
        aplicacion.installEventFilter(&salir);
    padre.show();
    // pretensado FILE opens that design; a file that is not one gives its message and the
    // defaults stay.
    padre.Documento().AbrirDeLineaDeOrdenes(QApplication::arguments());
    return aplicacion.exec();
}
