// The report page: heading, data, results and diagram, for the PDF file and the printer.
#include "Informe.h"

#include "ColorQt.h"
#include "EscribirArchivo.h"
#include "FilasInforme.h"
#include "ImagenDiagrama.h"
#include "Leyenda.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <string_view>

namespace pretensado {

namespace {

// The page is laid out in twips (1/1440 inch), like the forms; a font's pixel size is then
// its height in twips, 20 to a point.
constexpr double TwipsPorMm = 1440 / 25.4;
constexpr double Mm(double mm) {
    return mm * TwipsPorMm;
}
constexpr double AnchoA4 = Mm(210), AltoA4 = Mm(297);
constexpr double MargenLado = Mm(20), MargenArriba = Mm(18), MargenAbajo = Mm(16);
constexpr double AnchoUtil = AnchoA4 - 2 * MargenLado;

constexpr int Titulo = 320; // 16 pt
constexpr int Cuerpo = 200; // 10 pt
constexpr int Rotulo = 180; // 9 pt
constexpr double AltoFila = 290;
constexpr double AnchoLinea = Mm(0.35); // the diagram's lines, as a drawing's thin lines
constexpr double AnchoFilete = Mm(0.2);

const QColor Gris(0x60, 0x60, 0x60);
const QColor GrisClaro(0xB0, 0xB0, 0xB0);

QFont Fuente(int twips, bool negrita = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(twips);
    f.setBold(negrita);
    return f;
}

Fallo Falla(const QString& mensaje) {
    return Fallo{mensaje.toStdString(), {}};
}

QString Utf8(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

QString Comillas(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    return QStringLiteral("«%1»").arg(nombre.isEmpty() ? ruta : nombre);
}

void Texto(QPainter& p, const QRectF& r, int flags, const QString& texto) {
    p.drawText(r, flags | Qt::AlignVCenter | Qt::TextSingleLine, texto);
}

void Filete(QPainter& p, double x1, double x2, double y, const QColor& color) {
    p.setPen(QPen(color, AnchoFilete));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// The columns of a table: the name from its left edge, the value right-aligned at valor, the
// unit from unidad to the table's right edge.
struct Tabla {
    double izquierda, valor, unidad, derecha;
};

// A section's title and its rows; returns the y below them.
double PintarSeccion(QPainter& p, const Tabla& t, double y, const SeccionInforme& s) {
    p.setPen(Qt::black);
    p.setFont(Fuente(Cuerpo, true));
    Texto(p, QRectF(t.izquierda, y, t.derecha - t.izquierda, AltoFila), Qt::AlignLeft, s.Titulo);
    y += AltoFila;
    Filete(p, t.izquierda, t.derecha, y - 30, GrisClaro);
    p.setFont(Fuente(Cuerpo));
    for (const FilaInforme& f : s.Filas) {
        p.setPen(Qt::black);
        Texto(p, QRectF(t.izquierda, y, t.valor - t.izquierda, AltoFila), Qt::AlignLeft, f.Nombre);
        Texto(p, QRectF(t.izquierda, y, t.valor - t.izquierda, AltoFila), Qt::AlignRight, f.Texto);
        p.setPen(Gris);
        Texto(p, QRectF(t.unidad, y, t.derecha - t.unidad, AltoFila), Qt::AlignLeft, f.Unidad);
        y += AltoFila;
    }
    return y + AltoFila / 2;
}

// Title, date and time, and the design file; returns the y below them.
double PintarCabecera(QPainter& p, const DatosInforme& d) {
    double y = MargenArriba;
    p.setPen(Gris);
    p.setFont(Fuente(Rotulo));
    Texto(p, QRectF(MargenLado, y, AnchoUtil, AltoFila), Qt::AlignLeft,
          QStringLiteral("Optimización de Pretensado"));
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    Texto(p, QRectF(MargenLado, y, AnchoUtil, AltoFila), Qt::AlignRight,
          espanol.toString(d.Fecha, QStringLiteral("d 'de' MMMM 'de' yyyy, HH:mm")));
    y += AltoFila;
    p.setPen(Qt::black);
    p.setFont(Fuente(Titulo, true));
    Texto(p, QRectF(MargenLado, y, AnchoUtil, 1.6 * Titulo), Qt::AlignLeft,
          QStringLiteral("Informe de cálculo del pretensado"));
    y += 1.6 * Titulo;
    p.setFont(Fuente(Cuerpo));
    if (!d.Archivo.isEmpty()) {
        Texto(p, QRectF(MargenLado, y, AnchoUtil, AltoFila), Qt::AlignLeft,
              QStringLiteral("Diseño: %1").arg(QFileInfo(d.Archivo).fileName()));
        y += AltoFila;
    }
    y += 60;
    Filete(p, MargenLado, AnchoA4 - MargenLado, y, Qt::black);
    return y + AltoFila / 2;
}

// The data on the left; the results and the calculation's values on the right.
double PintarTablas(QPainter& p, const DatosInforme& d, double y) {
    const double x = MargenLado;
    const Tabla datos{x, x + Mm(70), x + Mm(72), x + Mm(84)};
    const Tabla resultados{x + Mm(96), x + Mm(146), x + Mm(148), AnchoA4 - MargenLado};
    double izquierda = y;
    for (const SeccionInforme& s : SeccionesDatos(d))
        izquierda = PintarSeccion(p, datos, izquierda, s);
    double derecha = y;
    for (const SeccionInforme& s : SeccionesResultados(d))
        derecha = PintarSeccion(p, resultados, derecha, s);
    derecha = PintarSeccion(p, resultados, derecha, SeccionCalculo(d));
    return std::max(izquierda, derecha);
}

// One legend entry: a short stroke in its colour and its caption.
void PintarEntrada(QPainter& p, QPointF en, const QColor& color, const QString& texto) {
    p.setPen(QPen(color, 2 * AnchoLinea));
    const double medio = en.y() + AltoFila / 2;
    p.drawLine(QPointF(en.x(), medio), QPointF(en.x() + Mm(10), medio));
    p.setPen(Qt::black);
    Texto(p, QRectF(en.x() + Mm(12), en.y(), Mm(70), AltoFila), Qt::AlignLeft, texto);
}

// The diagram with its axes' captions, then the legend in two columns.
void PintarSeccionDiagrama(QPainter& p, const DatosInforme& d, double y) {
    p.setPen(Qt::black);
    p.setFont(Fuente(Cuerpo, true));
    Texto(p, QRectF(MargenLado, y, AnchoUtil, AltoFila), Qt::AlignLeft,
          QStringLiteral("Diagrama de diseño"));
    y += AltoFila;
    Filete(p, MargenLado, AnchoA4 - MargenLado, y - 30, GrisClaro);
    y += AltoFila / 2;

    const double filasLeyenda = 3;
    const double debajo = AltoFila + AltoFila / 2 + filasLeyenda * AltoFila;
    const double arriba = y + AltoFila; // the vertical axis' caption
    const QSizeF twips = d.Diagrama.TamanoTwips;
    // As large as the page allows, in the area's proportions.
    const double escala = std::min(AnchoUtil / twips.width(),
                                   (AltoA4 - MargenAbajo - debajo - arriba) / twips.height());
    const QSizeF tamano = twips * escala;
    const QRectF caja(QPointF(MargenLado + (AnchoUtil - tamano.width()) / 2, arriba), tamano);

    p.setFont(Fuente(Rotulo));
    p.setPen(Qt::black);
    Texto(p, QRectF(caja.left(), y, caja.width(), AltoFila), Qt::AlignLeft,
          Utf8(RotuloEjeMomentos));
    const QRectF interior = PintarDiagrama(p, caja, d.Diagrama, AnchoLinea);
    p.setPen(QPen(Gris, AnchoFilete));
    p.setBrush(Qt::NoBrush);
    p.drawRect(interior);
    p.setPen(Qt::black);
    Texto(p, QRectF(interior.left(), interior.bottom(), interior.width(), AltoFila), Qt::AlignRight,
          Utf8(RotuloEjeFuerzas));

    double yLeyenda = interior.bottom() + AltoFila + AltoFila / 2;
    const double columnas[] = {MargenLado, MargenLado + AnchoUtil / 2};
    for (std::size_t i = 0; i < Leyenda.size(); ++i) {
        const QPointF en(columnas[i % 2], yLeyenda + double(i / 2) * AltoFila);
        PintarEntrada(p, en, ColorDeBgr(Leyenda[i].ColorLinea), Utf8(Leyenda[i].Texto));
    }
    yLeyenda += 2 * AltoFila;
    PintarEntrada(p, QPointF(columnas[0], yLeyenda), ColorDeBgr(ColorExcentricidad),
                  Utf8(TextoLeyendaExcentricidad));
}

std::optional<Fallo> ComprobarInforme(const DatosInforme& d) {
    if (ComprobarDibujo(d.Diagrama))
        return Falla(QStringLiteral("No hay informe que hacer: falta un cálculo completo."));
    return std::nullopt;
}

} // namespace

void PintarInforme(QPainter& p, const QRectF& hoja, const DatosInforme& d) {
    p.save();
    const double escala = std::min(hoja.width() / AnchoA4, hoja.height() / AltoA4);
    p.translate(hoja.center());
    p.scale(escala, escala);
    p.translate(-AnchoA4 / 2, -AltoA4 / 2);
    p.fillRect(QRectF(0, 0, AnchoA4, AltoA4), Qt::white);
    double y = PintarCabecera(p, d);
    y = PintarTablas(p, d, y);
    if (!ComprobarDibujo(d.Diagrama))
        PintarSeccionDiagrama(p, d, y);
    p.restore();
}

std::optional<Fallo> ExportarInformePdf(const QString& ruta, const DatosInforme& d) {
    if (auto fallo = ComprobarInforme(d))
        return fallo;
    if (QFileInfo(ruta).isDir())
        return Falla(QStringLiteral("No se ha podido escribir el informe %1: es una carpeta.")
                         .arg(Comillas(ruta)));
    // The whole document in memory first, so that the file is written in one checked step.
    const QString noFormado =
        QStringLiteral("No se ha podido formar el informe %1. Ningún archivo ha cambiado.")
            .arg(Comillas(ruta));
    QByteArray bytes;
    QBuffer memoria(&bytes);
    if (!memoria.open(QIODevice::WriteOnly))
        return Falla(noFormado);
    {
        QPdfWriter pdf(&memoria);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("Informe de cálculo del pretensado"));
        pdf.setCreator(QStringLiteral("Optimización de Pretensado"));
        QPainter p;
        if (!p.begin(&pdf))
            return Falla(noFormado);
        PintarInforme(p, pdf.pageLayout().fullRectPixels(pdf.resolution()), d);
        if (!p.end())
            return Falla(noFormado);
    }
    return EscribirArchivo(ruta, bytes, QStringLiteral("el informe"));
}

std::optional<Fallo> ImprimirInforme(QPrinter& impresora, const DatosInforme& d) {
    if (auto fallo = ComprobarInforme(d))
        return fallo;
    impresora.setFullPage(true);
    impresora.setDocName(QStringLiteral("Informe de cálculo del pretensado"));
    impresora.setCreator(QStringLiteral("Optimización de Pretensado"));
    const QString impresoraNombre = impresora.outputFormat() == QPrinter::PdfFormat
                                        ? Comillas(impresora.outputFileName())
                                        : QStringLiteral("«%1»").arg(impresora.printerName());
    const QString noImpreso =
        QStringLiteral("No se ha podido imprimir el informe en %1.").arg(impresoraNombre);
    QPainter p;
    if (!p.begin(&impresora))
        return Falla(noImpreso);
    PintarInforme(p, impresora.paperRect(QPrinter::DevicePixel), d);
    if (!p.end())
        return Falla(noImpreso);
    return std::nullopt;
}

} // namespace pretensado
