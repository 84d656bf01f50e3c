// The report's two pages: heading, data, results and diagram; then the least force, the strands
// and the section; for the PDF file and the printer.
#include "Informe.h"

#include "BloqueSeccion.h"
#include "FilasInforme.h"
#include "ImagenDiagrama.h"
#include "NotaCalculo.h"
#include "Parrafo.h"
#include "archivo/EscribirArchivo.h"
#include "diagram/ColorQt.h"
#include "diagram/Leyenda.h"
#include "diagram/PintarSegmentos.h"
#include "engine/NumeroTexto.h"
#include "engine/Rectas.h"
#include "generado/VersionPretensado.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>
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
constexpr double MargenLado = Mm(20), MargenArriba = Mm(12), MargenAbajo = Mm(12);
constexpr double AnchoUtil = AnchoA4 - 2 * MargenLado;

constexpr int Titulo = 300; // 15 pt
constexpr int Cuerpo = 180; // 9 pt
constexpr int Rotulo = 160; // 8 pt
constexpr int Menudo = 140; // 7 pt, the diagram's numbers
constexpr double AltoFila = 232;
constexpr double AltoRenglon = 186;    // a paragraph's line at Rotulo
constexpr double AnchoLinea = Mm(0.5); // the diagram's lines, as a drawing's thin lines
constexpr double AnchoFilete = Mm(0.2);

const QColor Gris(0x60, 0x60, 0x60);
const QColor GrisClaro(0xB0, 0xB0, 0xB0);
const QColor Sombra(0xE6, 0xE6, 0xE6); // the admissible region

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
// unit from unidad to the table's right edge; a row's note under its value, tucked up into the
// row by subida where height is short.
struct Tabla {
    double izquierda, valor, unidad, derecha;
    double subida = 40;
};

double PintarTitulo(QPainter& p, double izquierda, double derecha, double y,
                    const QString& titulo) {
    p.setPen(Qt::black);
    p.setFont(FuenteInforme(Cuerpo, true));
    Texto(p, QRectF(izquierda, y, derecha - izquierda, AltoFila), Qt::AlignLeft, titulo);
    y += AltoFila;
    Filete(p, izquierda, derecha, y - 30, GrisClaro);
    return y;
}

// A section's title and its rows, with the values as the calculation read them; a row with
// no text is left out (the range of "No corta"). Returns the y below them.
double PintarSeccion(QPainter& p, const Tabla& t, double y, const SeccionInforme& s) {
    y = PintarTitulo(p, t.izquierda, t.derecha, y, s.Titulo);
    for (const FilaInforme& f : s.Filas) {
        if (f.Valor.isEmpty())
            continue;
        p.setFont(FuenteInforme(Cuerpo));
        p.setPen(Qt::black);
        Texto(p, QRectF(t.izquierda, y, t.valor - t.izquierda, AltoFila), Qt::AlignLeft, f.Nombre);
        Texto(p, QRectF(t.izquierda, y, t.valor - t.izquierda, AltoFila), Qt::AlignRight, f.Valor);
        p.setPen(Gris);
        Texto(p, QRectF(t.unidad, y, t.derecha - t.unidad, AltoFila), Qt::AlignLeft, f.Unidad);
        y += AltoFila;
        if (!f.Nota.isEmpty()) {
            p.setFont(FuenteInforme(Rotulo));
            Texto(p, QRectF(t.izquierda, y - t.subida, t.valor - t.izquierda, AltoRenglon),
                  Qt::AlignRight, QStringLiteral("(%1)").arg(f.Nota));
            y += AltoRenglon - t.subida;
        }
    }
    return y + AltoFila / 3;
}

// A title and its paragraphs; returns the y below them.
double PintarTextos(QPainter& p, double izquierda, double derecha, double y, const QString& titulo,
                    const QStringList& parrafos) {
    y = PintarTitulo(p, izquierda, derecha, y, titulo);
    p.setFont(FuenteInforme(Rotulo));
    p.setPen(Qt::black);
    for (const QString& t : parrafos)
        y += Parrafo(p, QPointF(izquierda, y), derecha - izquierda, t, AltoRenglon) + 40;
    return y + AltoFila / 3;
}

// One label and its text in the project block, wrapped under the label's column.
double PintarDato(QPainter& p, double x, double ancho, double y, const QString& nombre,
                  const QString& valor, int lineas = 2) {
    const double columna = Mm(24);
    p.setFont(FuenteInforme(Rotulo));
    p.setPen(Gris);
    Texto(p, QRectF(x, y, columna, AltoFila), Qt::AlignLeft, nombre);
    p.setFont(FuenteInforme(Cuerpo));
    p.setPen(Qt::black);
    const double alto = Parrafo(p, QPointF(x + columna, y), ancho - columna,
                                valor.isEmpty() ? QStringLiteral("—") : valor, AltoFila, lineas);
    return y + alto;
}

// The program's name and the report's title with its rule; the y below them.
double PintarTituloInforme(QPainter& p) {
    double y = MargenArriba;
    p.setPen(Gris);
    p.setFont(FuenteInforme(Rotulo));
    Texto(p, QRectF(MargenLado, y, AnchoUtil, AltoFila), Qt::AlignLeft,
          QStringLiteral("Optimización de Pretensado"));
    y += AltoFila;
    p.setPen(Qt::black);
    p.setFont(FuenteInforme(Titulo, true));
    Texto(p, QRectF(MargenLado, y, AnchoUtil, 1.5 * Titulo), Qt::AlignLeft,
          QStringLiteral("Informe de cálculo del pretensado"));
    y += 1.5 * Titulo;
    Filete(p, MargenLado, AnchoA4 - MargenLado, y, Qt::black);
    return y + 60;
}

QString TextoFecha(const DatosInforme& d) {
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(d.Fecha, QStringLiteral("d 'de' MMMM 'de' yyyy, HH:mm"));
}

QString TextoPagina(int pagina) {
    return QStringLiteral("%1 de %2").arg(pagina).arg(PaginasInforme);
}

// The rule under the project block; the y where the page's body starts.
double CerrarCabecera(QPainter& p, double y) {
    y += 60;
    Filete(p, MargenLado, AnchoA4 - MargenLado, y, Qt::black);
    return y + AltoFila / 2;
}

// Title, the project block (who and what, date, version, page) and the design file; returns
// the y below them.
double PintarCabecera(QPainter& p, const DatosInforme& d) {
    const double y = PintarTituloInforme(p);
    const ProyectoDiseno& pr = d.Proyecto;
    const double izquierda = MargenLado, anchoIzquierda = Mm(88);
    const double derecha = MargenLado + Mm(92), anchoDerecha = AnchoUtil - Mm(92);
    double yi = y;
    yi = PintarDato(p, izquierda, anchoIzquierda, yi, QStringLiteral("Obra"), pr.Obra, 3);
    yi = PintarDato(p, izquierda, anchoIzquierda, yi, QStringLiteral("Elemento"), pr.Elemento, 3);
    yi = PintarDato(p, izquierda, anchoIzquierda, yi, QStringLiteral("Autor"), pr.Autor);
    yi = PintarDato(p, izquierda, anchoIzquierda, yi, QStringLiteral("Revisado por"), pr.Revisado);
    double yd = y;
    yd = PintarDato(p, derecha, anchoDerecha, yd, QStringLiteral("Revisión"), pr.Revision);
    yd = PintarDato(p, derecha, anchoDerecha, yd, QStringLiteral("Fecha"), TextoFecha(d));
    yd = PintarDato(p, derecha, anchoDerecha, yd, QStringLiteral("Programa"),
                    QStringLiteral("pretensado %1").arg(QLatin1String(VersionPretensado)));
    yd = PintarDato(p, derecha, anchoDerecha, yd, QStringLiteral("Página"), TextoPagina(1));
    if (!d.Archivo.isEmpty()) {
        // A very long name loses its middle, never the extension nor the mark of changes.
        p.setFont(FuenteInforme(Cuerpo));
        QString archivo = QFontMetricsF(p.font()).elidedText(
            QFileInfo(d.Archivo).fileName(), Qt::ElideMiddle, 1.6 * (anchoIzquierda - Mm(24)));
        if (d.CambiosSinGuardar)
            archivo += QStringLiteral(", con cambios sin guardar");
        yi = PintarDato(p, izquierda, anchoIzquierda, yi, QStringLiteral("Diseño"), archivo, 3);
    }
    return CerrarCabecera(p, std::max(yi, yd));
}

// The data and the calculation's values on the left; the results, the conclusion and the
// lines on the right; then what was assumed, across the page.
double PintarTablas(QPainter& p, const DatosInforme& d, double y) {
    const double x = MargenLado;
    const Tabla datos{x, x + Mm(62), x + Mm(64), x + Mm(78)};
    const Tabla resultados{x + Mm(88), x + Mm(158), x + Mm(160), AnchoA4 - MargenLado};
    double izquierda = y;
    for (const SeccionInforme& s : SeccionesDatos(d))
        izquierda = PintarSeccion(p, datos, izquierda, s);
    izquierda = PintarSeccion(p, datos, izquierda, SeccionCalculo(d));
    double derecha = y;
    for (const SeccionInforme& s : SeccionesResultados(d))
        derecha = PintarSeccion(p, resultados, derecha, s);
    derecha = PintarTextos(p, resultados.izquierda, resultados.derecha, derecha,
                           QStringLiteral("Conclusión"), {Conclusion(d)});
    derecha = PintarSeccion(p, resultados, derecha, SeccionRectas(d));
    y = std::max(izquierda, derecha);
    QStringList textos = Hipotesis(d);
    textos << ComoSeObtiene();
    return PintarTextos(p, MargenLado, AnchoA4 - MargenLado, y,
                        QStringLiteral("Hipótesis, convenios y método"), textos);
}

// How each of the seven segments is drawn on paper: the axes thin and solid, the four lines
// and the eccentricity line each in its colour and a dash pattern of its own, so that they
// are told apart also in black and white.
QPen PlumaSegmento(std::size_t i, const Segmento& s) {
    QPen pluma(s.color ? ColorDeBgr(*s.color) : QColor(Qt::black), AnchoLinea);
    pluma.setCapStyle(Qt::FlatCap);
    switch (i) {
    case 2: // line 1
        break;
    case 3: // line 2
        pluma.setDashPattern({6, 3});
        break;
    case 4: // line 3
        pluma.setDashPattern({1.6, 1.6});
        break;
    case 5: // line 4
        pluma.setDashPattern({8, 2.5, 1.5, 2.5});
        break;
    case 6: // the eccentricity line
        pluma.setWidthF(2 * AnchoLinea);
        pluma.setDashPattern({12, 3});
        break;
    default: // the axes
        pluma.setWidthF(AnchoFilete);
        break;
    }
    return pluma;
}

// A step of 1, 2 or 5 times a power of ten that gives about that many marks over the span.
double PasoRedondo(double span, int marcas) {
    const double bruto = span / marcas;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (const double f : {1.0, 2.0, 5.0})
        if (f * potencia >= bruto)
            return f * potencia;
    return 10 * potencia;
}

// From a force and a moment to the page, through the fit that placed the segments.
struct AlPapel {
    const EscalaGrafico& e;
    QPointF origen;
    double escala; // page units per drawing unit
    double X(double P) const { return origen.x() + escala * e.EscalaX * (P + e.MargenX); }
    double Y(double M) const {
        return origen.y() + escala * (e.AltoGrafico - e.EscalaY * (M + e.MargenY));
    }
    QPointF Punto(double P, double M) const { return {X(P), Y(M)}; }
};

// Numbers on both axes, in round steps, at ticks on the frame.
void PintarEscalas(QPainter& p, const QRectF& interior, const AlPapel& a) {
    const EscalaGrafico& e = a.e;
    const double escala = a.escala;
    const double p0 = -e.MargenX, p1 = (interior.width() / escala) / e.EscalaX - e.MargenX;
    const double m0 = (e.AltoGrafico - interior.height() / escala) / e.EscalaY - e.MargenY;
    const double m1 = e.AltoGrafico / e.EscalaY - e.MargenY;
    p.setFont(FuenteInforme(Menudo));
    const double marca = Mm(1.2);
    const double pasoP = PasoRedondo(p1 - p0, 6);
    for (double v = std::ceil(p0 / pasoP) * pasoP; v <= p1; v += pasoP) {
        const double x = a.X(v);
        p.setPen(QPen(Qt::black, AnchoFilete));
        p.drawLine(QPointF(x, interior.bottom()), QPointF(x, interior.bottom() - marca));
        Texto(p, QRectF(x - Mm(10), interior.bottom() + 20, Mm(20), AltoRenglon), Qt::AlignHCenter,
              Utf8(TextoPantalla(std::abs(v) < pasoP / 2 ? 0.0 : v)));
    }
    const double pasoM = PasoRedondo(m1 - m0, 6);
    for (double v = std::ceil(m0 / pasoM) * pasoM; v <= m1; v += pasoM) {
        const double y = a.Y(v);
        p.setPen(QPen(Qt::black, AnchoFilete));
        p.drawLine(QPointF(interior.left(), y), QPointF(interior.left() + marca, y));
        Texto(p, QRectF(interior.left() - Mm(16), y - AltoRenglon / 2, Mm(15), AltoRenglon),
              Qt::AlignRight, Utf8(TextoPantalla(std::abs(v) < pasoM / 2 ? 0.0 : v)));
    }
}

// A marked point with its label beside it, on the side asked unless that side leaves the
// frame, moved down by abajo label lines and kept inside the frame.
void Marca(QPainter& p, const QRectF& marco, QPointF en, const QString& texto, bool izquierda,
           double abajo = 0) {
    if (!marco.adjusted(-Mm(0.5), -Mm(0.5), Mm(0.5), Mm(0.5)).contains(en))
        return; // outside the drawing: no mark to place
    p.setPen(QPen(Qt::black, AnchoFilete));
    p.setBrush(Qt::black);
    p.drawEllipse(en, Mm(0.7), Mm(0.7));
    p.setBrush(Qt::NoBrush);
    p.setFont(FuenteInforme(Menudo));
    const double ancho = QFontMetricsF(p.font()).horizontalAdvance(texto) + 30;
    const double aIzquierda = en.x() - Mm(1.5) - ancho, aDerecha = en.x() + Mm(1.5);
    if (izquierda && aIzquierda < marco.left())
        izquierda = false;
    else if (!izquierda && aDerecha + ancho > marco.right())
        izquierda = true;
    double y = en.y() - AltoRenglon / 2 + abajo * AltoRenglon;
    y = std::clamp(y, marco.top() + 20, std::max(marco.top() + 20, marco.bottom() - AltoRenglon));
    const QRectF r(izquierda ? aIzquierda : aDerecha, y, ancho, AltoRenglon);
    p.fillRect(r, QColor(255, 255, 255, 210));
    Texto(p, r, izquierda ? Qt::AlignRight : Qt::AlignLeft, texto);
}

// The region's four vertices in the plane, as the calculation gives them: 1_4, 1_2, 2_3, 3_4.
struct Region {
    std::array<QPointF, 4> vertices; // (P, P·e)
};

std::optional<Region> RegionAdmisible(const DatosDiseno& d) {
    const Esperado<Calculo> calculo = CalcularResultados(d);
    if (!calculo)
        return std::nullopt;
    const ResultadoDiseno& r = calculo->Resultado;
    const auto v14 = Recta1(d, r.P14), v12 = Recta1(d, r.P12), v23 = Recta2(d, r.P23),
               v34 = Recta3(d, r.P34);
    if (!v14 || !v12 || !v23 || !v34)
        return std::nullopt;
    return Region{
        {QPointF(r.P14, *v14), QPointF(r.P12, *v12), QPointF(r.P23, *v23), QPointF(r.P34, *v34)}};
}

// The admissible region, lightly shaded under the lines.
void PintarRegion(QPainter& p, const QRectF& interior, const AlPapel& a, const Region& region) {
    QPointF esquinas[4];
    for (std::size_t i = 0; i < 4; ++i)
        esquinas[i] = a.Punto(region.vertices[i].x(), region.vertices[i].y());
    p.save();
    p.setClipRect(interior);
    p.setPen(Qt::NoPen);
    p.setBrush(Sombra);
    p.drawPolygon(esquinas, 4);
    p.restore();
}

// Pmín and Pmáx on the eccentricity line, and the vertices 1_2 and 2_3, with the values that
// the result fields show.
void PintarMarcas(QPainter& p, const QRectF& interior, const AlPapel& a, const Region& region,
                  const DatosInforme& d) {
    const TextosResultado& t = d.Resultados;
    const auto enExcentricidad = [&](const std::string& texto, const QString& nombre,
                                     bool izquierda) {
        if (const std::optional<float> P = LeerNumero(texto))
            Marca(p, interior, a.Punto(*P, double(d.Diseno.e0) * *P),
                  QStringLiteral("%1 = %2").arg(nombre, Utf8(texto)), izquierda);
    };
    enExcentricidad(t.TxtPmin, QStringLiteral("Pmín"), false);
    enExcentricidad(t.TxtPmax, QStringLiteral("Pmáx"), true);
    const QPointF v12 = region.vertices[1], v23 = region.vertices[2];
    Marca(p, interior, a.Punto(v12.x(), v12.y()),
          QStringLiteral("1_2: %1 kN; e = %2 m").arg(Utf8(t.TxtP12), Utf8(t.Txte12)), false, 1);
    Marca(p, interior, a.Punto(v23.x(), v23.y()),
          QStringLiteral("2_3: %1 kN; e = %2 m").arg(Utf8(t.TxtP23), Utf8(t.Txte23)), true);
}

// One legend entry: a short stroke in its line's pen and its caption, wrapped.
double PintarEntrada(QPainter& p, QPointF en, double ancho, const QPen& pluma,
                     const QString& texto) {
    p.setPen(pluma);
    const double medio = en.y() + AltoFila / 2;
    p.drawLine(QPointF(en.x(), medio), QPointF(en.x() + Mm(12), medio));
    p.setPen(Qt::black);
    p.setFont(FuenteInforme(Rotulo));
    return Parrafo(p, QPointF(en.x() + Mm(14), en.y() + (AltoFila - AltoRenglon) / 2),
                   ancho - Mm(14), texto, AltoRenglon, 3) +
           (AltoFila - AltoRenglon);
}

// The diagram with numbers on its axes and its captions, and the legend beside it.
void PintarSeccionDiagrama(QPainter& p, const DatosInforme& d, double y) {
    y = PintarTitulo(p, MargenLado, AnchoA4 - MargenLado, y, QStringLiteral("Diagrama de diseño"));
    y += AltoFila / 3;

    const double izquierda = MargenLado + Mm(17); // the P·e axis' numbers
    const double anchoLeyenda = Mm(52);
    const double ancho = AnchoA4 - MargenLado - anchoLeyenda - Mm(4) - izquierda;
    const double debajo = 2 * AltoRenglon + AltoFila / 2; // the P axis' numbers and caption
    const double arriba = y + AltoFila;                   // the vertical axis' caption
    const QSizeF twips = d.Diagrama.TamanoTwips;
    // As large as the page allows, in the area's proportions.
    const double escala =
        std::min(ancho / twips.width(), (AltoA4 - MargenAbajo - debajo - arriba) / twips.height());
    const QRectF interior(QPointF(izquierda, arriba), twips * escala);

    p.setFont(FuenteInforme(Rotulo));
    p.setPen(Qt::black);
    Texto(p, QRectF(MargenLado, y, Mm(60), AltoFila), Qt::AlignLeft, Utf8(RotuloEjeMomentos));
    p.fillRect(interior, Qt::white);
    const AlPapel a{d.Diagrama.Escala, interior.topLeft(), escala};
    const bool conEscala = d.Diagrama.Escala.EscalaX > 0 && d.Diagrama.Escala.EscalaY > 0;
    const std::optional<Region> region =
        conEscala ? RegionAdmisible(d.Diseno) : std::optional<Region>();
    if (region)
        PintarRegion(p, interior, a, *region);
    for (std::size_t i = 0; i < d.Diagrama.Segmentos.size(); ++i)
        PintarSegmentos(p, interior, 1 / escala, {d.Diagrama.Segmentos[i]},
                        PlumaSegmento(i, d.Diagrama.Segmentos[i]));
    if (region)
        PintarMarcas(p, interior, a, *region, d);
    if (conEscala)
        PintarEscalas(p, interior, a);
    p.setPen(QPen(Gris, AnchoFilete));
    p.setBrush(Qt::NoBrush);
    p.drawRect(interior);
    p.setPen(Qt::black);
    p.setFont(FuenteInforme(Rotulo));
    Texto(p, QRectF(interior.left(), interior.bottom() + AltoRenglon, interior.width(), AltoFila),
          Qt::AlignRight, Utf8(RotuloEjeFuerzas));

    // The legend to the right, with the pen of each line; the axes carry no entry.
    // Where long texts above leave the diagram short and narrow, the legend takes the width it
    // leaves, so that it is short too and keeps to the page.
    const double x = std::min(AnchoA4 - MargenLado - anchoLeyenda, interior.right() + Mm(4));
    const double anchoEntradas = AnchoA4 - MargenLado - x;
    double yLeyenda = arriba;
    for (std::size_t i = 0; i < Leyenda.size(); ++i) {
        const Segmento muestra{0, 0, 0, 0, Leyenda[i].ColorLinea};
        yLeyenda += PintarEntrada(p, QPointF(x, yLeyenda), anchoEntradas,
                                  PlumaSegmento(i + 2, muestra), Utf8(Leyenda[i].Texto)) +
                    60;
    }
    const Segmento excentricidad{0, 0, 0, 0, ColorExcentricidad};
    yLeyenda += PintarEntrada(p, QPointF(x, yLeyenda), anchoEntradas,
                              PlumaSegmento(6, excentricidad), Utf8(TextoLeyendaExcentricidad)) +
                60;
    if (conEscala) {
        p.setPen(Gris);
        p.setFont(FuenteInforme(Rotulo));
        Parrafo(p, QPointF(x, yLeyenda + 60), anchoEntradas,
                QStringLiteral("En gris, la región admisible. Marcados: Pmín y Pmáx sobre la "
                               "recta de excentricidad máxima y los vértices 1_2 y 2_3."),
                AltoRenglon);
    }
}

// The second page's heading: the title, what the report is about, its date and the page; a long
// name takes two lines, the second ended in "…".
double PintarCabeceraSegunda(QPainter& p, const DatosInforme& d) {
    const double y = PintarTituloInforme(p);
    const double izquierda = MargenLado, anchoIzquierda = Mm(88);
    const double derecha = MargenLado + Mm(92), anchoDerecha = AnchoUtil - Mm(92);
    double yi =
        PintarDato(p, izquierda, anchoIzquierda, y, QStringLiteral("Obra"), d.Proyecto.Obra);
    yi = PintarDato(p, izquierda, anchoIzquierda, yi, QStringLiteral("Elemento"),
                    d.Proyecto.Elemento);
    double yd = PintarDato(p, derecha, anchoDerecha, y, QStringLiteral("Fecha"), TextoFecha(d));
    yd = PintarDato(p, derecha, anchoDerecha, yd, QStringLiteral("Página"), TextoPagina(2));
    return CerrarCabecera(p, std::max(yi, yd));
}

// The least force, the bands and the strands as a table, then the section block.
void PintarSegundaPagina(QPainter& p, const DatosInforme& d) {
    double y = PintarCabeceraSegunda(p, d);
    const double x = MargenLado;
    const Tabla respuestas{x, x + Mm(80), x + Mm(82), x + Mm(100), 0};
    y = PintarSeccion(p, respuestas, y, SeccionRespuestas(d));
    if (HayBloqueSeccion(d))
        PintarBloqueSeccion(p, QRectF(x, y, AnchoUtil, AltoA4 - MargenAbajo - y), d);
}

std::optional<Fallo> ComprobarInforme(const DatosInforme& d) {
    if (ComprobarDibujo(d.Diagrama))
        return Falla(QStringLiteral("No hay informe que hacer: falta un cálculo completo."));
    return std::nullopt;
}

} // namespace

void PintarInforme(QPainter& p, const QRectF& hoja, const DatosInforme& d, int pagina) {
    p.save();
    const double escala = std::min(hoja.width() / AnchoA4, hoja.height() / AltoA4);
    p.translate(hoja.center());
    p.scale(escala, escala);
    p.translate(-AnchoA4 / 2, -AltoA4 / 2);
    p.fillRect(QRectF(0, 0, AnchoA4, AltoA4), Qt::white);
    if (pagina == 2)
        PintarSegundaPagina(p, d);
    else {
        const double y = PintarTablas(p, d, PintarCabecera(p, d));
        if (!ComprobarDibujo(d.Diagrama))
            PintarSeccionDiagrama(p, d, y);
    }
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
        for (int pagina = 1; pagina <= PaginasInforme; ++pagina) {
            if (pagina > 1 && !pdf.newPage())
                return Falla(noFormado);
            PintarInforme(p, pdf.pageLayout().fullRectPixels(pdf.resolution()), d, pagina);
        }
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
    for (int pagina = 1; pagina <= PaginasInforme; ++pagina) {
        if (pagina > 1 && !impresora.newPage()) {
            p.end();
            return Falla(noImpreso);
        }
        PintarInforme(p, impresora.paperRect(QPrinter::DevicePixel), d, pagina);
    }
    if (!p.end())
        return Falla(noImpreso);
    return std::nullopt;
}

} // namespace pretensado
