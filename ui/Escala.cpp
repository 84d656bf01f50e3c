// The child forms' layout scale, measured on their tables before any control exists: each
// caption whose lines do not depend on its box is measured once, not again at every step.
#include "Escala.h"

#include "diagram/Twips.h"
#include "ui/controles/CasillaMultilinea.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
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
// laid out once, at the first box, and only the wrapped ones again for every box.
class Medidas {
public:
    Medidas(std::span<const Control> tabla, const QFont& fuente)
        : tabla_(tabla), fm_(fuente), propias_(tabla.size()) {}

    bool Caben(double k) {
        for (std::size_t i = 0; i < tabla_.size(); ++i) {
            const Control& c = tabla_[i];
            const QRect espacio =
                Espacio(c, fm_, QRect(QPoint(), TamanoDeTwips(c.ancho, c.alto, k)));
            QSize ocupado;
            if (DependeDelEspacio(c.clase))
                ocupado = Ocupado(c, fm_, espacio);
            else {
                if (!propias_[i])
                    propias_[i] = Ocupado(c, fm_, espacio);
                ocupado = *propias_[i];
            }
            if (ocupado.width() > espacio.width() || ocupado.height() > espacio.height())
                return false;
        }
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
    std::vector<Medidas> medidas;
    for (const std::span<const Control> tabla : tablas)
        medidas.emplace_back(tabla, fuente);
    const auto caben = [&](double k) {
        return std::all_of(medidas.begin(), medidas.end(), [k](Medidas& m) { return m.Caben(k); });
    };
    double k = 1;
    while (k < EscalaMaxima && !caben(k))
        k += PasoEscala;
    return k;
}

} // namespace pretensado
