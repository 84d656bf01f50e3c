// The small controls of the forms.
#include "Controles.h"

#include "ColorQt.h"
#include "Twips.h"
#include "Ventanas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace pretensado {

namespace {
constexpr int AnchoTrazo = 3;
// Room around the segment for the stroke's width.
constexpr int MargenTrazo = 2;

// A control of kind T with its object name, at its place in twips in its container.
template <typename T, typename... Argumentos>
T* Crear(QWidget* contenedor, const QString& nombre, double left, double top, double ancho,
         double alto, Argumentos&&... argumentos) {
    auto* control = new T(std::forward<Argumentos>(argumentos)..., contenedor);
    control->setObjectName(nombre);
    Colocar(*control, left, top, ancho, alto);
    return control;
}

} // namespace

Linea::Linea(QWidget* contenedor, const QString& nombre, QPointF desde, QPointF hasta, Color color)
    : QWidget(contenedor), desde_(desde), hasta_(hasta), color_(color) {
    setObjectName(nombre);
    // A stroke is drawn on its container: clicks go through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower(); // on the container's background, beneath every control
    const double left = std::min(desde.x(), hasta.x());
    const double top = std::min(desde.y(), hasta.y());
    const QRect caja =
        RectDeTwips(left, top, std::abs(hasta.x() - desde.x()), std::abs(hasta.y() - desde.y()));
    setGeometry(caja.adjusted(-MargenTrazo, -MargenTrazo, MargenTrazo, MargenTrazo));
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(QPen(ColorDeBgr(color_), AnchoTrazo, Qt::SolidLine, Qt::FlatCap));
    const QPointF origen(x(), y());
    const auto local = [&](QPointF p) {
        return QPointF(PixelesDeTwipsF(p.x()), PixelesDeTwipsF(p.y())) - origen;
    };
    pintor.drawLine(local(desde_), local(hasta_));
}

QRect CasillaMultilinea::RectTexto() const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QRect indicador = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, this);
    const int separacion = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcion, this);
    QRect r = rect();
    r.setLeft(indicador.right() + 1 + separacion);
    return r;
}

void CasillaMultilinea::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    QStyleOptionButton indicador = opcion;
    indicador.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, this);
    pintor.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicador);

    const int banderas = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QRect texto = RectTexto();
    pintor.drawItemText(texto, banderas, opcion.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = fontMetrics().boundingRect(texto, banderas, text()).adjusted(-1, 0, 1, 0);
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

bool CasillaMultilinea::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

QLabel* CrearRotulo(QWidget* contenedor, const QString& nombre, const QString& texto, double left,
                    double top, double ancho, double alto, Qt::Alignment alineacion) {
    auto* rotulo = Crear<QLabel>(contenedor, nombre, left, top, ancho, alto, texto);
    rotulo->setAlignment(alineacion | Qt::AlignVCenter);
    return rotulo;
}

QGroupBox* CrearMarco(QWidget* contenedor, const QString& nombre, const QString& titulo,
                      double left, double top, double ancho, double alto) {
    return Crear<QGroupBox>(contenedor, nombre, left, top, ancho, alto, titulo);
}

QLineEdit* CrearCampo(QWidget* contenedor, const QString& nombre, const QString& texto, double left,
                      double top, double ancho, double alto) {
    return Crear<QLineEdit>(contenedor, nombre, left, top, ancho, alto, texto);
}

QPushButton* CrearBoton(QWidget* contenedor, const QString& nombre, const QString& texto,
                        double left, double top, double ancho, double alto) {
    auto* boton = Crear<QPushButton>(contenedor, nombre, left, top, ancho, alto, texto);
    boton->setAutoDefault(false);
    return boton;
}

} // namespace pretensado
