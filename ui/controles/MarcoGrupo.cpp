// A frame of a form painted directly with the Fusion style's look.
#include "MarcoGrupo.h"

#include "ui/EstiloPrograma.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>
#include <array>
#include <iterator>

namespace pretensado {

namespace {

// The Fusion style's frame picture reduced to its six-pixel corners with one row and one column
// of its edges and centre between them, which the style stretches and which are the same all
// along (non-premultiplied ARGB, as the picture holds them).
constexpr int Borde = 6;
constexpr int LadoReducido = 2 * Borde + 1;
constexpr int AnchoPixmap = 98, AltoPixmap = 38;
// Device lines painted at a time, under the 96 from which the toolkit's raster painting uses
// worker threads.
constexpr int LineasPorBanda = 64;
// The style's room above the frame, under the title if there is one.
constexpr int MargenSuperior = 3;
constexpr std::array<std::array<QRgb, LadoReducido>, LadoReducido> MarcoReducido = {{
    {0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
     0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff},
    {0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575,
     0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515},
    {0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000,
     0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b},
    {0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
    {0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
    {0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
    {0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000,
     0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262},
    {0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575,
     0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727},
}};

// The style's picture rebuilt from the reduced one (98 × 38 pixels), kept in the pixmap cache as
// the style keeps its own.
QPixmap PixmapMarco() {
    const QString clave = QStringLiteral("pretensado-marco-fusion");
    QPixmap pixmap;
    if (QPixmapCache::find(clave, &pixmap))
        return pixmap;
    const auto origen = [](int i, int lado) {
        return i < Borde ? i : i >= lado - Borde ? i - (lado - LadoReducido) : Borde;
    };
    QImage imagen(AnchoPixmap, AltoPixmap, QImage::Format_ARGB32);
    for (int y = 0; y < AltoPixmap; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        const auto& reducida = MarcoReducido[static_cast<std::size_t>(origen(y, AltoPixmap))];
        for (int x = 0; x < AnchoPixmap; ++x)
            fila[x] = reducida[static_cast<std::size_t>(origen(x, AnchoPixmap))];
    }
    pixmap = QPixmap::fromImage(imagen);
    QPixmapCache::insert(clave, pixmap);
    return pixmap;
}

// Paints the frame into r as the style does: the picture cut in nine at six pixels from each side,
// the corners as they are and the edges stretched smoothly, the same pieces as qDrawBorderPixmap
// draws; but the centre, most of the area and one colour all over, as a plain fill, since the
// style's smooth stretch of the centre is what starts the worker threads.
void PintarMarcoFusion(QPainter& p, const QRect& r) {
    const double izquierda = r.left(), arriba = r.top();
    const double derecha = r.left() + r.width(), abajo = r.top() + r.height();
    const double ancho = r.width() - 2 * Borde, alto = r.height() - 2 * Borde;
    const double medio = Borde / 2.0;
    const int centroX = AnchoPixmap - 2 * Borde, centroY = AltoPixmap - 2 * Borde;
    const int lejosX = AnchoPixmap - Borde, lejosY = AltoPixmap - Borde;
    const double escalaX = ancho / centroX, escalaY = alto / centroY;
    using Pieza = QPainter::PixmapFragment;
    const Pieza piezas[] = {
        // The corners.
        Pieza::create({izquierda + medio, arriba + medio}, QRectF(0, 0, Borde, Borde)),
        Pieza::create({derecha - medio, arriba + medio}, QRectF(lejosX, 0, Borde, Borde)),
        Pieza::create({izquierda + medio, abajo - medio}, QRectF(0, lejosY, Borde, Borde)),
        Pieza::create({derecha - medio, abajo - medio}, QRectF(lejosX, lejosY, Borde, Borde)),
        // The top and bottom edges, stretched across.
        Pieza::create({izquierda + Borde + ancho / 2, arriba + medio},
                      QRectF(Borde, 0, centroX, Borde), escalaX, 1),
        Pieza::create({izquierda + Borde + ancho / 2, abajo - medio},
                      QRectF(Borde, lejosY, centroX, Borde), escalaX, 1),
    };
    // The left and right edges, stretched down.
    const Pieza lados[] = {
        Pieza::create({izquierda + medio, arriba + Borde + alto / 2},
                      QRectF(0, Borde, Borde, centroY), 1, escalaY),
        Pieza::create({derecha - medio, arriba + Borde + alto / 2},
                      QRectF(lejosX, Borde, Borde, centroY), 1, escalaY),
    };
    // In bands of lines: the toolkit's raster painting hands a translucent fill or a stretch of
    // more than 96 device lines to worker threads.
    const qreal razon = p.device() ? p.device()->devicePixelRatio() : 1;
    const int banda = std::max(1, int(LineasPorBanda / razon));
    const QRect centro = r.adjusted(Borde, Borde, -Borde, -Borde);
    const QColor colorCentro = QColor::fromRgba(MarcoReducido[Borde][Borde]);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmapFragments(piezas, int(std::size(piezas)), PixmapMarco());
    for (int y = centro.top(); y <= centro.bottom(); y += banda) {
        const QRect lineas(r.left(), y, r.width(), std::min(banda, centro.bottom() + 1 - y));
        p.save();
        p.setClipRect(lineas, Qt::IntersectClip);
        p.drawPixmapFragments(lados, int(std::size(lados)), PixmapMarco());
        p.restore();
        p.fillRect(lineas & centro, colorCentro);
    }
    p.restore();
}

} // namespace

MarcoGrupo::MarcoGrupo(const QString& titulo, QWidget* contenedor)
    : QGroupBox(titulo, contenedor) {}

void MarcoGrupo::paintEvent(QPaintEvent* event) {
    QStyleOptionGroupBox opcion;
    initStyleOption(&opcion);
    // Where the style puts the frame: under the title's line, or a little under the top without
    // a title.
    const int margen = isCheckable() || !title().isEmpty()
                           ? std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                      opcion.fontMetrics.height()) +
                                 MargenSuperior
                           : MargenSuperior;
    const QRect marco = opcion.rect.adjusted(0, margen, 0, 0);
    const bool directo = NombreEstilo(*style()) == QLatin1String("fusion") &&
                         (opcion.subControls & QStyle::SC_GroupBoxFrame) &&
                         marco.width() > 2 * Borde && marco.height() > 2 * Borde;
    if (!directo)
        return QGroupBox::paintEvent(event);
    QStylePainter pintor(this);
    PintarMarcoFusion(pintor, marco);
    // The title and the rest as the style paints them.
    opcion.subControls &= ~QStyle::SC_GroupBoxFrame;
    pintor.drawComplexControl(QStyle::CC_GroupBox, opcion);
}

} // namespace pretensado
