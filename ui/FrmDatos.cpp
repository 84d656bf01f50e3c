// The data form's controls as designed, and its events.
#include "FrmDatos.h"

#include "Aritmetica.h"
#include "Calculos.h"
#include "Mensajes.h"
#include "Texto.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <limits>
#include <utility>

namespace pretensado {

namespace {

constexpr Control Controles[] = {
    {Clase::Marco, "FraMomentos", nullptr, "Momentos", 360, 240, 3015, 1575},
    {Clase::Rotulo, "LblM1", "FraMomentos", "M1 (KN·m)", 600, 390, 855, AltoRotulo},
    {Clase::Campo, "TxtM1", "FraMomentos", "900", 1560, 360, 1215, AltoCampo},
    {Clase::Rotulo, "LblM2", "FraMomentos", "Mk,frec (KN·m)", 360, 750, 1095, AltoRotulo},
    {Clase::Campo, "TxtMkfrec", "FraMomentos", "1750", 1560, 720, 1215, AltoCampo},

    {Clase::Marco, "FraHormigon", nullptr, "Material", 360, 1920, 3015, 2295},
    {Clase::Rotulo, "Label1", "FraHormigon", "fck(MPa)", 960, 390, 735, AltoRotulo},
    {Clase::Lista, "Cmbfck", "FraHormigon", "40", 1800, 360, 735, 315},
    {Clase::Rotulo, "Label3", "FraHormigon", "Día j para tesar", 480, 750, 1215, AltoRotulo},
    {Clase::Campo, "TxtDia", "FraHormigon", "", 1800, 720, 735, AltoCampo},
    {Clase::Casilla, "ChkCemento", "FraHormigon", "Cemento de endurecimiento rápido", 600, 1080,
     1935, 615},
    {Clase::Rotulo, "Lblfckj", "FraHormigon", "fck,j(MPa)", 960, 1710, 735, AltoRotulo},
    {Clase::CampoSinSeleccion, "Txtfckj", "FraHormigon", "", 1800, 1680, 735, AltoCampo},

    {Clase::Marco, "FraGeometria", nullptr, "Geometría", 3720, 240, 2175, 2775},
    {Clase::Rotulo, "Lblvsup", "FraGeometria", "vsup", 240, 390, 615, AltoRotulo},
    {Clase::Campo, "Txtvsup", "FraGeometria", "0.6", 960, 360, 735, AltoCampo},
    {Clase::Rotulo, "Lblvinf", "FraGeometria", "vinf", 240, 750, 615, AltoRotulo},
    {Clase::Campo, "Txtvinf", "FraGeometria", "0.6", 960, 720, 735, AltoCampo},
    {Clase::Rotulo, "Lblcsup", "FraGeometria", "csup", 240, 1110, 615, AltoRotulo},
    {Clase::Campo, "Txtcsup", "FraGeometria", "0.199", 960, 1080, 735, AltoCampo},
    {Clase::Rotulo, "Lblcinf", "FraGeometria", "cinf", 240, 1470, 615, AltoRotulo},
    {Clase::Campo, "Txtcinf", "FraGeometria", "0.199", 960, 1440, 735, AltoCampo},
    {Clase::Rotulo, "LblInerc", "FraGeometria", "Inerc.", 240, 1830, 615, AltoRotulo},
    {Clase::Campo, "TxtInerc", "FraGeometria", "0.086", 960, 1800, 735, AltoCampo},
    {Clase::Rotulo, "Lble0", "FraGeometria", "e0", 240, 2310, 615, AltoRotulo},
    {Clase::Campo, "Txte0", "FraGeometria", "0.5", 960, 2280, 735, AltoCampo},

    {Clase::Boton, "CmdCalcular", nullptr, "&Calcular", 4680, 3840, 1215, 495},
};

// The text boxes that the design record is read from, by their fields of TextosDatos; the
// strength list's text is the tenth.
constexpr std::pair<std::string TextosDatos::*, const char*> CamposDeTextos[] = {
    {&TextosDatos::TxtM1, "TxtM1"},     {&TextosDatos::TxtMkfrec, "TxtMkfrec"},
    {&TextosDatos::Txtfckj, "Txtfckj"}, {&TextosDatos::Txtvsup, "Txtvsup"},
    {&TextosDatos::Txtvinf, "Txtvinf"}, {&TextosDatos::Txtcsup, "Txtcsup"},
    {&TextosDatos::Txtcinf, "Txtcinf"}, {&TextosDatos::TxtInerc, "TxtInerc"},
    {&TextosDatos::Txte0, "Txte0"},
};

// The texts of a design by the form's controls; the strength list's text and the box are apart.
constexpr std::pair<QString TextosDiseno::*, const char*> CamposDeDiseno[] = {
    {&TextosDiseno::TxtM1, "TxtM1"},       {&TextosDiseno::TxtMkfrec, "TxtMkfrec"},
    {&TextosDiseno::TxtDia, "TxtDia"},     {&TextosDiseno::Txtfckj, "Txtfckj"},
    {&TextosDiseno::Txtvsup, "Txtvsup"},   {&TextosDiseno::Txtvinf, "Txtvinf"},
    {&TextosDiseno::Txtcsup, "Txtcsup"},   {&TextosDiseno::Txtcinf, "Txtcinf"},
    {&TextosDiseno::TxtInerc, "TxtInerc"}, {&TextosDiseno::Txte0, "Txte0"},
};

} // namespace

std::span<const Control> FrmDatos::Tabla() {
    return Controles;
}

FrmDatos::FrmDatos(Mensajes& mensajes, DatosDiseno& datos, QWidget* parent)
    : FormularioHijo("FrmDatos", "Datos necesarios", parent), mensajes_(mensajes), datos_(datos) {
    InteriorFormulario& interior = Interior();
    CrearControles(interior, Controles);
    fraMomentos_ = &Hijo<QGroupBox>(interior, "FraMomentos");
    fraHormigon_ = &Hijo<QGroupBox>(interior, "FraHormigon");
    fraGeometria_ = &Hijo<QGroupBox>(interior, "FraGeometria");
    txtM1_ = &Hijo<CampoTexto>(interior, "TxtM1");
    cmbfck_ = &Hijo<QComboBox>(interior, "Cmbfck");
    txtDia_ = &Hijo<CampoTexto>(interior, "TxtDia");
    chkCemento_ = &Hijo<CasillaMultilinea>(interior, "ChkCemento");
    txtfckj_ = &Hijo<CampoTexto>(interior, "Txtfckj");
    txte0_ = &Hijo<CampoTexto>(interior, "Txte0");
    cmdCalcular_ = &Hijo<QPushButton>(interior, "CmdCalcular");

    // The sorted list keeps the starting text of the table.
    const QString fck = cmbfck_->currentText();
    cmbfck_->addItems({"30", "35", "40", "45"});
    cmbfck_->setCurrentIndex(cmbfck_->findText(fck));
    chkCemento_->setChecked(true);
    cmbfck_->lineEdit()->setMaxLength(std::numeric_limits<int>::max()); // never cut a paste
    // Looks like a read-only field, in the colours of a button face, yet it is not locked.
    QPalette paleta = txtfckj_->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::ButtonText));
    txtfckj_->setPalette(paleta);

    interior.FijarEsquina({cmdCalcular_});

    // Enter anywhere in the form presses the default button, as in a dialog.
    auto* enter = new QShortcut(&interior);
    enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(enter, &QShortcut::activated, cmdCalcular_, &QPushButton::click);

    connect(cmdCalcular_, &QPushButton::clicked, this, &FrmDatos::Calcular);
    connect(chkCemento_, &QCheckBox::clicked, this, &FrmDatos::RecalcularFckj);
    connect(cmbfck_, &QComboBox::activated, this, &FrmDatos::RecalcularFckj);
    connect(txtDia_, &CampoTexto::Saliendo, this, &FrmDatos::SalirDelDia);
    for (const auto& [texto, nombre] : CamposDeDiseno)
        connect(&Hijo<QLineEdit>(Interior(), nombre), &QLineEdit::textChanged, this,
                &FrmDatos::DisenoCambiado);
    connect(cmbfck_, &QComboBox::editTextChanged, this, &FrmDatos::DisenoCambiado);
    connect(chkCemento_, &QCheckBox::toggled, this, &FrmDatos::DisenoCambiado);

    FijarOrdenTabulacion(interior, {"TxtM1", "TxtMkfrec", "Cmbfck", "TxtDia", "ChkCemento",
                                    "Txtfckj", "Txtvsup", "Txtvinf", "Txtcsup", "Txtcinf",
                                    "TxtInerc", "Txte0", "CmdCalcular"});
    interior.GuardarFoco(*txtM1_);
    Load();
}

void FrmDatos::Load() {
    txtDia_->setText("8");
    RecalcularFckj();
}

FrmDatos::~FrmDatos() {
    // The day field outlives this part of the form while the controls are destroyed.
    txtDia_->disconnect(this);
}

FrmDatos::EntradasFckj FrmDatos::Entradas() const {
    return {cmbfck_->currentText(), txtDia_->text(), chkCemento_->isChecked()};
}

std::optional<Fallo> FrmDatos::RecalcularFckj() {
    const ResultadoFckj r = CalcularFckj(cmbfck_->currentText().toStdString(),
                                         txtDia_->text().toStdString(), chkCemento_->isChecked());
    datos_.fck = r.fck;
    // The record holds it in single precision; a strength beyond that range is not stored.
    if (r.fckj)
        if (const std::optional<float> fckj = aritmetica::ASimple(*r.fckj))
            datos_.fckj = *fckj;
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
    fckjDe_ = Entradas(); // the day as corrected
    fckjCalculado_ = txtfckj_->text();
    // Calculate with the same entries stops at the same field, without a second box.
    falloFckj_ = r.Error;
    return r.Error;
}

std::optional<Fallo> FrmDatos::FckjAlDia() {
    const bool iguales = Entradas() == fckjDe_;
    if (iguales && (falloFckj_ || txtfckj_->text() == fckjCalculado_))
        return falloFckj_;
    // From the day field Calculate leaves it, as a click on Calcular does: the day is evaluated.
    if (txtDia_->hasFocus())
        return RecalcularFckj();
    if (iguales)
        return std::nullopt;
    const QString escrito = txtfckj_->text();
    const bool aMano = escrito != fckjCalculado_;
    std::optional<Fallo> fallo = RecalcularFckj();
    if (aMano)
        txtfckj_->setText(escrito);
    return fallo;
}

void FrmDatos::SalirDelDia(Qt::FocusReason razon) {
    // Leaving the day field, not the window or into a menu, evaluates it, edited or not.
    if (MueveElFoco() || razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason ||
        razon == Qt::MenuBarFocusReason)
        return;
    // A day that is no number: its message names the field, and the focus goes back to it once
    // the move that left it is over (a box shown meanwhile must not see it left twice).
    if (const std::optional<Fallo> fallo = RecalcularFckj())
        QTimer::singleShot(0, this, [this, control = fallo->Control] { EnfocarCampo(control); });
}

TextosDatos FrmDatos::Textos() const {
    TextosDatos t;
    for (const auto& [texto, nombre] : CamposDeTextos)
        t.*texto = Hijo<QLineEdit>(Interior(), nombre).text().toStdString();
    t.Cmbfck = cmbfck_->currentText().toStdString();
    return t;
}

TextosDiseno FrmDatos::Diseno() const {
    TextosDiseno d;
    for (const auto& [texto, nombre] : CamposDeDiseno)
        d.*texto = Hijo<QLineEdit>(Interior(), nombre).text();
    d.Cmbfck = cmbfck_->currentText();
    d.ChkCemento = chkCemento_->isChecked();
    return d;
}

void FrmDatos::PonerDiseno(const TextosDiseno& diseno) {
    for (const auto& [texto, nombre] : CamposDeDiseno)
        if (texto != &TextosDiseno::Txtfckj)
            Hijo<QLineEdit>(Interior(), nombre).setText(diseno.*texto);
    // The list's entry when the text is one of them, so that the list opens on it.
    cmbfck_->setCurrentIndex(cmbfck_->findText(diseno.Cmbfck));
    cmbfck_->setEditText(diseno.Cmbfck);
    chkCemento_->setChecked(diseno.ChkCemento);
    // Nothing on screen is the user's yet: the strength follows the entries, then the design's
    // own text stands where it differs.
    txtfckj_->setText(fckjCalculado_);
    FckjAlDia();
    txtfckj_->setText(diseno.Txtfckj);
}

QString FrmDatos::TextoE0() const {
    return txte0_->text();
}

void FrmDatos::EnfocarCampo(const std::string& control) {
    auto* campo = control.empty() ? txtM1_ : Interior().findChild<QWidget*>(Texto(control));
    if (!campo)
        campo = txtM1_;
    if (isVisible())
        Enfocar(*campo);
    else
        Mostrar(campo);
    if (auto* texto = qobject_cast<QLineEdit*>(campo))
        texto->selectAll();
    else if (auto* lista = qobject_cast<QComboBox*>(campo))
        lista->lineEdit()->selectAll();
}

} // namespace pretensado
