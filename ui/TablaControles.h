// The one table from which a form creates its controls and strokes, the heights of its fields
// and labels, the lookup of a control by its name and the focus order.
#pragma once

#include "diagram/Color.h"

#include <QPointF>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <span>

namespace pretensado {

class InteriorFormulario;

// The heights in twips of a single-line text box and of a one-line label on both forms.
inline constexpr double AltoCampo = 285;
inline constexpr double AltoRotulo = 255;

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
    Eleccion,          // a drop-down list of fixed entries, filled by its form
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
