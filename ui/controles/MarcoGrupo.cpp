// A frame of a form painted directly with the Fusion style's look.
#include "MarcoGrupo.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <array>

namespace pretensado {

namespace {

// The Fusion style's frame picture reduced to its six-pixel corners with one row and one column
// of its edges and centre between them, which the style stretches and which are the same all
// along (non-premultiplied ARGB, as the picture holds them).
constexpr int Borde = 6;
constexpr int LadoReducido = 2 * Borde + 1;
constexpr int AnchoPixmap = 98, AltoPixmap = 38;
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

// Paints the frame into r as the style does (the same picture, stretched smoothly), but its
// centre, most of the area and one colour all over, as a plain fill: the style's stretch of the
// centre is what starts the worker threads.
void PintarMarcoFusion(QPainter& p, const QRect& r) {
    const QRect centro = r.adjusted(Borde, Borde, -Borde, -Borde);
    p.save();
    p.setClipRegion(QRegion(r).subtracted(QRegion(centro)), Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&p, r, QMargins(Borde, Borde, Borde, Borde), PixmapMarco());
    p.restore();
    p.fillRect(centro, QColor::fromRgba(MarcoReducido[Borde][Borde]));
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
    const bool directo = style()->name() == QLatin1String("fusion") &&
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
