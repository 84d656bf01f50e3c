// The results form's controls as designed, and its corner rule.
#include "FrmResultados.h"

#include "Controles.h"
#include "Fuente.h"
#include "Leyenda.h"
#include "PicGrafico.h"
#include "Texto.h"
#include "Ventanas.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pretensado {

FrmResultados::FrmResultados(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName("FrmResultados");
    setWindowTitle("Resultados");
    setAttribute(Qt::WA_DeleteOnClose, false);

    interior_ = new QWidget;
    interior_->setObjectName("FrmResultadosInterior");
    CrearPretensado(interior_);
    CrearDiagrama(interior_);
    CrearLeyenda(interior_);
    cmdSalir_ = CrearBoton(interior_, "CmdSalir", "&Salir", 7920, 5160, 1215, 495);
    cmdVolver_ = CrearBoton(interior_, "CmdVolver", "&Volver", 6600, 5160, 1215, 495);
    setWidget(interior_);
    interior_->setFont(FuenteQueCabe(*interior_, interior_->font()));
    interior_->installEventFilter(this);

    connect(cmdVolver_, &QPushButton::clicked, this, &FrmResultados::Volver);
    connect(cmdSalir_, &QPushButton::clicked, this, &FrmResultados::Salir);

    FijarOrdenTabulacion();
    txtPmin_->setFocus();
}

FrmResultados::~FrmResultados() {
    interior_->removeEventFilter(this);
}

void FrmResultados::CrearPretensado(QWidget* interior) {
    QGroupBox* marco =
        CrearMarco(interior, "FraPretensado", "Pretensado posible", 240, 120, 2895, 4095);

    struct Fila {
        const char* rotulo;
        const char* textoRotulo;
        double left, top, ancho;
        const char* campo;
        QLineEdit** destino;
    };
    const Fila filas[] = {
        {"LblPmax", "Pmáx (KN)", 120, 240, 855, "TxtPmax", &txtPmax_},
        {"LblPmin", "Pmín (KN)", 240, 600, 735, "TxtPmin", &txtPmin_},
        {"Label1", "Incr. (KN)", 120, 960, 855, "TxtDiferencia", &txtDiferencia_},
        {"Label2", "Incr. (%)", 120, 1320, 855, "TxtDifPorc", &txtDifPorc_},
        {"Label9", "P1_2 (KN)", 240, 1920, 735, "TxtP12", &txtP12_},
        {"Label10", "e1_2 (m)", 240, 2520, 735, "Txte12", &txte12_},
        {"Label12", "P2_3 (KN)", 240, 2880, 735, "TxtP23", &txtP23_},
        {"Label11", "e2_3 (m)", 240, 3480, 735, "Txte23", &txte23_},
    };
    for (const Fila& fila : filas) {
        // Each label sits 30 twips below the top of its field.
        CrearRotulo(marco, fila.rotulo, fila.textoRotulo, fila.left, fila.top + 30, fila.ancho,
                    AltoRotulo);
        *fila.destino = CrearCampo(marco, fila.campo, "", 1080, fila.top, 855, AltoCampo);
    }
    // The crossing strokes that mark the two vertex rows with the colours of their lines.
    new Linea(marco, "Line5", {480, 2520}, {840, 2160}, ColorRecta1);
    new Linea(marco, "Line6", {480, 2280}, {1200, 2400}, ColorRecta2);
    new Linea(marco, "Line7", {240, 3240}, {960, 3360}, ColorRecta2);
    new Linea(marco, "Line8", {600, 3480}, {960, 3120}, ColorRecta3);
}

void FrmResultados::CrearDiagrama(QWidget* interior) {
    picGrafico_ = new PicGrafico(interior);
    picGrafico_->setObjectName("PicGrafico");
    picGrafico_->setFocusPolicy(Qt::StrongFocus);
    picGrafico_->setMouseTracking(true);
    Colocar(*picGrafico_, 3840, 120, 5160, 4440);

    auto* ejeVertical =
        CrearRotulo(interior, "Label4", Texto(RotuloEjeMomentos), 3240, 360, 495, 495);
    ejeVertical->setWordWrap(true);
    CrearRotulo(interior, "Label3", Texto(RotuloEjeFuerzas), 8040, 4680, 735, AltoRotulo);
    lblP_ = CrearRotulo(interior, "LblP", "P:", 3960, 4680, 1215, AltoRotulo, Qt::AlignLeft);
    lblPxe_ = CrearRotulo(interior, "LblPxe", "P·e:", 3960, 4920, 1215, AltoRotulo, Qt::AlignLeft);
}

void FrmResultados::CrearLeyenda(QWidget* interior) {
    // The strokes and labels by their controls' names, in the legend's order.
    const char* const lineas[] = {"Line1", "Line2", "Line3", "Line4"};
    const char* const rotulos[] = {"Label5", "Label6", "Label7", "Label8"};
    double top = 4320;
    for (std::size_t i = 0; i < Leyenda.size(); ++i) {
        // The stroke stands 120 twips below the top of its label.
        new Linea(interior, lineas[i], {240, top + 120}, {960, top + 120}, Leyenda[i].ColorLinea);
        CrearRotulo(interior, rotulos[i], Texto(Leyenda[i].Texto), 1080, top, 2655, AltoRotulo,
                    Qt::AlignLeft);
        top += 360;
    }
}

void FrmResultados::FijarOrdenTabulacion() {
    QWidget* const orden[] = {txtPmin_,    txtPmax_,       cmdSalir_,   cmdVolver_,
                              picGrafico_, txtDiferencia_, txtDifPorc_, txtP12_,
                              txte12_,     txte23_,        txtP23_};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
}

void FrmResultados::EsquinaBotones() {
    const QSizeF interior = TamanoInteriorTwips(*interior_);
    const QRectF salir = GeometriaTwips(*cmdSalir_);
    const QRectF volver = GeometriaTwips(*cmdVolver_);
    const double left = interior.width() - salir.width() - HuecoEsquina;
    const double top = interior.height() - salir.height() - HuecoEsquina;
    Mover(*cmdSalir_, left, top);
    Mover(*cmdVolver_, left - HuecoEsquina - volver.width(), top);
}

void FrmResultados::EscribirResultados(const TextosResultado& t) {
    txtPmax_->setText(Texto(t.TxtPmax));
    txtPmin_->setText(Texto(t.TxtPmin));
    txtDiferencia_->setText(Texto(t.TxtDiferencia));
    txtDifPorc_->setText(Texto(t.TxtDifPorc));
    txtP12_->setText(Texto(t.TxtP12));
    txte12_->setText(Texto(t.Txte12));
    txtP23_->setText(Texto(t.TxtP23));
    txte23_->setText(Texto(t.Txte23));
}

void FrmResultados::EscribirLectura(const LecturaCursor& lectura) {
    lblP_->setText(Texto(lectura.TextoP));
    lblPxe_->setText(Texto(lectura.TextoPxe));
}

bool FrmResultados::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == interior_ && evento->type() == QEvent::Resize)
        EsquinaBotones();
    return QMdiSubWindow::eventFilter(objeto, evento);
}

} // namespace pretensado
