// The child forms' layout scale, measured on their tables before any control exists: each
// caption is measured at the scale found so far, and again only while it does not fit.
#include "Escala.h"

#include "diagram/Twips.h"
#include "ui/controles/CasillaMultilinea.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <optional>
#include <vector>

namespace pretensado {

namespace {

constexpr double EscalaMaxima = 4;
// Room taken by a text box's or a button's frame and inner margins, each side.
constexpr int MargenCampo = 3;
constexpr int MargenBoton = 6;
// Room the group box's title leaves at its ends.
constexpr int MargenTitulo = 10;

// The room a caption's text has in a control's box.
QRect Espacio(const Control& c, const QFontMetrics& fm, const QRect& caja) {
    switch (c.clase) {
    case Clase::Marco:
        return caja.adjusted(MargenTitulo, 0, -MargenTitulo, 0);
    case Clase::Texto:
    case Clase::Campo:
    case Clase::CampoSinSeleccion:
    case Clase::Lista:
    case Clase::Eleccion:
        return caja.adjusted(0, MargenCampo, 0, -MargenCampo);
    case Clase::Casilla: {
        QStyleOptionButton opcion;
        opcion.rect = caja;
        opcion.fontMetrics = fm;
        return RectTextoCasilla(*QApplication::style(), opcion);
    }
    case Clase::Boton:
        return caja.adjusted(MargenBoton, MargenCampo, -MargenBoton, -MargenCampo);
    case Clase::Rotulo:
    case Clase::RotuloIzquierda:
    case Clase::Lectura:
    case Clase::RotuloPartido:
    case Clase::Grafico:
        return caja;
    }
    return caja;
}

// Whether the text's lines depend on the width of its room: only wrapped texts.
bool DependeDelEspacio(Clase clase) {
    return clase == Clase::RotuloPartido || clase == Clase::Casilla;
}

// The size the caption's text takes laid out in espacio (a title its width, a field one line's
// height).
QSize Ocupado(const Control& c, const QFontMetrics& fm, const QRect& espacio) {
    const QString texto = QString::fromUtf8(c.texto);
    switch (c.clase) {
    case Clase::Marco:
        return QSize(fm.horizontalAdvance(texto), 0);
    case Clase::Rotulo:
    case Clase::RotuloIzquierda:
    case Clase::Lectura:
        return fm.boundingRect(espacio, Qt::TextSingleLine | Qt::TextShowMnemonic, texto).size();
    case Clase::RotuloPartido:
    case Clase::Casilla:
        return fm.boundingRect(espacio, Qt::TextWordWrap | Qt::TextShowMnemonic, texto).size();
    case Clase::Boton:
        return fm.boundingRect(espacio, Qt::TextShowMnemonic, texto).size();
    case Clase::Texto:
    case Clase::Campo:
    case Clase::CampoSinSeleccion:
    case Clase::Lista:
    case Clase::Eleccion:
        return QSize(0, fm.height());
    case Clase::Grafico:
        return QSize(0, 0);
    }
    return QSize(0, 0);
}

// The captions of a table measured for a font: each text whose lines do not depend on its box is
// laid out once, at the first box, and only the wrapped ones again for another box.
class Medidas {
public:
    Medidas(std::span<const Control> tabla, const QFont& fuente)
        : tabla_(tabla), fm_(fuente), propias_(tabla.size()) {}

    std::size_t Cuantos() const { return tabla_.size(); }

    // Whether the i-th caption fits its box at the scale k.
    bool Cabe(std::size_t i, double k) {
        const Control& c = tabla_[i];
        const QRect espacio = Espacio(c, fm_, QRect(QPoint(), TamanoDeTwips(c.ancho, c.alto, k)));
        QSize ocupado;
        if (DependeDelEspacio(c.clase))
            ocupado = Ocupado(c, fm_, espacio);
        else {
            if (!propias_[i])
                propias_[i] = Ocupado(c, fm_, espacio);
            ocupado = *propias_[i];
        }
        return ocupado.width() <= espacio.width() && ocupado.height() <= espacio.height();
    }

    bool Caben(double k) {
        for (std::size_t i = 0; i < tabla_.size(); ++i)
            if (!Cabe(i, k))
                return false;
        return true;
    }

private:
    std::span<const Control> tabla_;
    QFontMetrics fm_;
    std::vector<std::optional<QSize>> propias_;
};

} // namespace

bool CabenLosRotulos(std::span<const Control> tabla, const QFont& fuente, double k) {
    return Medidas(tabla, fuente).Caben(k);
}

double EscalaQueCabe(std::initializer_list<std::span<const Control>> tablas, const QFont& fuente) {
    // A caption that fits at a scale fits at every larger one (a wider box never needs more
    // lines), so the scale is the largest of the captions' own: each caption is measured at the
    // scale found so far, and again only while it does not fit, one step up each time.
    double k = 1;
    for (const std::span<const Control> tabla : tablas) {
        Medidas medidas(tabla, fuente);
        for (std::size_t i = 0; i < medidas.Cuantos(); ++i)
            while (k < EscalaMaxima && !medidas.Cabe(i, k))
                k += PasoEscala;
    }
    return k;
}

} // namespace pretensado
