// The diagram as a picture: an image at a device pixel ratio and SVG.
#include "ImagenDiagrama.h"

#include "archivo/EscribirArchivo.h"
#include "diagram/ColorQt.h"
#include "diagram/Leyenda.h"
#include "diagram/PintarSegmentos.h"
#include "diagram/Twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace pretensado {

namespace {

// An image of the area needs less than this many pixels a side even at ratio 4 on a large
// screen; beyond it the size is a fault of the caller, not a picture to allocate.
constexpr double LadoMaximo = 16384;
constexpr double MetrosPorPulgada = 0.0254;

Fallo Falla(const QString& mensaje) {
    return Fallo{mensaje.toStdString(), {}};
}

QString Comillas(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    return QStringLiteral("«%1»").arg(nombre.isEmpty() ? ruta : nombre);
}

void PintarInterior(QPainter& p, const QRectF& interior, double twipsPorUnidad,
                    const DibujoDiagrama& dibujo, double anchoPluma) {
    p.fillRect(interior, Qt::white);
    QPen pluma(Qt::black);
    pluma.setWidthF(anchoPluma);
    pluma.setStyle(Qt::SolidLine);
    PintarSegmentos(p, interior, twipsPorUnidad, dibujo.Segmentos, pluma);
}

// The area's inner size in logical pixels, as the screen shows it at the forms' layout scale.
QSize TamanoPantalla(const DibujoDiagrama& dibujo) {
    return TamanoDeTwips(dibujo.TamanoTwips.width(), dibujo.TamanoTwips.height(),
                         dibujo.EscalaFormularios);
}

// Logical pixels per inch, as the screen's mapping gives them.
double PuntosPorPulgada() {
    return 1440 / TwipsPorPixel();
}

QString Utf8(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// The picture's text, in logical pixels like the area.
constexpr int AltoLetra = 12;
constexpr double Hueco = 4;

QFont FuenteImagen() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(AltoLetra);
    return f;
}

// Where the parts of the picture go, in logical pixels: the vertical axis' caption above the
// area, the area as the screen shows it, the horizontal axis' caption below its right end and
// the legend under it, one entry a row.
struct Maqueta {
    QSizeF Total;
    QRectF Area;
    double AltoFila = 0;
    double AnchoTrazo = 20;
};

Maqueta Maquetar(const DibujoDiagrama& dibujo) {
    const QFontMetricsF metricas(FuenteImagen());
    Maqueta m;
    m.AltoFila = std::ceil(metricas.height()) + 2;
    double anchoLeyenda = 0;
    for (const EntradaLeyenda& e : Leyenda)
        anchoLeyenda = std::max(anchoLeyenda, metricas.horizontalAdvance(Utf8(e.Texto)));
    anchoLeyenda =
        std::max(anchoLeyenda, metricas.horizontalAdvance(Utf8(TextoLeyendaExcentricidad)));
    anchoLeyenda += m.AnchoTrazo + 2 * Hueco;
    const QSizeF area(TamanoPantalla(dibujo));
    m.Area = QRectF(QPointF(0, m.AltoFila), area);
    const double filas = 2 + double(Leyenda.size() + 1);
    m.Total = QSizeF(std::ceil(std::max(area.width(), anchoLeyenda)),
                     area.height() + filas * m.AltoFila + Hueco);
    return m;
}

// The whole picture: white, the captions in black, the area's inside exactly as the screen
// paints it (one logical pixel per pixel of the area at the forms' layout scale) and the
// legend with each line's colour.
// The area painted on its own, from its own origin: a raster's lines fall on the same pixels
// as on screen only so (an offset moves the ends' rounding).
QImage ImagenArea(const Maqueta& m, const DibujoDiagrama& dibujo, double pixelesPorPunto) {
    QImage area(QSize(int(std::ceil(m.Area.width() * pixelesPorPunto)),
                      int(std::ceil(m.Area.height() * pixelesPorPunto))),
                QImage::Format_RGB32);
    area.setDevicePixelRatio(pixelesPorPunto);
    QPainter p(&area);
    PintarInterior(p, QRectF(QPointF(0, 0), m.Area.size()),
                   TwipsPorPixel() / dibujo.EscalaFormularios, dibujo, 1);
    return area;
}

// The whole picture; area is the area's raster, or null to paint it in vector form.
void PintarImagen(QPainter& p, const Maqueta& m, const DibujoDiagrama& dibujo, const QImage* area) {
    p.fillRect(QRectF(QPointF(0, 0), m.Total), Qt::white);
    p.setFont(FuenteImagen());
    p.setPen(Qt::black);
    const int enLinea = Qt::AlignVCenter | Qt::TextSingleLine;
    p.drawText(QRectF(Hueco, 0, m.Total.width() - Hueco, m.AltoFila), Qt::AlignLeft | enLinea,
               Utf8(RotuloEjeMomentos));
    if (area) {
        p.drawImage(m.Area.topLeft(), *area);
    } else {
        p.save();
        p.translate(m.Area.topLeft());
        PintarInterior(p, QRectF(QPointF(0, 0), m.Area.size()),
                       TwipsPorPixel() / dibujo.EscalaFormularios, dibujo, 1);
        p.restore();
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(0, m.Area.bottom(), m.Area.width() - Hueco, m.AltoFila),
               Qt::AlignRight | enLinea, Utf8(RotuloEjeFuerzas));
    double y = m.Area.bottom() + m.AltoFila;
    const auto entrada = [&](Color color, std::string_view texto) {
        const double medio = std::floor(y + m.AltoFila / 2);
        p.fillRect(QRectF(Hueco, medio - 1, m.AnchoTrazo, 2), ColorDeBgr(color));
        p.setPen(Qt::black);
        p.drawText(QRectF(Hueco * 2 + m.AnchoTrazo, y, m.Total.width(), m.AltoFila),
                   Qt::AlignLeft | enLinea, Utf8(texto));
        y += m.AltoFila;
    };
    for (const EntradaLeyenda& e : Leyenda)
        entrada(e.ColorLinea, e.Texto);
    entrada(ColorExcentricidad, TextoLeyendaExcentricidad);
}

} // namespace

std::optional<Fallo> ComprobarDibujo(const DibujoDiagrama& dibujo) {
    if (dibujo.Segmentos.empty())
        return Falla(QStringLiteral("No hay diagrama: aún no se ha completado ningún cálculo."));
    const double ancho = dibujo.TamanoTwips.width(), alto = dibujo.TamanoTwips.height();
    if (!std::isfinite(ancho) || !std::isfinite(alto) || TamanoPantalla(dibujo).isEmpty())
        return Falla(QStringLiteral("El área del diagrama no tiene un tamaño válido."));
    return std::nullopt;
}

QRectF PintarDiagrama(QPainter& p, const QRectF& caja, const DibujoDiagrama& dibujo,
                      double anchoPluma) {
    const QSizeF twips = dibujo.TamanoTwips;
    const double twipsPorUnidad =
        std::max(twips.width() / caja.width(), twips.height() / caja.height());
    const QRectF interior(caja.topLeft(), twips / twipsPorUnidad);
    PintarInterior(p, interior, twipsPorUnidad, dibujo, anchoPluma);
    return interior;
}

QRect AreaEnImagen(const DibujoDiagrama& dibujo) {
    return Maquetar(dibujo).Area.toRect();
}

Esperado<QImage> ImagenDiagrama(const DibujoDiagrama& dibujo, double pixelesPorPunto) {
    if (auto fallo = ComprobarDibujo(dibujo))
        return *fallo;
    const Maqueta m = Maquetar(dibujo);
    const double ancho = std::ceil(m.Total.width() * pixelesPorPunto);
    const double alto = std::ceil(m.Total.height() * pixelesPorPunto);
    if (!(pixelesPorPunto > 0) || !(ancho <= LadoMaximo) || !(alto <= LadoMaximo))
        return Falla(QStringLiteral("No se puede hacer una imagen del diagrama a %1 píxeles por "
                                    "punto.")
                         .arg(pixelesPorPunto));
    QImage imagen(static_cast<int>(ancho), static_cast<int>(alto), QImage::Format_RGB32);
    if (imagen.isNull())
        return Falla(QStringLiteral("No hay memoria para la imagen del diagrama."));
    imagen.setDevicePixelRatio(pixelesPorPunto);
    const int puntosPorMetro =
        static_cast<int>(std::lround(PuntosPorPulgada() * pixelesPorPunto / MetrosPorPulgada));
    imagen.setDotsPerMeterX(puntosPorMetro);
    imagen.setDotsPerMeterY(puntosPorMetro);
    imagen.fill(Qt::white);
    // Lines one logical pixel wide at every ratio, in the screen's own scale.
    const QImage area = ImagenArea(m, dibujo, pixelesPorPunto);
    if (area.isNull())
        return Falla(QStringLiteral("No hay memoria para la imagen del diagrama."));
    QPainter p(&imagen);
    PintarImagen(p, m, dibujo, &area);
    p.end();
    return imagen;
}

Esperado<QByteArray> SvgDiagrama(const DibujoDiagrama& dibujo) {
    if (auto fallo = ComprobarDibujo(dibujo))
        return *fallo;
    const Maqueta m = Maquetar(dibujo);
    const QSize logico(int(m.Total.width()), int(m.Total.height()));
    QByteArray bytes;
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&salida);
    svg.setSize(logico);
    svg.setViewBox(QRectF(QPointF(0, 0), QSizeF(logico)));
    svg.setResolution(static_cast<int>(std::lround(PuntosPorPulgada())));
    svg.setTitle(QStringLiteral("Diagrama de diseño"));
    svg.setDescription(QStringLiteral("Optimización de Pretensado"));
    QPainter p;
    if (!p.begin(&svg))
        return Falla(QStringLiteral("No se ha podido dibujar el diagrama como SVG."));
    PintarImagen(p, m, dibujo, nullptr);
    p.end();
    return bytes;
}

std::optional<Fallo> GuardarDiagrama(const QString& ruta, const DibujoDiagrama& dibujo,
                                     double pixelesPorPunto) {
    const QString sufijo = QFileInfo(ruta).suffix().toLower();
    const QString noGuardado =
        QStringLiteral("No se ha podido guardar el diagrama %1: ").arg(Comillas(ruta));
    QByteArray bytes;
    if (sufijo == QLatin1String("svg")) {
        const Esperado<QByteArray> svg = SvgDiagrama(dibujo);
        if (!svg)
            return svg.error();
        bytes = *svg;
    } else if (sufijo == QLatin1String("png")) {
        const Esperado<QImage> imagen = ImagenDiagrama(dibujo, pixelesPorPunto);
        if (!imagen)
            return imagen.error();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter escritor(&buffer, "png");
        if (!escritor.write(*imagen))
            return Falla(noGuardado + QStringLiteral("no se ha podido formar la imagen PNG."));
    } else {
        return Falla(noGuardado +
                     QStringLiteral("el nombre ha de acabar en .png o en .svg. Ningún archivo "
                                    "ha cambiado."));
    }
    if (QFileInfo(ruta).isDir())
        return Falla(noGuardado + QStringLiteral("es una carpeta. Ningún archivo ha cambiado."));
    return EscribirArchivo(ruta, bytes, QStringLiteral("el diagrama"));
}

} // namespace pretensado
