// The data form's controls as designed, and its events.
#include "FrmDatos.h"

#include "Mensajes.h"
#include "Texto.h"
#include "engine/Aritmetica.h"
#include "engine/AvisoMiles.h"
#include "engine/Calculos.h"
#include "ui/controles/BotonPorOmision.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <limits>
#include <tuple>
#include <utility>

namespace pretensado {

namespace {

// The frames' object names, indexed by Marco.
constexpr const char* NombresMarcos[] = {"FraMomentos", "FraHormigon", "FraGeometria",
                                         "FraPretensado"};

constexpr Control MarcoDe(Marco m, double left, double top, double ancho, double alto) {
    const auto i = static_cast<unsigned>(m);
    return {Clase::Marco, NombresMarcos[i], nullptr, TitulosMarcos[i].data(), left, top, ancho,
            alto};
}

// An entry's label, under its own object name, in the entry's frame.
constexpr Control RotuloDe(const char* nombre, Entrada e, double left, double top, double ancho) {
    const DefinicionEntrada& d = Definir(e);
    return {Clase::Rotulo,   nombre,    NombresMarcos[static_cast<unsigned>(d.EnMarco)],
            d.Rotulo.data(), left,      top,
            ancho,           AltoRotulo};
}

// An entry's control with its starting text; the day and the strength on the day start empty
// and are filled when the form loads.
constexpr Control ControlDe(Clase clase, Entrada e, double left, double top, double ancho,
                            double alto = AltoCampo) {
    const DefinicionEntrada& d = Definir(e);
    const bool alCargar = d.Tipo == TipoEntrada::Dia || d.Tipo == TipoEntrada::Resistencia;
    const std::string_view texto = d.Tipo == TipoEntrada::Casilla ? d.Rotulo
                                   : alCargar                     ? std::string_view("")
                                                                  : d.Defecto;
    return {clase,
            d.Control.data(),
            NombresMarcos[static_cast<unsigned>(d.EnMarco)],
            texto.data(),
            left,
            top,
            ancho,
            alto};
}

using enum Entrada;

constexpr Control Controles[] = {
    MarcoDe(Marco::Momentos, 360, 240, 3015, 1575),
    RotuloDe("LblM1", TxtM1, 600, 390, 855),
    ControlDe(Clase::Campo, TxtM1, 1560, 360, 1215),
    RotuloDe("LblM2", TxtMkfrec, 360, 750, 1095),
    ControlDe(Clase::Campo, TxtMkfrec, 1560, 720, 1215),

    MarcoDe(Marco::Material, 360, 1920, 3015, 2295),
    RotuloDe("Label1", Cmbfck, 960, 390, 735),
    ControlDe(Clase::Lista, Cmbfck, 1800, 360, 735, 315),
    RotuloDe("Label3", TxtDia, 480, 750, 1215),
    ControlDe(Clase::Campo, TxtDia, 1800, 720, 735),
    ControlDe(Clase::Casilla, ChkCemento, 600, 1080, 1935, 615),
    RotuloDe("Lblfckj", Txtfckj, 960, 1710, 735),
    ControlDe(Clase::CampoSinSeleccion, Txtfckj, 1800, 1680, 735),

    MarcoDe(Marco::Geometria, 3720, 240, 2175, 2775),
    RotuloDe("Lblvsup", Txtvsup, 240, 390, 615),
    ControlDe(Clase::Campo, Txtvsup, 960, 360, 735),
    RotuloDe("Lblvinf", Txtvinf, 240, 750, 615),
    ControlDe(Clase::Campo, Txtvinf, 960, 720, 735),
    RotuloDe("Lblcsup", Txtcsup, 240, 1110, 615),
    ControlDe(Clase::Campo, Txtcsup, 960, 1080, 735),
    RotuloDe("Lblcinf", Txtcinf, 240, 1470, 615),
    ControlDe(Clase::Campo, Txtcinf, 960, 1440, 735),
    RotuloDe("LblInerc", TxtInerc, 240, 1830, 615),
    ControlDe(Clase::Campo, TxtInerc, 960, 1800, 735),
    RotuloDe("Lble0", Txte0, 240, 2310, 615),
    ControlDe(Clase::Campo, Txte0, 960, 2280, 735),

    // Under the others, across the form: the tensioning type's long entries fit.
    MarcoDe(Marco::Pretensado, 360, 4440, 5535, 1575),
    RotuloDe("LblTesado", CmbTesado, 120, 390, 855),
    ControlDe(Clase::Eleccion, CmbTesado, 1080, 360, 4335, 315),
    RotuloDe("LblFactorVacio", TxtFactorVacio, 120, 750, 1575),
    ControlDe(Clase::Campo, TxtFactorVacio, 1800, 720, 735),
    RotuloDe("LblFactorServicio", TxtFactorServicio, 2760, 750, 1575),
    ControlDe(Clase::Campo, TxtFactorServicio, 4440, 720, 735),
    RotuloDe("LblLeyFckj", CmbLeyFckj, 120, 1110, 1575),
    ControlDe(Clase::Eleccion, CmbLeyFckj, 1800, 1080, 3615, 315),

    {Clase::Boton, "CmdCalcular", nullptr, "&Calcular", 4680, 3840, 1215, 495},
};

// The entries held in text boxes: every one but the strength list and the box.
constexpr bool EnCampoDeTexto(Entrada e) {
    const TipoEntrada t = Definir(e).Tipo;
    return t != TipoEntrada::Lista && t != TipoEntrada::Casilla && t != TipoEntrada::Eleccion;
}

constexpr bool EnEleccion(Entrada e) {
    return Definir(e).Tipo == TipoEntrada::Eleccion;
}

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
    fraPretensado_ = &Hijo<QGroupBox>(interior, "FraPretensado");
    txtM1_ = &Hijo<CampoTexto>(interior, Definir(Entrada::TxtM1).Control.data());
    cmbfck_ = &Hijo<QComboBox>(interior, Definir(Entrada::Cmbfck).Control.data());
    txtDia_ = &Hijo<CampoTexto>(interior, Definir(Entrada::TxtDia).Control.data());
    chkCemento_ = &Hijo<CasillaMultilinea>(interior, Definir(Entrada::ChkCemento).Control.data());
    txtfckj_ = &Hijo<CampoTexto>(interior, Definir(Entrada::Txtfckj).Control.data());
    txte0_ = &Hijo<CampoTexto>(interior, Definir(Entrada::Txte0).Control.data());
    cmdCalcular_ = &Hijo<QPushButton>(interior, "CmdCalcular");
    // What each entry is and its unit, from the table that the help reads too.
    for (const DefinicionEntrada& d : TablaEntradas) {
        QString ayuda = Texto(d.Ayuda);
        if (!d.Unidad.empty())
            ayuda += QStringLiteral(", en ") + Texto(d.Unidad);
        Hijo<QWidget>(interior, d.Control.data()).setToolTip(ayuda + '.');
    }

    // The sorted list keeps the starting text of the table.
    const QString fck = cmbfck_->currentText();
    cmbfck_->addItems({"30", "35", "40", "45"});
    cmbfck_->setCurrentIndex(cmbfck_->findText(fck));
    chkCemento_->setChecked(Definir(Entrada::ChkCemento).Defecto == "sí");
    cmbfck_->lineEdit()->setMaxLength(std::numeric_limits<int>::max()); // never cut a paste
    PrepararPretensado();
    // Looks like a read-only field, in the colours of a button face, yet it is not locked.
    QPalette paleta = txtfckj_->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::ButtonText));
    txtfckj_->setPalette(paleta);

    interior.FijarEsquina({cmdCalcular_});

    // Enter anywhere in the form presses the default button, as in a dialog; not in the open
    // strength list, where it chooses the entry.
    new BotonPorOmision(interior, *cmdCalcular_);

    connect(cmdCalcular_, &QPushButton::clicked, this, &FrmDatos::Calcular);
    connect(chkCemento_, &QCheckBox::clicked, this, &FrmDatos::RecalcularFckj);
    connect(cmbfck_, &QComboBox::activated, this, &FrmDatos::RecalcularFckj);
    connect(cmbTesado_, &QComboBox::activated, this, &FrmDatos::ElegirTesado);
    connect(cmbLeyFckj_, &QComboBox::activated, this, &FrmDatos::RecalcularFckj);
    for (QComboBox* lista : {cmbTesado_, cmbLeyFckj_})
        connect(lista, &QComboBox::currentTextChanged, this, &FrmDatos::DisenoCambiado);
    connect(txtDia_, &CampoTexto::Saliendo, this, &FrmDatos::SalirDelDia);
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnCampoDeTexto(EntradaNumero(i)))
            connect(&CampoDe(EntradaNumero(i)), &QLineEdit::textChanged, this,
                    &FrmDatos::DisenoCambiado);
    connect(cmbfck_, &QComboBox::editTextChanged, this, &FrmDatos::DisenoCambiado);
    connect(chkCemento_, &QCheckBox::toggled, this, &FrmDatos::DisenoCambiado);

    std::vector<const char*> orden;
    for (const DefinicionEntrada& d : TablaEntradas)
        orden.push_back(d.Control.data());
    orden.push_back("CmdCalcular");
    FijarOrdenTabulacion(interior, orden);
    interior.GuardarFoco(*txtM1_);
    Load();
}

void FrmDatos::PrepararPretensado() {
    InteriorFormulario& interior = Interior();
    cmbTesado_ = &Hijo<QComboBox>(interior, Definir(Entrada::CmbTesado).Control.data());
    for (const DefinicionTesado& t : TablaTesados)
        cmbTesado_->addItem(Texto(t.Texto));
    cmbLeyFckj_ = &Hijo<QComboBox>(interior, Definir(Entrada::CmbLeyFckj).Control.data());
    for (const std::string_view ley : TextosLeyFckj)
        cmbLeyFckj_->addItem(Texto(ley));
    for (const Entrada e : {Entrada::CmbTesado, Entrada::CmbLeyFckj})
        Lista(e).setCurrentText(Texto(Definir(e).Defecto));
    // Access keys of the new frame's labels, none taken elsewhere on the form.
    for (const auto& [rotulo, clave, control] :
         {std::tuple{"LblTesado", "&Tesado", Entrada::CmbTesado},
          std::tuple{"LblFactorVacio", "Factor en &vacío", Entrada::TxtFactorVacio},
          std::tuple{"LblFactorServicio", "Factor en &servicio", Entrada::TxtFactorServicio},
          std::tuple{"LblLeyFckj", "&Ley de fck,j", Entrada::CmbLeyFckj}}) {
        auto& etiqueta = Hijo<QLabel>(interior, rotulo);
        etiqueta.setText(QString::fromUtf8(clave));
        etiqueta.setBuddy(&Hijo<QWidget>(interior, Definir(control).Control.data()));
    }
    HabilitarFactores();
}

void FrmDatos::Load() {
    txtDia_->setText(Texto(Definir(Entrada::TxtDia).Defecto));
    RecalcularFckj();
}

FrmDatos::~FrmDatos() {
    // The day field outlives this part of the form while the controls are destroyed.
    txtDia_->disconnect(this);
}

FrmDatos::EntradasFckj FrmDatos::Entradas() const {
    return {cmbfck_->currentText(), txtDia_->text(), chkCemento_->isChecked(),
            cmbLeyFckj_->currentText()};
}

std::optional<Fallo> FrmDatos::RecalcularFckj() {
    return PonerFckj(CalcularFckj(cmbfck_->currentText().toStdString(),
                                  txtDia_->text().toStdString(), chkCemento_->isChecked(), Ley()),
                     false);
}

std::optional<Fallo> FrmDatos::PonerFckj(const ResultadoFckj& r, bool conservarTexto) {
    const QString escrito = txtfckj_->text();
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
    if (conservarTexto)
        txtfckj_->setText(escrito);
    // Whether the strength is typed by hand is part of the design, and may have changed.
    emit DisenoCambiado();
    return r.Error;
}

ModoFckj FrmDatos::ModoFckjAlCalcular() const {
    // The same entries give the same strength: a text typed by hand stays, by every path.
    if (Entradas() == fckjDe_)
        return ModoFckj::Conservar;
    // From a changed day field Calculate leaves it, as a click on Calcular does.
    if (txtDia_->hasFocus())
        return ModoFckj::Calcular;
    return txtfckj_->text() != fckjCalculado_ ? ModoFckj::ConservarTexto : ModoFckj::Calcular;
}

std::optional<Fallo> FrmDatos::FalloFckj() const {
    return falloFckj_;
}

std::optional<Fallo> FrmDatos::FckjAlDia() {
    const ModoFckj modo = ModoFckjAlCalcular();
    if (modo == ModoFckj::Conservar)
        return falloFckj_;
    return PonerFckj(CalcularFckj(cmbfck_->currentText().toStdString(),
                                  txtDia_->text().toStdString(), chkCemento_->isChecked(), Ley()),
                     modo == ModoFckj::ConservarTexto);
}

void FrmDatos::SalirDelDia(Qt::FocusReason razon) {
    // Leaving the day field, not the window or into a menu, evaluates it, edited or not.
    if (MueveElFoco() || razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason ||
        razon == Qt::MenuBarFocusReason)
        return;
    // Only a move to another control of the form leaves the field: a click on the form's
    // background gives the focus straight back to it.
    QWidget* nuevo = QApplication::focusWidget();
    if (!nuevo || nuevo == &Interior() || !Interior().isAncestorOf(nuevo))
        return;
    // A click on Calcular works the day out in its calculation, once the click is done: a box
    // shown while the button is pressed would take the release, and the click with it. A day
    // that is no number is told at once, as the calculation would stop at it.
    if (nuevo == cmdCalcular_ && razon == Qt::MouseFocusReason && !falloFckj_)
        return;
    // The same entries give the same strength: a text typed by hand stays.
    if (Entradas() == fckjDe_ && !falloFckj_)
        return;
    // A day that is no number: its message names the field, and the focus goes back to it once
    // the move that left it is over (a box shown meanwhile must not see it left twice).
    if (const std::optional<Fallo> fallo = RecalcularFckj())
        QTimer::singleShot(0, this, [this, control = fallo->Control] { EnfocarCampo(control); });
}

QComboBox& FrmDatos::Lista(Entrada e) const {
    return Hijo<QComboBox>(Interior(), Definir(e).Control.data());
}

LeyFckj FrmDatos::Ley() const {
    return LeyDeTexto(cmbLeyFckj_->currentText().toStdString()).value_or(LeyFckj::Tabla);
}

void FrmDatos::ElegirTesado() {
    // A type of the table shows its factors; "Otros" keeps the last ones for the user to change.
    if (const auto tesado = TesadoDeTexto(cmbTesado_->currentText().toStdString());
        tesado && *tesado != TesadoOtros) {
        CampoDe(Entrada::TxtFactorVacio)
            .setText(Texto(TextoMasCorto(TablaTesados[*tesado].FactorVacio)));
        CampoDe(Entrada::TxtFactorServicio)
            .setText(Texto(TextoMasCorto(TablaTesados[*tesado].FactorServicio)));
    }
    HabilitarFactores();
    RecalcularFckj();
}

void FrmDatos::HabilitarFactores() {
    const bool otros = TesadoDeTexto(cmbTesado_->currentText().toStdString()) == TesadoOtros;
    CampoDe(Entrada::TxtFactorVacio).setEnabled(otros);
    CampoDe(Entrada::TxtFactorServicio).setEnabled(otros);
}

QLineEdit& FrmDatos::CampoDe(Entrada e) const {
    return Hijo<QLineEdit>(Interior(), Definir(e).Control.data());
}

TextosDatos FrmDatos::Textos() const {
    TextosDatos t;
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnCampoDeTexto(EntradaNumero(i)))
            t.*Lugar(EntradaNumero(i)).Texto = CampoDe(EntradaNumero(i)).text().toStdString();
    t.Cmbfck = cmbfck_->currentText().toStdString();
    t.ChkCemento = chkCemento_->isChecked();
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnEleccion(EntradaNumero(i)))
            t.*Lugar(EntradaNumero(i)).Texto = Lista(EntradaNumero(i)).currentText().toStdString();
    return t;
}

TextosDiseno FrmDatos::Diseno() const {
    TextosDiseno d;
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnCampoDeTexto(EntradaNumero(i)))
            d.*TextoFormulario<QString>[i] = CampoDe(EntradaNumero(i)).text();
    d.Cmbfck = cmbfck_->currentText();
    d.ChkCemento = chkCemento_->isChecked();
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnEleccion(EntradaNumero(i)))
            d.*TextoFormulario<QString>[i] = Lista(EntradaNumero(i)).currentText();
    d.FckjAMano = txtfckj_->text() != fckjCalculado_;
    return d;
}

void FrmDatos::PonerDiseno(const TextosDiseno& diseno) {
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnCampoDeTexto(EntradaNumero(i)) && EntradaNumero(i) != Entrada::Txtfckj)
            PonerDesdeElPrincipio(CampoDe(EntradaNumero(i)), diseno.*TextoFormulario<QString>[i]);
    // The list's entry when the text is one of them, so that the list opens on it.
    cmbfck_->setCurrentIndex(cmbfck_->findText(diseno.Cmbfck));
    cmbfck_->setEditText(diseno.Cmbfck);
    // A design file holds only the lists' own entries.
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (EnEleccion(EntradaNumero(i)))
            Lista(EntradaNumero(i)).setCurrentText(diseno.*TextoFormulario<QString>[i]);
    HabilitarFactores();
    chkCemento_->setChecked(diseno.ChkCemento);
    // Nothing on screen is the user's yet: the strength follows the entries, then the design's
    // own text stands where it was typed by hand (where it differs, when the design does not say).
    txtfckj_->setText(fckjCalculado_);
    FckjAlDia();
    if (diseno.FckjAMano.value_or(true))
        txtfckj_->setText(diseno.Txtfckj);
}

bool FrmDatos::ConfirmarMiles() {
    for (std::size_t i = 0; i < NumeroEntradas; ++i) {
        const Entrada e = EntradaNumero(i);
        if (!EsMomento(e))
            continue;
        const std::optional<std::string> aviso = AvisoMiles(e, CampoDe(e).text().toStdString());
        if (!aviso)
            continue;
        if (mensajes_.Pregunta(Texto(TituloAvisoMiles),
                               Texto(*aviso) +
                                   QStringLiteral("\n\n¿Volver al campo para corregirlo?"))) {
            EnfocarCampo(std::string(Definir(e).Control));
            return false;
        }
    }
    return true;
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

void FrmDatos::PonerGeometria(const std::vector<TextoGeometria>& textos) {
    for (const TextoGeometria& t : textos)
        PonerDesdeElPrincipio(CampoDe(t.Campo), Texto(t.Texto));
}

void FrmDatos::PonerDesdeElPrincipio(QLineEdit& campo, const QString& texto) {
    // A text longer than its field shows its start: its end alone (".7666667" of "1.7666667")
    // would read as another number.
    campo.setText(texto);
    campo.setCursorPosition(0);
}

} // namespace pretensado
