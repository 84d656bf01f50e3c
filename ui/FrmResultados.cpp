// The results form's controls as designed.
#include "FrmResultados.h"

#include "TablaControles.h"
#include "Texto.h"
#include "diagram/Leyenda.h"
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"

#include <QAction>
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
constexpr Control CampoDe(CampoResultado r, double left, double top) {
    return {Clase::Texto, Definir(r).Control.data(), "FraPretensado", "", left, top, 855,
            AltoCampo};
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

    FijarOrdenTabulacion(interior,
                         {"TxtPmin", "TxtPmax", "CmdSalir", "CmdVolver", "PicGrafico",
                          "TxtDiferencia", "TxtDifPorc", "TxtP12", "Txte12", "Txte23", "TxtP23"});
    interior.GuardarFoco(Hijo<QLineEdit>(interior, "TxtPmin"));
}

namespace {

// The lowest edge of the frame and the legend, which stay where they are designed.
double FondoFijo() {
    double fondo = 0;
    for (const Control& c : Controles)
        if (c.clase == Clase::Marco || c.clase == Clase::RotuloIzquierda)
            fondo = std::max(fondo, c.top + c.alto);
    return fondo;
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
    return QSize(disenado.width() - (pic.width() - menor.width()),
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
        else if (nombre == "LblP" || nombre == "LblPxe")
            control.move(lugar.topLeft() + QPoint(0, mas.height()));
        else if (nombre == "Label3") // under the area's right end
            control.move(lugar.topLeft() + QPoint(mas.width(), mas.height()));
    }
}

void FrmResultados::EscribirResultados(const TextosResultado& t) {
    for (const DefinicionResultado& r : TablaResultados)
        Hijo<QLineEdit>(Interior(), r.Control.data()).setText(Texto(t.*r.Texto));
}

void FrmResultados::Vaciar() {
    for (const DefinicionResultado& r : TablaResultados)
        Hijo<QLineEdit>(Interior(), r.Control.data()).clear();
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
}

} // namespace pretensado
