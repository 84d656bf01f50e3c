// The results form's controls as designed.
#include "FrmResultados.h"

#include "TablaControles.h"
#include "Texto.h"
#include "diagram/Leyenda.h"
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string_view>
#include <utility>

namespace pretensado {

namespace {

// A result's caption under its own object name, and its field, in the frame.
constexpr Control RotuloDe(const char* nombre, CampoResultado r, double left, double top,
                           double ancho) {
    return {Clase::Rotulo, nombre, "FraPretensado", Definir(r).Rotulo.data(),
            left,          top,    ancho,           AltoRotulo};
}
constexpr Control CampoDe(CampoResultado r, double left, double top,
                          const char* marco = "FraPretensado") {
    return {Clase::Texto, Definir(r).Control.data(), marco, "", left, top, 855, AltoCampo};
}
constexpr Control RotuloDe14(const char* nombre, CampoResultado r, double top) {
    return {Clase::Rotulo, nombre, "FraVertice14", Definir(r).Rotulo.data(), 240,
            top,           735,    AltoRotulo};
}

using enum CampoResultado;

constexpr Control Controles[] = {
    {Clase::Marco, "FraPretensado", nullptr, "Pretensado posible", 240, 120, 2895, 4095},
    // Each label of the frame sits 30 twips below the top of its field.
    RotuloDe("LblPmax", Pmax, 120, 270, 855),
    CampoDe(Pmax, 1080, 240),
    RotuloDe("LblPmin", Pmin, 240, 630, 735),
    CampoDe(Pmin, 1080, 600),
    RotuloDe("Label1", Diferencia, 120, 990, 855),
    CampoDe(Diferencia, 1080, 960),
    RotuloDe("Label2", DifPorc, 120, 1350, 855),
    CampoDe(DifPorc, 1080, 1320),
    RotuloDe("Label9", P12, 240, 1950, 735),
    CampoDe(P12, 1080, 1920),
    RotuloDe("Label10", e12, 240, 2550, 735),
    CampoDe(e12, 1080, 2520),
    RotuloDe("Label12", P23, 240, 2910, 735),
    CampoDe(P23, 1080, 2880),
    RotuloDe("Label11", e23, 240, 3510, 735),
    CampoDe(e23, 1080, 3480),

    {Clase::Grafico, "PicGrafico", nullptr, "", 3840, 120, 5160, 4440},
    {Clase::RotuloPartido, "Label4", nullptr, RotuloEjeMomentos.data(), 3240, 360, 495, 495},
    {Clase::Rotulo, "Label3", nullptr, RotuloEjeFuerzas.data(), 8040, 4680, 735, AltoRotulo},
    {Clase::Lectura, "LblP", nullptr, "P:", 3960, 4680, 1215, AltoRotulo},
    {Clase::Lectura, "LblPxe", nullptr, "P·e:", 3960, 4920, 1215, AltoRotulo},
    {Clase::Lectura, "LblBanda", nullptr, "e:", 3960, 5160, 1935, AltoRotulo},
    // Under the read-out, moving with the drawing area's bottom, the vertex 1-4 with its mark,
    // laid out as the vertices of the frame on the left, and the tendon's strands.
    {Clase::Marco, "FraVertice14", nullptr, "Vértice 1_4", 3840, 5520, 2055, 1605},
    RotuloDe14("LblP14", P14, 270),
    CampoDe(P14, 1080, 240, "FraVertice14"),
    RotuloDe14("LblE14", e14, 870),
    CampoDe(e14, 1080, 840, "FraVertice14"),
    {Clase::RotuloIzquierda, "LblMarca14", "FraVertice14", "", 120, 1200, 1815, AltoRotulo},
    {Clase::Marco, "FraCordones", nullptr, "Cordones (P sin pérdidas)", 6000, 5520, 2820, 1725},
    {Clase::Rotulo, "LblCordon", "FraCordones", DesignacionCordones.data(), 120, 270, 1080,
     AltoRotulo},
    {Clase::Eleccion, "CmbCordon", "FraCordones", "", 1260, 225, 1440, 315},
    {Clase::Rotulo, "LblCordones", "FraCordones", "Cordones", 120, 630, 1080, AltoRotulo},
    {Clase::Texto, "TxtCordones", "FraCordones", "", 1260, 600, 1440, AltoCampo},
    {Clase::Rotulo, "LblTensionPmin", "FraCordones", "σ Pmín (MPa)", 120, 990, 1080, AltoRotulo},
    {Clase::Texto, "TxtTensionPmin", "FraCordones", "", 1260, 960, 1440, AltoCampo},
    {Clase::Rotulo, "LblTensionPmax", "FraCordones", "σ Pmáx (MPa)", 120, 1350, 1080, AltoRotulo},
    {Clase::Texto, "TxtTensionPmax", "FraCordones", "", 1260, 1320, 1440, AltoCampo},

    {Clase::RotuloIzquierda, "Label5", nullptr, Leyenda[0].Texto.data(), 1080, 4320, 2655,
     AltoRotulo},
    {Clase::RotuloIzquierda, "Label6", nullptr, Leyenda[1].Texto.data(), 1080, 4680, 2655,
     AltoRotulo},
    {Clase::RotuloIzquierda, "Label7", nullptr, Leyenda[2].Texto.data(), 1080, 5040, 2655,
     AltoRotulo},
    {Clase::RotuloIzquierda, "Label8", nullptr, Leyenda[3].Texto.data(), 1080, 5400, 2655,
     AltoRotulo},

    {Clase::Boton, "CmdSalir", nullptr, "&Salir", 7920, 5160, 1215, 495},
    {Clase::Boton, "CmdVolver", nullptr, "&Volver", 6600, 5160, 1215, 495},
};

// The crossing strokes that mark the two vertex rows with the colours of their lines, and the
// legend's strokes, each 120 twips below the top of its label.
constexpr Trazo Trazos[] = {
    {"Line5", "FraPretensado", {480, 2520}, {840, 2160}, ColorRecta1},
    {"Line6", "FraPretensado", {480, 2280}, {1200, 2400}, ColorRecta2},
    {"Line7", "FraPretensado", {240, 3240}, {960, 3360}, ColorRecta2},
    {"Line8", "FraPretensado", {600, 3480}, {960, 3120}, ColorRecta3},
    {"Line9", "FraVertice14", {480, 840}, {840, 480}, ColorRecta1},
    {"Line10", "FraVertice14", {480, 600}, {1200, 720}, ColorRecta4},
    {"Line1", nullptr, {240, 4440}, {960, 4440}, Leyenda[0].ColorLinea},
    {"Line2", nullptr, {240, 4800}, {960, 4800}, Leyenda[1].ColorLinea},
    {"Line3", nullptr, {240, 5160}, {960, 5160}, Leyenda[2].ColorLinea},
    {"Line4", nullptr, {240, 5520}, {960, 5520}, Leyenda[3].ColorLinea},
};

} // namespace

std::span<const Control> FrmResultados::Tabla() {
    return Controles;
}

FrmResultados::FrmResultados(QWidget* parent)
    : FormularioHijo("FrmResultados", "Resultados", parent) {
    InteriorFormulario& interior = Interior();
    CrearControles(interior, Controles);
    CrearTrazos(interior, Trazos);
    picGrafico_ = &Hijo<PicGrafico>(interior, "PicGrafico");
    lblP_ = &Hijo<QLabel>(interior, "LblP");
    lblPxe_ = &Hijo<QLabel>(interior, "LblPxe");
    lblBanda_ = &Hijo<QLabel>(interior, "LblBanda");
    cmbCordon_ = &Hijo<QComboBox>(interior, "CmbCordon");
    for (const pretensado::Cordon& c : TablaCordones)
        cmbCordon_->addItem(Texto(std::string(c.Nombre)));
    cmbCordon_->setCurrentIndex(static_cast<int>(CordonPorDefecto));
    cmbCordon_->setToolTip(QStringLiteral("Cordón de siete alambres %1 (fpk %2 MPa), cada uno "
                                          "a lo sumo a σpm0 = min(0,75·fpk; 0,85·fp0,1k) = %3 MPa "
                                          "(EN 1992-1-1, 5.10.3)")
                               .arg(Texto(std::string(DesignacionCordones)))
                               .arg(Texto(TextoPantalla(fpk)))
                               .arg(Texto(TextoPantalla(TensionLimite))));
    connect(cmbCordon_, &QComboBox::currentIndexChanged, this, [this] { MostrarRespuestas(); });
    auto& cmdSalir = Hijo<QPushButton>(interior, "CmdSalir");
    auto& cmdVolver = Hijo<QPushButton>(interior, "CmdVolver");
    interior.FijarEsquina({&cmdSalir, &cmdVolver});

    connect(&interior, &InteriorFormulario::Redimensionado, this, &FrmResultados::Crecer);
    connect(&cmdVolver, &QPushButton::clicked, this, &FrmResultados::Volver);
    connect(&cmdSalir, &QPushButton::clicked, this, &FrmResultados::Salir);
    // Escape goes back, as the button does, wherever the focus is in the form.
    auto* escape = new QAction(this);
    escape->setObjectName("AccEscapeVolver");
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &FrmResultados::Volver);

    FijarOrdenTabulacion(interior, {"TxtPmin", "TxtPmax", "CmdSalir", "CmdVolver", "PicGrafico",
                                    "TxtDiferencia", "TxtDifPorc", "TxtP12", "Txte12", "Txte23",
                                    "TxtP23", "TxtP14", "Txte14", "CmbCordon", "TxtCordones",
                                    "TxtTensionPmin", "TxtTensionPmax"});
    interior.GuardarFoco(Hijo<QLineEdit>(interior, "TxtPmin"));
}

namespace {

// The frames under the read-out, which move with the drawing area's bottom.
bool BajoElGrafico(const Control& c) {
    return std::string_view(c.nombre) == "FraVertice14" ||
           std::string_view(c.nombre) == "FraCordones";
}

// The lowest edge of the frame and the legend, which stay where they are designed.
double FondoFijo() {
    double fondo = 0;
    for (const Control& c : Controles)
        if (!c.contenedor && !BajoElGrafico(c) &&
            (c.clase == Clase::Marco || c.clase == Clase::RotuloIzquierda))
            fondo = std::max(fondo, c.top + c.alto);
    return fondo;
}

// The inner width that the frames under the read-out need whole, with the margin on their right.
double DerechaFija() {
    double derecha = 0;
    for (const Control& c : Controles)
        if (BajoElGrafico(c))
            derecha = std::max(derecha, c.left + c.ancho);
    return derecha + 60;
}

const Control& ControlGrafico() {
    for (const Control& c : Controles)
        if (std::string_view(c.nombre) == "PicGrafico")
            return c;
    return Controles[0];
}

} // namespace

QSize FrmResultados::TamanoMenor() const {
    const QSize disenado = TamanoDeTwips(AnchoDisenado, AltoDisenado);
    const QSize marco = size() - widget()->size();
    const Control& g = ControlGrafico();
    // The buttons and the read-out keep their distances to the bottom edge below the area.
    const QSize pic = TamanoDeTwips(g.ancho, g.alto);
    const QSize menor = TamanoDeTwips(AnchoMenorGrafico, AltoMenorGrafico);
    const int bajoFijo = TamanoDeTwips(0, FondoFijo()).height() + marco.height();
    // Narrower, the drawing area never leaves the frames under it cut off.
    const int anchoFijo = TamanoDeTwips(DerechaFija(), 0).width() + marco.width();
    return QSize(std::max(disenado.width() - (pic.width() - menor.width()), anchoFijo),
                 std::max(disenado.height() - (pic.height() - menor.height()), bajoFijo))
        .boundedTo(disenado);
}

QSize FrmResultados::Cambio() const {
    // From the inner area, which keeps its least size where the window is smaller and scrolls.
    const QSize disenado = TamanoDeTwips(AnchoDisenado, AltoDisenado);
    const QSize marco = size() - widget()->size();
    return (Interior().size() + marco).expandedTo(TamanoMenor()) - disenado;
}

void FrmResultados::Crecer() {
    const QSize mas = Cambio();
    for (const Control& c : Controles) {
        const std::string_view nombre = c.nombre;
        QWidget& control = Hijo<QWidget>(Interior(), c.nombre);
        const QRect lugar = RectDeTwips(c.left, c.top, c.ancho, c.alto);
        if (nombre == "PicGrafico")
            control.setGeometry(lugar.adjusted(0, 0, mas.width(), mas.height()));
        else if (c.clase == Clase::Lectura || BajoElGrafico(c))
            control.move(lugar.topLeft() + QPoint(0, mas.height()));
        else if (nombre == "Label3") // under the area's right end
            control.move(lugar.topLeft() + QPoint(mas.width(), mas.height()));
    }
}

void FrmResultados::EscribirResultados(const TextosResultado& t) {
    for (const DefinicionResultado& r : TablaResultados)
        Hijo<QLineEdit>(Interior(), r.Control.data()).setText(Texto(t.*r.Texto));
}

void FrmResultados::EscribirRespuestas(const DatosDiseno& d, const ResultadoDiseno& r) {
    respuestasDe_.emplace(d, r);
    MostrarRespuestas();
}

void FrmResultados::MostrarRespuestas() {
    respuestas_ = TextosRespuestas{};
    if (respuestasDe_) {
        const Esperado<TextosRespuestas> t =
            CalcularRespuestas(respuestasDe_->first, respuestasDe_->second, Cordon());
        if (t)
            respuestas_ = *t;
        respuestas_.Cordon = Cordon();
    }
    const TextosRespuestas& t = respuestas_;
    const MarcaVertice14 marca = Marcar(t.Vertice);
    auto& lblMarca = Hijo<QLabel>(Interior(), "LblMarca14");
    lblMarca.setText(respuestasDe_ ? Texto(std::string(marca.Marca)) : QString());
    const QString explicacion = respuestasDe_ ? Texto(std::string(marca.Explicacion)) : QString();
    for (const char* nombre : {"LblMarca14", "TxtP14", "Txte14"})
        Hijo<QWidget>(Interior(), nombre).setToolTip(explicacion);
    Hijo<QLineEdit>(Interior(), "TxtCordones").setText(Texto(t.Cordones));
    Hijo<QLineEdit>(Interior(), "TxtTensionPmin").setText(Texto(t.TensionPmin));
    Hijo<QLineEdit>(Interior(), "TxtTensionPmax").setText(Texto(t.TensionPmax));
    Hijo<QWidget>(Interior(), "TxtCordones")
        .setToolTip(respuestasDe_ && !t.Cordones.empty()
                        ? QStringLiteral("El menor número de cordones para %1, con la fuerza "
                                         "que toman las cuatro rectas: sin pérdidas")
                              .arg(t.EnVertice14 ? QStringLiteral("P1_4, con el tendón en e1_4")
                                                 : QStringLiteral("Pmín, en e0"))
                        : QString());
    Hijo<QWidget>(Interior(), "TxtTensionPmax")
        .setToolTip(t.PmaxLimitada ? QStringLiteral("Estos cordones, a la tensión límite, no "
                                                    "llegan a Pmáx")
                                   : QString());
}

std::size_t FrmResultados::Cordon() const {
    const int i = cmbCordon_->currentIndex();
    return i < 0 ? CordonPorDefecto : static_cast<std::size_t>(i);
}

void FrmResultados::Vaciar() {
    for (const DefinicionResultado& r : TablaResultados)
        Hijo<QLineEdit>(Interior(), r.Control.data()).clear();
    respuestasDe_.reset();
    MostrarRespuestas();
    picGrafico_->Cls();
    // The captions as designed.
    for (const Control& c : Controles)
        if (QLabel* lectura =
                c.clase == Clase::Lectura ? &Hijo<QLabel>(Interior(), c.nombre) : nullptr)
            lectura->setText(QString::fromUtf8(c.texto));
}

void FrmResultados::EscribirLectura(const LecturaCursor& lectura) {
    lblP_->setText(Texto(lectura.TextoP));
    lblPxe_->setText(Texto(lectura.TextoPxe));
    lblBanda_->setText(Texto(lectura.TextoBanda));
}

} // namespace pretensado
