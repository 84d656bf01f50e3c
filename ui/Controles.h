// The small controls the forms are made of, and the one table from which a form creates them:
// strokes, a check box whose caption wraps, a text box that selects on entry and reports leaving,
// the form's inner area that keeps its buttons in the corner; the focus order.
#pragma once

#include "Color.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <span>
#include <vector>

class QStyle;
class QStyleOptionButton;

namespace pretensado {

// The heights in twips of a single-line text box and of a one-line label on both forms.
inline constexpr double AltoCampo = 285;
inline constexpr double AltoRotulo = 255;

// A straight solid stroke 3 pixels wide between two points in twips of its container.
class Linea : public QWidget {
    Q_OBJECT
public:
    Linea(QWidget* contenedor, const QString& nombre, QPointF desde, QPointF hasta, Color color);

    QPointF Desde() const { return desde_; }
    QPointF Hasta() const { return hasta_; }
    Color ColorLinea() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF desde_, hasta_; // twips in the container
    Color color_;
};

// Where a wrapping check box's caption goes: its box less the indicator and its spacing.
QRect RectTextoCasilla(const QStyle& estilo, const QStyleOptionButton& opcion);

// A check box whose caption wraps within its box; a click anywhere on the box toggles it.
class CasillaMultilinea : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    // Where the caption goes: the box less the indicator and its spacing.
    QRect RectTexto() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A single-line text box of the data form. It reports every time the focus leaves it, with the
// reason. One that selects on entry selects its whole text when the user enters it (Tab, a click,
// an access key), not when its window is activated again or the program gives it the focus; one
// that does not selects nothing, not even on Tab as the toolkit would.
class CampoTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoTexto(bool seleccionarAlEntrar, QWidget* parent = nullptr);

    bool SeleccionaAlEntrar() const { return seleccionar_; }

signals:
    // The focus has left the field; the reason says how (Tab, a click elsewhere, the window...).
    void Saliendo(Qt::FocusReason razon);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool seleccionar_;
};

// A form's inner area. It keeps its corner buttons in the bottom-right corner on every resize:
// the first 20 twips from the right and bottom edges, each next one 20 twips to the left of the
// one before, on the same line.
class InteriorFormulario : public QWidget {
    Q_OBJECT
public:
    explicit InteriorFormulario(const QString& nombre);

    // The corner buttons from right to left.
    void FijarEsquina(std::vector<QWidget*> botones);

    // Keeps the control that has the focus in this area, with its caret and selection, and
    // takes the focus away from it so that hiding the area does not move it along the tab chain.
    void GuardarFoco();
    // Keeps this control as the one to get the focus when the form is first shown.
    void GuardarFoco(QWidget& control) { foco_ = &control; }
    // Gives the kept control the focus back, caret and selection as they were; nothing is
    // selected anew.
    void DevolverFoco();

signals:
    // After every resize, once the corner buttons are in place.
    void Redimensionado();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ColocarEsquina();
    std::vector<QWidget*> esquina_;
    QPointer<QWidget> foco_;
    // The kept text box's caret and selection.
    int cursor_ = 0, inicioSeleccion_ = -1, largoSeleccion_ = 0;
};

// Gap between a corner button and the right and bottom edges of its form's inner area, and
// between two corner buttons.
inline constexpr double HuecoEsquina = 20;

// A read-out caption that changes on every mouse move: left-aligned on one line, opaque, and
// fixed in size once placed, so that a new text repaints only the caption and asks for no layout
// of its form; painted as one line of text, without the general text layout.
class RotuloLectura : public QLabel {
    Q_OBJECT
public:
    RotuloLectura(const QString& texto, QWidget* contenedor);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What a row of a form's table creates.
enum class Clase {
    Marco,             // a frame with its title
    Rotulo,            // a label, right-aligned
    RotuloIzquierda,   // a label, left-aligned
    RotuloPartido,     // a label, right-aligned, whose caption wraps within its width
    Texto,             // a plain single-line text box
    Campo,             // a CampoTexto that selects its whole text on entry
    CampoSinSeleccion, // a CampoTexto that selects nothing on entry
    Lista,             // an editable drop-down list; the caption is its starting text
    Casilla,           // a CasillaMultilinea
    Boton,             // a command button
    Grafico,           // the drawing area
    Lectura,           // a RotuloLectura
};

// One control of a form as designed: places and sizes in twips in its container, which is the
// form's inner area (no name) or a frame named by an earlier row.
struct Control {
    Clase clase;
    const char* nombre;
    const char* contenedor;
    const char* texto; // caption, or starting text of a text box or list
    double left, top, ancho, alto;
};

// A stroke of a form as designed, in twips of its container.
struct Trazo {
    const char* nombre;
    const char* contenedor;
    QPointF desde, hasta;
    Color color;
};

// Creates the rows in order, each at its place in its container.
void CrearControles(InteriorFormulario& interior, std::span<const Control> tabla);
void CrearTrazos(InteriorFormulario& interior, std::span<const Trazo> trazos);

// The control of that object name and kind in the form; the table guarantees that it exists.
template <typename T> T& Hijo(QWidget& formulario, const char* nombre) {
    auto* control = formulario.findChild<T*>(QString::fromLatin1(nombre));
    Q_ASSERT(control);
    return *control;
}

// The order in which Tab moves the focus through the named controls.
void FijarOrdenTabulacion(QWidget& formulario, std::span<const char* const> nombres);
inline void FijarOrdenTabulacion(QWidget& formulario, std::initializer_list<const char*> nombres) {
    FijarOrdenTabulacion(formulario, std::span(nombres.begin(), nombres.size()));
}

} // namespace pretensado
