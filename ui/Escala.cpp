// The child forms' layout scale, measured on their tables before any control exists.
#include "Escala.h"

#include "diagram/Twips.h"
#include "ui/controles/CasillaMultilinea.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace pretensado {

namespace {

constexpr double EscalaMaxima = 4;
// Room taken by a text box's or a button's frame and inner margins, each side.
constexpr int MargenCampo = 3;
constexpr int MargenBoton = 6;
// Room the group box's title leaves at its ends.
constexpr int MargenTitulo = 10;

bool CabeEnRect(const QFontMetrics& fm, const QRect& caja, const QString& texto, int banderas) {
    const QRect ocupado = fm.boundingRect(caja, banderas, texto);
    return ocupado.width() <= caja.width() && ocupado.height() <= caja.height();
}

bool Cabe(const Control& c, const QFontMetrics& fm, const QRect& caja) {
    const QString texto = QString::fromUtf8(c.texto);
    switch (c.clase) {
    case Clase::Marco:
        return fm.horizontalAdvance(texto) + 2 * MargenTitulo <= caja.width();
    case Clase::Rotulo:
    case Clase::RotuloIzquierda:
    case Clase::Lectura:
        return CabeEnRect(fm, caja, texto, Qt::TextSingleLine | Qt::TextShowMnemonic);
    case Clase::RotuloPartido:
        return CabeEnRect(fm, caja, texto, Qt::TextWordWrap | Qt::TextShowMnemonic);
    case Clase::Texto:
    case Clase::Campo:
    case Clase::CampoSinSeleccion:
    case Clase::Lista:
    case Clase::Eleccion:
        return fm.height() + 2 * MargenCampo <= caja.height();
    case Clase::Casilla: {
        QStyleOptionButton opcion;
        opcion.rect = caja;
        opcion.fontMetrics = fm;
        const QRect rect = RectTextoCasilla(*QApplication::style(), opcion);
        return CabeEnRect(fm, rect, texto, Qt::TextWordWrap | Qt::TextShowMnemonic);
    }
    case Clase::Boton:
        return CabeEnRect(fm, caja.adjusted(MargenBoton, MargenCampo, -MargenBoton, -MargenCampo),
                          texto, Qt::TextShowMnemonic);
    case Clase::Grafico:
        return true;
    }
    return true;
}

} // namespace

bool CabenLosRotulos(std::span<const Control> tabla, const QFont& fuente, double k) {
    const QFontMetrics fm(fuente);
    for (const Control& c : tabla) {
        if (!Cabe(c, fm, QRect(QPoint(), TamanoDeTwips(c.ancho, c.alto, k))))
            return false;
    }
    return true;
}

double EscalaQueCabe(std::initializer_list<std::span<const Control>> tablas, const QFont& fuente) {
    const auto caben = [&](double k) {
        for (const std::span<const Control> tabla : tablas)
            if (!CabenLosRotulos(tabla, fuente, k))
                return false;
        return true;
    };
    double k = 1;
    while (k < EscalaMaxima && !caben(k))
        k += PasoEscala;
    return k;
}

} // namespace pretensado
