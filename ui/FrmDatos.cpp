// The data form's controls as designed, and its events.
#include "FrmDatos.h"

#include "Calculos.h"
#include "Fuente.h"
#include "Mensajes.h"
#include "Texto.h"
#include "Ventanas.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pretensado {

namespace {

bool EsEnter(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<const QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

FrmDatos::FrmDatos(Mensajes& mensajes, DatosDiseno& datos, QWidget* parent)
    : QMdiSubWindow(parent), mensajes_(mensajes), datos_(datos) {
    setObjectName("FrmDatos");
    setWindowTitle("Datos necesarios");
    // Hiding keeps every entry; the program never closes the form itself.
    setAttribute(Qt::WA_DeleteOnClose, false);

    interior_ = new QWidget;
    interior_->setObjectName("FrmDatosInterior");
    CrearMomentos(interior_);
    CrearHormigon(interior_);
    CrearGeometria(interior_);
    cmdCalcular_ = CrearBoton(interior_, "CmdCalcular", "&Calcular", 4680, 3840, 1215, 495);
    setWidget(interior_);
    interior_->setFont(FuenteQueCabe(*interior_, interior_->font()));

    seleccionables_ = {txtM1_,   txtMkfrec_, txtDia_,   txtvsup_, txtvinf_,
                       txtcsup_, txtcinf_,   txtInerc_, txte0_};
    for (QLineEdit* campo : seleccionables_)
        campo->installEventFilter(this);
    // Enter anywhere in the form presses the default button, as in a dialog.
    for (QWidget* control : std::initializer_list<QWidget*>{txtfckj_, cmbfck_, cmbfck_->lineEdit(),
                                                            chkCemento_, cmdCalcular_})
        control->installEventFilter(this);
    interior_->installEventFilter(this);

    connect(cmdCalcular_, &QPushButton::clicked, this, &FrmDatos::Calcular);
    connect(chkCemento_, &QCheckBox::clicked, this, &FrmDatos::CalcularFckj);
    connect(cmbfck_, &QComboBox::activated, this, &FrmDatos::CalcularFckj);

    FijarOrdenTabulacion();
    txtM1_->setFocus();
    Load();
}

FrmDatos::~FrmDatos() {
    // The controls outlive this part of the object while they are destroyed: stop listening.
    for (QObject* control : interior_->findChildren<QObject*>())
        control->removeEventFilter(this);
    interior_->removeEventFilter(this);
}

void FrmDatos::CrearMomentos(QWidget* interior) {
    fraMomentos_ = CrearMarco(interior, "FraMomentos", "Momentos", 360, 240, 3015, 1575);
    CrearRotulo(fraMomentos_, "LblM1", "M1 (KN·m)", 600, 390, 855, AltoRotulo);
    txtM1_ = CrearCampo(fraMomentos_, "TxtM1", "900", 1560, 360, 1215, AltoCampo);
    CrearRotulo(fraMomentos_, "LblM2", "Mk,frec (KN·m)", 360, 750, 1095, AltoRotulo);
    txtMkfrec_ = CrearCampo(fraMomentos_, "TxtMkfrec", "1750", 1560, 720, 1215, AltoCampo);
}

void FrmDatos::CrearHormigon(QWidget* interior) {
    fraHormigon_ = CrearMarco(interior, "FraHormigon", "Material", 360, 1920, 3015, 2295);
    CrearRotulo(fraHormigon_, "Label1", "fck(MPa)", 960, 390, 735, AltoRotulo);
    cmbfck_ = new QComboBox(fraHormigon_);
    cmbfck_->setObjectName("Cmbfck");
    cmbfck_->setEditable(true);
    cmbfck_->setInsertPolicy(QComboBox::NoInsert);
    cmbfck_->addItems({"45", "30", "40", "35"});
    cmbfck_->model()->sort(0); // the list is kept sorted
    cmbfck_->setCurrentIndex(cmbfck_->findText("40"));
    Colocar(*cmbfck_, 1800, 360, 735, 315);
    CrearRotulo(fraHormigon_, "Label3", "Día j para tesar", 480, 750, 1215, AltoRotulo);
    txtDia_ = CrearCampo(fraHormigon_, "TxtDia", "", 1800, 720, 735, AltoCampo);
    chkCemento_ = new CasillaMultilinea("Cemento de endurecimiento rápido", fraHormigon_);
    chkCemento_->setObjectName("ChkCemento");
    chkCemento_->setChecked(true);
    Colocar(*chkCemento_, 600, 1080, 1935, 615);
    CrearRotulo(fraHormigon_, "Lblfckj", "fck,j(MPa)", 960, 1710, 735, AltoRotulo);
    txtfckj_ = CrearCampo(fraHormigon_, "Txtfckj", "", 1800, 1680, 735, AltoCampo);
    // Looks like a read-only field, in the colours of a button face, yet it is not locked.
    QPalette paleta = txtfckj_->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::ButtonText));
    txtfckj_->setPalette(paleta);
}

void FrmDatos::CrearGeometria(QWidget* interior) {
    fraGeometria_ = CrearMarco(interior, "FraGeometria", "Geometría", 3720, 240, 2175, 2775);
    struct Fila {
        const char* rotulo;
        const char* textoRotulo;
        const char* campo;
        const char* texto;
        QLineEdit** destino;
    };
    const Fila filas[] = {
        {"Lblvsup", "vsup", "Txtvsup", "0.6", &txtvsup_},
        {"Lblvinf", "vinf", "Txtvinf", "0.6", &txtvinf_},
        {"Lblcsup", "csup", "Txtcsup", "0.199", &txtcsup_},
        {"Lblcinf", "cinf", "Txtcinf", "0.199", &txtcinf_},
        {"LblInerc", "Inerc.", "TxtInerc", "0.086", &txtInerc_},
    };
    double top = 360;
    for (const Fila& fila : filas) {
        CrearRotulo(fraGeometria_, fila.rotulo, fila.textoRotulo, 240, top + 30, 615, AltoRotulo);
        *fila.destino = CrearCampo(fraGeometria_, fila.campo, fila.texto, 960, top, 735, AltoCampo);
        top += 360;
    }
    CrearRotulo(fraGeometria_, "Lble0", "e0", 240, 2310, 615, AltoRotulo);
    txte0_ = CrearCampo(fraGeometria_, "Txte0", "0.5", 960, 2280, 735, AltoCampo);
}

void FrmDatos::FijarOrdenTabulacion() {
    QWidget* const orden[] = {txtM1_,    txtMkfrec_, cmbfck_,     txtDia_,  chkCemento_,
                              txtfckj_,  txtvsup_,   txtvinf_,    txtcsup_, txtcinf_,
                              txtInerc_, txte0_,     cmdCalcular_};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
}

void FrmDatos::Load() {
    txtDia_->setText("8");
    CalcularFckj();
}

void FrmDatos::CalcularFckj() {
    const ResultadoFckj r =
        pretensado::CalcularFckj(cmbfck_->currentText().toStdString(),
                                 txtDia_->text().toStdString(), chkCemento_->isChecked());
    datos_.fck = r.fck;
    // The record holds it in single precision; a strength beyond that range is not stored.
    if (r.fckj && std::fabs(*r.fckj) <= std::numeric_limits<float>::max())
        datos_.fckj = static_cast<float>(*r.fckj);
    if (r.Advertencia)
        mensajes_.Aviso(Texto(TituloAdvertenciaDia), Texto(TextoAdvertenciaDia));
    if (r.TextoDia)
        txtDia_->setText(Texto(*r.TextoDia));
    if (r.Error) {
        // No strength is shown rather than one for other entries.
        txtfckj_->clear();
        mensajes_.Aviso(Texto(TituloAdvertenciaDia), Texto(r.Error->Mensaje));
    } else if (r.TextoFckj) {
        txtfckj_->setText(Texto(*r.TextoFckj));
    }
}

void FrmDatos::EsquinaCalcular() {
    const QSizeF interior = TamanoInteriorTwips(*interior_);
    const QRectF boton = GeometriaTwips(*cmdCalcular_);
    Mover(*cmdCalcular_, interior.width() - boton.width() - HuecoEsquina,
          interior.height() - boton.height() - HuecoEsquina);
}

TextosDatos FrmDatos::Textos() const {
    TextosDatos t;
    t.TxtM1 = txtM1_->text().toStdString();
    t.TxtMkfrec = txtMkfrec_->text().toStdString();
    t.Txtfckj = txtfckj_->text().toStdString();
    t.Cmbfck = cmbfck_->currentText().toStdString();
    t.Txtvsup = txtvsup_->text().toStdString();
    t.Txtvinf = txtvinf_->text().toStdString();
    t.Txtcsup = txtcsup_->text().toStdString();
    t.Txtcinf = txtcinf_->text().toStdString();
    t.TxtInerc = txtInerc_->text().toStdString();
    t.Txte0 = txte0_->text().toStdString();
    return t;
}

QString FrmDatos::TextoE0() const {
    return txte0_->text();
}

void FrmDatos::Ocultar() {
    ocultando_ = true;
    hide();
    ocultando_ = false;
}

void FrmDatos::EnfocarCampo(const std::string& control) {
    auto* campo = control.empty() ? txtM1_ : interior_->findChild<QWidget*>(Texto(control));
    if (!campo)
        campo = txtM1_;
    campo->setFocus(Qt::OtherFocusReason);
    if (auto* texto = qobject_cast<QLineEdit*>(campo))
        texto->selectAll();
    else if (auto* lista = qobject_cast<QComboBox*>(campo))
        lista->lineEdit()->selectAll();
}

bool FrmDatos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == interior_) {
        if (evento->type() == QEvent::Resize)
            EsquinaCalcular();
        return QMdiSubWindow::eventFilter(objeto, evento);
    }
    if (EsEnter(evento)) {
        cmdCalcular_->click();
        return true;
    }
    if (evento->type() == QEvent::FocusIn) {
        auto* campo = qobject_cast<QLineEdit*>(objeto);
        if (campo && std::find(seleccionables_.begin(), seleccionables_.end(), campo) !=
                         seleccionables_.end()) {
            campo->selectAll();
            // A click that gives the focus places the cursor after this: select once it is done.
            if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, campo, &QLineEdit::selectAll);
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == txtDia_ && !ocultando_) {
        // Leaving the day field, not the window or into a menu, evaluates it, edited or not.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
            razon != Qt::MenuBarFocusReason)
            CalcularFckj();
    }
    return QMdiSubWindow::eventFilter(objeto, evento);
}

} // namespace pretensado
