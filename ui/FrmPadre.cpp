// The main window's Load and the end of the program.
#include "FrmPadre.h"

#include "CalculoPretensado.h"
#include "Comandos.h"
#include "DocumentoDiseno.h"
#include "EntregaResultados.h"
#include "Escala.h"
#include "FrmDatos.h"
#include "FrmResultados.h"
#include "Icono.h"
#include "Ventanas.h"
#include "diagram/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QScreen>

namespace pretensado {

namespace {
constexpr double MargenPantalla = 100;  // top and left of the main window
constexpr double MenosAncho = 200;      // screen width less the main window's width
constexpr double MenosAlto = 600;       // screen height less the main window's height
constexpr double AltoExtraDatos = 1000; // added to the two left-hand frames' heights
constexpr double FilaBotonDatos = 615;  // Calcular's row, under the prestressing frame
} // namespace

FrmPadre::FrmPadre(std::unique_ptr<Mensajes> mensajes, std::unique_ptr<Dialogos> dialogos,
                   QWidget* parent)
    : QMainWindow(parent), mensajes_(std::move(mensajes)), dialogos_(std::move(dialogos)) {
    setObjectName("FrmPadre");
    // In place of the toolkit's logo; the run gives it to both forms. The window takes the
    // application's, which the program sets before any window exists: a window's own icon would
    // be handed to the window system a second time once the window is made.
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(IconoPrograma());
    area_ = new QMdiArea;
    area_->setObjectName("AreaFrmPadre");
    // The application-workspace colour: the style's dark shade of the window colour.
    area_->setBackground(area_->palette().brush(QPalette::Dark));
    // A form larger than the workspace can be scrolled into view rather than cut off.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    area_->viewport()->installEventFilter(this);
    Load();
}

FrmPadre::~FrmPadre() {
    // The forms go first: while they close they may still reach the run and the message boxes.
    // The workspace's events no longer come here while it is taken apart.
    area_->viewport()->removeEventFilter(this);
    delete takeCentralWidget();
}

void FrmPadre::Load() {
    ColocarEnPantalla();
    // Once, before any form exists: the forms are laid out at this scale from the start.
    FijarEscalaDiseno(
        EscalaQueCabe({FrmDatos::Tabla(), FrmResultados::Tabla()}, QApplication::font()));
    calculo_ = std::make_unique<CalculoPretensado>(*this, *area_, *mensajes_);
    connect(calculo_.get(), &CalculoPretensado::Terminar, this, &FrmPadre::Terminar);
    // The title is the design's: the program's name, then its file.
    documento_ =
        std::make_unique<DocumentoDiseno>(*this, calculo_->Datos(), *mensajes_, *dialogos_);
    entrega_ =
        std::make_unique<EntregaResultados>(*this, *calculo_, *documento_, *mensajes_, *dialogos_);
    comandos_ = std::make_unique<Comandos>(*this, *documento_, *entrega_, *mensajes_);
    comandos_->AnadirAFormulario(calculo_->Datos());
    connect(calculo_.get(), &CalculoPretensado::ResultadosCreados, comandos_.get(),
            &Comandos::AnadirAFormulario);
    ColocarDatos();
    // Shown with the focus in the first moment, its text selected as on entering the field, so
    // that the first thing typed replaces it.
    calculo_->Datos().EnfocarCampo({});
}

void FrmPadre::ColocarEnPantalla() {
    // The whole screen, as the screen's width and height, not the part free of panels.
    const QRect pantalla = screen()->geometry();
    const double ancho = TwipsDePixelesPantalla(pantalla.width()) - MenosAncho;
    const double alto = TwipsDePixelesPantalla(pantalla.height()) - MenosAlto;
    exterior_ = RectDeTwipsPantalla(MargenPantalla, MargenPantalla, ancho, alto)
                    .translated(pantalla.topLeft());
    // The inner size is the outer one less the frame known so far; a window manager may add
    // its frame only once the window is shown, and AjustarAlMarco then corrects the size.
    const QSize marco = frameGeometry().size() - geometry().size();
    move(exterior_.topLeft());
    resize(exterior_.size() - marco);
}

void FrmPadre::ColocarDatos() {
    FrmDatos& datos = calculo_->Datos();
    const QRectF momentos = GeometriaTwips(datos.FraMomentos());
    const QRectF hormigon = GeometriaTwips(datos.FraHormigon());
    const QRectF geometria = GeometriaTwips(datos.FraGeometria());
    const QRectF pretensado = GeometriaTwips(datos.FraPretensado());
    // The prestressing frame under the others, and the button's row under it.
    const double bajoHormigon = pretensado.top() - hormigon.bottom();
    DimensionarExterior(datos, geometria.width() + geometria.left() + hormigon.left(),
                        momentos.height() + hormigon.height() + AltoExtraDatos + bajoHormigon +
                            pretensado.height() + FilaBotonDatos);
    Centrar(datos, *this);
    // On a small screen or at a large scale, it fits the workspace and scrolls inside.
    datosDisenado_ = datos.size();
    datos.Encajar(area_->viewport()->size(), datosDisenado_);
    datosColocados_ = datos.geometry();
}

bool FrmPadre::eventFilter(QObject* objeto, QEvent* evento) {
    // The workspace takes its size only as the window is shown and framed: while the data form
    // stands where the program put it, cut by the workspace or squeezed into it, it is placed
    // again for the workspace as it now is. A form that the user moved or resized, or that is
    // whole and in sight, stays.
    if (evento->type() == QEvent::Resize && calculo_ && objeto == area_->viewport()) {
        const FrmDatos& datos = calculo_->Datos();
        if (datos.geometry() == datosColocados_ &&
            (datos.size() != datosDisenado_ ||
             !area_->viewport()->rect().contains(datos.frameGeometry())))
            ColocarDatos();
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void FrmPadre::AjustarAlMarco() {
    if (marcoAjustado_ || !isVisible())
        return;
    const QSize marco = frameGeometry().size() - geometry().size();
    if (marco.isEmpty())
        return;
    // Once, when the window manager's frame first appears: keep the chosen outer size.
    marcoAjustado_ = true;
    resize(exterior_.size() - marco);
}

void FrmPadre::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    AjustarAlMarco();
}

void FrmPadre::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    AjustarAlMarco();
}

void FrmPadre::closeEvent(QCloseEvent* event) {
    if (documento_->PuedeDejarse())
        event->accept();
    else
        event->ignore();
}

void FrmPadre::Terminar() {
    // Called off at the question about unsaved changes, nothing ends.
    if (!close())
        return;
    // Every window closes and the event loop ends; nothing else runs.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace pretensado
