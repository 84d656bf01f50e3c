// The small controls of the forms and their creation from a form's table.
#include "Controles.h"

#include "ColorQt.h"
#include "PicGrafico.h"
#include "Twips.h"
#include "Ventanas.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace pretensado {

namespace {
constexpr int AnchoTrazo = 3;
// Room around the segment for the stroke's width.
constexpr int MargenTrazo = 2;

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

QRect RectTextoCasilla(const QStyle& estilo, const QStyleOptionButton& opcion) {
    const QRect indicador = estilo.subElementRect(QStyle::SE_CheckBoxIndicator, &opcion);
    const int separacion = estilo.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcion);
    QRect r = opcion.rect;
    r.setLeft(indicador.right() + 1 + separacion);
    return r;
}

QRect CasillaMultilinea::RectTexto() const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    return RectTextoCasilla(*style(), opcion);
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

RotuloLectura::RotuloLectura(const QString& texto, QWidget* contenedor)
    : QLabel(texto, contenedor) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void RotuloLectura::paintEvent(QPaintEvent*) {
    // Where a label aligned left and centred vertically puts its one line, in fractions of a
    // pixel as the text layout does; the background is already filled.
    const QRectF r = contentsRect();
    const QFontMetricsF medidas(font());
    QPainter pintor(this);
    pintor.setPen(palette().color(foregroundRole()));
    pintor.drawText(
        QPointF(r.left(), r.top() + (r.height() - medidas.height()) / 2 + medidas.ascent()),
        text());
}

CampoTexto::CampoTexto(bool seleccionarAlEntrar, QWidget* parent)
    : QLineEdit(parent), seleccionar_(seleccionarAlEntrar) {
    // Qt cuts a longer text at 32767 characters without a word; the whole text is kept instead.
    setMaxLength(std::numeric_limits<int>::max());
}

void CampoTexto::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason razon = event->reason();
    const bool entra = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
                       razon == Qt::ShortcutFocusReason || razon == Qt::MouseFocusReason;
    if (!seleccionar_ && entra) {
        // The toolkit selects the whole text on Tab by itself: given as the program's focus.
        QFocusEvent sinSeleccion(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&sinSeleccion);
        return;
    }
    QLineEdit::focusInEvent(event);
    if (!seleccionar_ || !entra)
        return;
    selectAll();
    // A click that gives the focus places the cursor after this: select once it is done.
    if (razon == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void CampoTexto::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit Saliendo(event->reason());
}

InteriorFormulario::InteriorFormulario(const QString& nombre) {
    setObjectName(nombre);
}

void InteriorFormulario::FijarEsquina(std::vector<QWidget*> botones) {
    esquina_ = std::move(botones);
    ColocarEsquina();
}

void InteriorFormulario::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ColocarEsquina();
    emit Redimensionado();
}

void InteriorFormulario::GuardarFoco() {
    QWidget* foco = focusWidget();
    foco_ = foco && isAncestorOf(foco) ? foco : nullptr;
    if (!foco_)
        return;
    if (auto* texto = qobject_cast<QLineEdit*>(foco)) {
        cursor_ = texto->cursorPosition();
        inicioSeleccion_ = texto->selectionStart();
        largoSeleccion_ = texto->selectionLength();
    }
    if (foco->hasFocus())
        foco->clearFocus();
}

void InteriorFormulario::DevolverFoco() {
    if (!foco_)
        return;
    foco_->setFocus(Qt::OtherFocusReason);
    if (auto* texto = qobject_cast<QLineEdit*>(foco_.data())) {
        if (inicioSeleccion_ >= 0 && cursor_ == inicioSeleccion_) // selected leftwards
            texto->setSelection(inicioSeleccion_ + largoSeleccion_, -largoSeleccion_);
        else if (inicioSeleccion_ >= 0)
            texto->setSelection(inicioSeleccion_, largoSeleccion_);
        else
            texto->setCursorPosition(cursor_);
    }
}

void InteriorFormulario::ColocarEsquina() {
    const QSizeF interior = TamanoInteriorTwips(*this);
    double derecha = interior.width();
    for (QWidget* boton : esquina_) {
        const QRectF r = GeometriaTwips(*boton);
        const double left = derecha - HuecoEsquina - r.width();
        Mover(*boton, left, interior.height() - r.height() - HuecoEsquina);
        derecha = left;
    }
}

namespace {

QWidget* CrearControl(const Control& c, QWidget* contenedor) {
    const QString texto = QString::fromUtf8(c.texto);
    const auto rotulo = [&](Qt::Alignment alineacion) {
        auto* r = new QLabel(texto, contenedor);
        r->setAlignment(alineacion | Qt::AlignVCenter);
        return r;
    };
    const auto campo = [&](bool seleccionar) {
        auto* t = new CampoTexto(seleccionar, contenedor);
        t->setText(texto);
        return t;
    };
    switch (c.clase) {
    case Clase::Marco:
        return new QGroupBox(texto, contenedor);
    case Clase::Rotulo:
        return rotulo(Qt::AlignRight);
    case Clase::RotuloIzquierda:
        return rotulo(Qt::AlignLeft);
    case Clase::RotuloPartido: {
        QLabel* r = rotulo(Qt::AlignRight);
        r->setWordWrap(true);
        return r;
    }
    case Clase::Texto:
        return new QLineEdit(texto, contenedor);
    case Clase::Campo:
        return campo(true);
    case Clase::CampoSinSeleccion:
        return campo(false);
    case Clase::Lista: {
        auto* lista = new QComboBox(contenedor);
        // Its own text box selects nothing on entry.
        lista->setLineEdit(new CampoTexto(false));
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->setEditText(texto);
        return lista;
    }
    case Clase::Casilla:
        return new CasillaMultilinea(texto, contenedor);
    case Clase::Boton:
        return new QPushButton(texto, contenedor);
    case Clase::Grafico:
        return new PicGrafico(contenedor);
    case Clase::Lectura:
        return new RotuloLectura(texto, contenedor);
    }
    return nullptr;
}

} // namespace

void CrearControles(InteriorFormulario& interior, std::span<const Control> tabla) {
    for (const Control& c : tabla) {
        QWidget* contenedor = c.contenedor ? &Hijo<QWidget>(interior, c.contenedor) : &interior;
        QWidget* control = CrearControl(c, contenedor);
        control->setObjectName(QString::fromLatin1(c.nombre));
        Colocar(*control, c.left, c.top, c.ancho, c.alto);
        if (c.clase == Clase::Lectura)
            control->setFixedSize(control->size());
    }
}

void CrearTrazos(InteriorFormulario& interior, std::span<const Trazo> trazos) {
    for (const Trazo& t : trazos) {
        QWidget* contenedor = t.contenedor ? &Hijo<QWidget>(interior, t.contenedor) : &interior;
        new Linea(contenedor, QString::fromLatin1(t.nombre), t.desde, t.hasta, t.color);
    }
}

void FijarOrdenTabulacion(QWidget& formulario, std::span<const char* const> nombres) {
    QWidget* anterior = nullptr;
    for (const char* nombre : nombres) {
        QWidget* control = &Hijo<QWidget>(formulario, nombre);
        if (anterior)
            QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

} // namespace pretensado
