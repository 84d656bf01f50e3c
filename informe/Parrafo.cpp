// The report's text: its type at a size, and a paragraph wrapped at word boundaries in a width.
#include "Parrafo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace pretensado {

QFont FuenteInforme(int twips, bool negrita) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(twips);
    f.setBold(negrita);
    return f;
}

double Parrafo(QPainter& p, QPointF en, double ancho, const QString& texto, double renglon,
               int lineas) {
    const QFontMetricsF m(p.font());
    QStringList renglones;
    QString actual;
    // A word wider than the whole line, as a long file name, is split where the line ends:
    // the only place a word is ever cut.
    QStringList palabras;
    for (QString palabra : texto.split(' ', Qt::SkipEmptyParts)) {
        while (m.horizontalAdvance(palabra) > ancho && palabra.size() > 1) {
            qsizetype n = palabra.size() - 1;
            while (n > 1 && m.horizontalAdvance(palabra.left(n)) > ancho)
                --n;
            palabras << palabra.left(n);
            palabra = palabra.mid(n);
        }
        palabras << palabra;
    }
    for (const QString& palabra : palabras) {
        const QString probado = actual.isEmpty() ? palabra : actual + ' ' + palabra;
        if (actual.isEmpty() || m.horizontalAdvance(probado) <= ancho)
            actual = probado;
        else {
            renglones << actual;
            actual = palabra;
        }
    }
    if (!actual.isEmpty())
        renglones << actual;
    if (renglones.size() > lineas) {
        renglones = renglones.mid(0, lineas);
        renglones.back() =
            m.elidedText(renglones.back() + QStringLiteral(" …"), Qt::ElideRight, ancho);
    }
    double y = en.y();
    for (const QString& r : renglones) {
        p.drawText(QRectF(en.x(), y, ancho, renglon),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, r);
        y += renglon;
    }
    return y - en.y();
}

} // namespace pretensado
