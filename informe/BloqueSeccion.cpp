// The report's section block: its layout, the drawing to scale and the property rows.
#include "BloqueSeccion.h"

#include "Parrafo.h"
#include "TextosInforme.h"
#include "diagram/CaminoSeccion.h"
#include "engine/DescripcionSeccion.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pretensado {

namespace {

// As on the rest of the page: twips, a font's pixel size its height in twips.
constexpr double TwipsPorMm = 1440 / 25.4;
constexpr double Mm(double mm) {
    return mm * TwipsPorMm;
}
constexpr int Cuerpo = 180, Rotulo = 160, Menudo = 140;
constexpr double AltoFila = 232, AltoRenglon = 186;
constexpr double AnchoFilete = Mm(0.2);
const QColor Gris(0x60, 0x60, 0x60);
const QColor GrisClaro(0xB0, 0xB0, 0xB0);
const QColor Relleno(0xE6, 0xE6, 0xE6);
// A property row: the name, the value right-aligned at its end, then the unit.
constexpr double AnchoNombre = Mm(11), AnchoValor = Mm(19), AnchoUnidad = Mm(6);
constexpr double AnchoColumna = AnchoNombre + AnchoValor + Mm(1) + AnchoUnidad;
// Large enough to read the core and the tendon, and leaving the properties beside it.
constexpr double DibujoMaximo = Mm(80);
const QString NoEsOrigen = QStringLiteral(
    "Los valores de la geometría se editaron a mano después de calcularla; la sección no es su "
    "origen.");

struct Propiedad {
    QString nombre, valor, unidad;
};

std::vector<Propiedad> Propiedades(const SeccionCalculada& s) {
    const PropiedadesSeccion& p = s.Propiedades;
    const auto v = [](double x) { return Coma(static_cast<float>(x)); };
    std::vector<Propiedad> filas = {
        {QStringLiteral("A"), v(p.A), QStringLiteral("m²")},
        {QStringLiteral("ȳ"), v(p.yg - p.ymin), QStringLiteral("m")},
        {QStringLiteral("I"), v(p.I), QStringLiteral("m⁴")},
        {QStringLiteral("vsup"), v(p.vsup), QStringLiteral("m")},
        {QStringLiteral("vinf"), v(p.vinf), QStringLiteral("m")},
        {QStringLiteral("csup"), v(p.csup), QStringLiteral("m")},
        {QStringLiteral("cinf"), v(p.cinf), QStringLiteral("m")},
    };
    if (s.e0)
        filas.push_back({QStringLiteral("e0"), v(*s.e0), QStringLiteral("m")});
    return filas;
}

// What the section is, under the title: its name, the dimensions and the cover, in metres.
QString Composicion(const DescripcionSeccion& s) {
    const QString nombre = QStringLiteral("«%1»").arg(DeUtf8(NombreDescripcion(s)));
    QStringList partes;
    const DefinicionTipo& d = Definir(s.Tipo);
    for (std::size_t i = 0; i < std::min(d.Dimensiones.size(), s.Medidas.size()); ++i)
        partes << DeUtf8(std::string(d.Dimensiones[i].Clave)) + ' ' +
                      DeUtf8(TextoPantalla(s.Medidas[i]));
    if (s.Tipo == TipoSeccion::Poligono) {
        std::size_t vertices = 0;
        for (const Anillo& a : s.Vertices)
            vertices += a.size();
        partes << QStringLiteral("%1 vértices").arg(vertices);
        if (s.Vertices.size() > 1)
            partes << QStringLiteral("%1 hueco(s)").arg(s.Vertices.size() - 1);
    }
    if (s.Recubrimiento)
        partes << QStringLiteral("r ") + DeUtf8(TextoPantalla(*s.Recubrimiento));
    return partes.isEmpty() ? nombre
                            : nombre + QStringLiteral(": ") + partes.join(QStringLiteral(" · ")) +
                                  QStringLiteral(" m");
}

// The title with its rule; the y below it.
double Titulo(QPainter& p, const QRectF& lugar) {
    p.setPen(Qt::black);
    p.setFont(FuenteInforme(Cuerpo, true));
    p.drawText(QRectF(lugar.left(), lugar.top(), lugar.width(), AltoFila),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("Sección"));
    const double y = lugar.top() + AltoFila;
    p.setPen(QPen(GrisClaro, AnchoFilete));
    p.drawLine(QPointF(lugar.left(), y - 30), QPointF(lugar.right(), y - 30));
    return y + 30;
}

// The section to scale in its box: one scale for both axes, centred.
void Dibujo(QPainter& p, const QRectF& caja, const SeccionCalculada& s) {
    double minx = s.Anillos[0][0].x, maxx = minx, miny = s.Anillos[0][0].y, maxy = miny;
    for (const Anillo& r : s.Anillos)
        for (const Punto& q : r) {
            minx = std::min(minx, q.x);
            maxx = std::max(maxx, q.x);
            miny = std::min(miny, q.y);
            maxy = std::max(maxy, q.y);
        }
    const double margen = Mm(1.5);
    const double ancho = std::max(maxx - minx, 1e-9), alto = std::max(maxy - miny, 1e-9);
    const double escala =
        std::min((caja.width() - 2 * margen - Mm(6)) / ancho, (caja.height() - 2 * margen) / alto);
    if (!(escala > 0) || !std::isfinite(escala))
        return;
    // Room on the right for the core's labels.
    const double cx =
        caja.left() + margen + (caja.width() - 2 * margen - Mm(6)) / 2 - (minx + maxx) / 2 * escala;
    const double cy = caja.center().y() + (miny + maxy) / 2 * escala;
    const auto punto = [&](double x, double y) {
        return QPointF(cx + x * escala, cy - y * escala);
    };
    const QPainterPath camino =
        CaminoSeccion(s.Anillos, [&](const Punto& v) { return punto(v.x, v.y); });
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5 * AnchoFilete));
    p.setBrush(Relleno);
    p.drawPath(camino);

    const PropiedadesSeccion& q = s.Propiedades;
    const QPointF g = punto(q.xg, q.yg);
    // The centroid's axis, dashed, and the centroid as a circle with its cross.
    QPen eje(Gris, AnchoFilete);
    eje.setDashPattern({6, 4});
    p.setPen(eje);
    p.drawLine(QPointF(punto(minx, q.yg).x() - Mm(1), g.y()),
               QPointF(punto(maxx, q.yg).x() + Mm(1), g.y()));
    p.setPen(QPen(Qt::black, AnchoFilete));
    p.setBrush(Qt::white);
    const double radio = Mm(0.9);
    p.drawEllipse(g, radio, radio);
    p.drawLine(g - QPointF(1.6 * radio, 0), g + QPointF(1.6 * radio, 0));
    p.drawLine(g - QPointF(0, 1.6 * radio), g + QPointF(0, 1.6 * radio));
    // The core: a thick line from csup above the centroid to cinf below it, with end ticks.
    const QPointF arriba = punto(q.xg, q.yg + q.csup), abajo = punto(q.xg, q.yg - q.cinf);
    p.setPen(QPen(Qt::black, Mm(0.5), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(arriba, abajo);
    p.setPen(QPen(Qt::black, AnchoFilete));
    for (const QPointF& extremo : {arriba, abajo})
        p.drawLine(extremo - QPointF(Mm(1.2), 0), extremo + QPointF(Mm(1.2), 0));
    p.setFont(FuenteInforme(Menudo));
    // A label at the right of the point, or at its left; on a white ground, readable over the fill.
    const auto rotulo = [&](QPointF en, const QString& texto, bool izquierda = false) {
        const double largo = QFontMetricsF(p.font()).horizontalAdvance(texto) + 20;
        const QRectF r(izquierda ? en.x() - Mm(1.6) - largo : en.x() + Mm(1.6),
                       en.y() - AltoRenglon / 2, largo, AltoRenglon);
        p.fillRect(r, QColor(255, 255, 255, 200));
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, texto);
    };
    rotulo(arriba, QStringLiteral("csup"));
    rotulo(abajo, QStringLiteral("cinf"));
    // The tendon, black, at e0 below the centroid.
    if (s.e0) {
        const QPointF tendon = punto(q.xg, q.yg - *s.e0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(tendon, radio, radio);
        p.setPen(QPen(Qt::black, AnchoFilete));
        rotulo(tendon, QStringLiteral("e0"), true);
    }
    p.restore();
}

} // namespace

bool HayBloqueSeccion(const DatosInforme& d) {
    return d.Seccion.has_value();
}

void PintarBloqueSeccion(QPainter& p, const QRectF& lugar, const DatosInforme& d) {
    if (!d.Seccion)
        return;
    p.save();
    double y = Titulo(p, lugar);
    const double renglon = AltoRenglon;
    p.setFont(FuenteInforme(Rotulo));
    const Esperado<SeccionCalculada> s = CalcularDescripcion(*d.Seccion);
    if (!s || !SeccionEsOrigen(*d.Seccion, d.Textos)) {
        p.setPen(Qt::black);
        Parrafo(p, QPointF(lugar.left(), y), lugar.width(), NoEsOrigen, renglon, 5);
        p.restore();
        return;
    }
    p.setPen(Gris);
    y += Parrafo(p, QPointF(lugar.left(), y), lugar.width(), Composicion(*d.Seccion), renglon, 2);

    // The drawing on the left, as large as the width leaves it up to its most, the rows beside it.
    const std::vector<Propiedad> filas = Propiedades(*s);
    const double anchoDibujo = std::min(lugar.width() - AnchoColumna - Mm(3), DibujoMaximo);
    const double xFilas = lugar.left() + anchoDibujo + Mm(3);
    const double yFilas = y;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const double yf = yFilas + 20 + double(i) * renglon;
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        p.setPen(Qt::black);
        p.drawText(QRectF(xFilas, yf, AnchoNombre, renglon), flags | Qt::AlignLeft,
                   filas[i].nombre);
        p.drawText(QRectF(xFilas + AnchoNombre, yf, AnchoValor, renglon), flags | Qt::AlignRight,
                   filas[i].valor);
        p.setPen(Gris);
        p.drawText(QRectF(xFilas + AnchoNombre + AnchoValor + Mm(1), yf, AnchoUnidad, renglon),
                   flags | Qt::AlignLeft, filas[i].unidad);
    }
    const QRectF caja(lugar.left(), y, anchoDibujo, std::min(lugar.bottom() - y, anchoDibujo));
    if (caja.width() > Mm(8) && caja.height() > Mm(8))
        Dibujo(p, caja, *s);
    p.restore();
}

} // namespace pretensado
