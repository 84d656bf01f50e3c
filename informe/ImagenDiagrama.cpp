// The diagram as a picture: an image at a device pixel ratio and SVG.
#include "ImagenDiagrama.h"

#include "EscribirArchivo.h"
#include "PintarSegmentos.h"
#include "Twips.h"

#include <QBuffer>
#include <QFileInfo>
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

Esperado<QImage> ImagenDiagrama(const DibujoDiagrama& dibujo, double pixelesPorPunto) {
    if (auto fallo = ComprobarDibujo(dibujo))
        return *fallo;
    const QSize logico = TamanoPantalla(dibujo);
    const double ancho = std::ceil(logico.width() * pixelesPorPunto);
    const double alto = std::ceil(logico.height() * pixelesPorPunto);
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
    QPainter p(&imagen);
    // One logical pixel wide at every ratio, in the screen's own scale.
    PintarInterior(p, QRectF(QPointF(0, 0), QSizeF(logico)), TwipsPorPixel(), dibujo, 1);
    p.end();
    return imagen;
}

Esperado<QByteArray> SvgDiagrama(const DibujoDiagrama& dibujo) {
    if (auto fallo = ComprobarDibujo(dibujo))
        return *fallo;
    const QSize logico = TamanoPantalla(dibujo);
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
    PintarInterior(p, QRectF(QPointF(0, 0), QSizeF(logico)), TwipsPorPixel(), dibujo, 1);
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
