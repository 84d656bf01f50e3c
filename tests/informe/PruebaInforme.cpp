// The report of the defaults read back from its PDF (text and picture), printing to a PDF
// printer against the export, the clipboard's text, the diagram as image and SVG, and the
// failures of each.
#include "InformePrueba.h"
#include "diagram/ColorQt.h"
#include "diagram/Leyenda.h"
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"
#include "generado/VersionPretensado.h"
#include "informe/ImagenDiagrama.h"
#include "informe/Informe.h"
#include "informe/TextoResultados.h"
#include "tests/soporte/PortapapelesPorDefecto.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <map>

namespace pretensado {
namespace {

QString Utf8(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// Runs one of poppler's tools and returns what it wrote; a tool that fails fails the test.
QByteArray Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(30000) || proceso.exitStatus() != QProcess::NormalExit ||
        proceso.exitCode() != 0)
        qFatal("%s %s: %s", qPrintable(programa), qPrintable(argumentos.join(' ')),
               proceso.readAllStandardError().constData());
    return proceso.readAllStandardOutput();
}

// The options that keep poppler to one page; all of them with 0.
QStringList Pagina(int pagina) {
    return pagina > 0 ? QStringList{"-f", QString::number(pagina), "-l", QString::number(pagina)}
                      : QStringList{};
}

// The PDF's text with its layout, so that a row's name, value and unit stay on one line.
QString TextoPdf(const QString& pdf, int pagina = 0) {
    return QString::fromUtf8(
        Ejecutar(PDFTOTEXT, Pagina(pagina) + QStringList{"-layout", "-enc", "UTF-8", pdf, "-"}));
}

// A page (the first unless told) as a picture at the given resolution, in colour or in grey.
QImage PaginaPdf(const QString& pdf, int ppp, bool enGris = false, int pagina = 1) {
    const QString base = pdf + QStringLiteral("-pagina%1").arg(pagina);
    QStringList argumentos =
        Pagina(pagina) + QStringList{"-r", QString::number(ppp), "-png", "-singlefile", pdf, base};
    if (enGris)
        argumentos.prepend("-gray");
    Ejecutar(PDFTOPPM, argumentos);
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

// The PDF's text as running words, one blank between them, for sentences that wrap.
QString TextoCorrido(const QString& pdf, int pagina = 0) {
    // The font's "fi" and "fl" ligatures come back as single characters.
    return QString::fromUtf8(
               Ejecutar(PDFTOTEXT, Pagina(pagina) + QStringList{"-enc", "UTF-8", pdf, "-"}))
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .simplified();
}

// Each word of the PDF with its box, in points from the page's top left.
struct Palabra {
    QString texto;
    QRectF caja;
};
std::vector<Palabra> PalabrasPdf(const QString& pdf, int pagina = 0) {
    const QString html = QString::fromUtf8(
        Ejecutar(PDFTOTEXT, Pagina(pagina) + QStringList{"-bbox", "-enc", "UTF-8", pdf, "-"}));
    static const QRegularExpression palabra(
        R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x");
    std::vector<Palabra> palabras;
    for (const QRegularExpressionMatch& m : palabra.globalMatch(html))
        palabras.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    return palabras;
}

// A stroke of the legend as the grey page shows it, over the columns from x0 to x1 (pixels)
// around the row y: how many rows it is thick and the lengths of its dark runs, rounded to
// half millimetres at 300 dpi. Colour plays no part.
QString Trazo(const QImage& gris, int x0, int x1, int y) {
    const int alto = 12; // 1 mm each way
    int grosor = 0;
    QList<int> tramos;
    int tramo = 0;
    for (int x = x0; x <= x1; ++x) {
        bool oscuro = false;
        for (int dy = -alto; dy <= alto && !oscuro; ++dy)
            oscuro = qGray(gris.pixel(x, y + dy)) < 200;
        if (oscuro) {
            ++tramo;
            int filas = 0;
            for (int dy = -alto; dy <= alto; ++dy)
                filas += qGray(gris.pixel(x, y + dy)) < 200;
            grosor = std::max(grosor, filas);
        } else if (tramo) {
            tramos << tramo;
            tramo = 0;
        }
    }
    if (tramo)
        tramos << tramo;
    QStringList partes{QString::number(grosor)};
    for (int t : tramos)
        partes << QString::number(std::lround(t / 5.9)); // 5,9 pixels: half a millimetre
    return partes.join(' ');
}

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QColor ColorDe(const Segmento& s) {
    return s.color ? ColorDeBgr(*s.color) : QColor(Qt::black);
}

// A line of the SVG: its ends in the drawing's pixels and its stroke colour.
struct LineaSvg {
    QPointF a, b;
    QColor color;
};

// The SVG generator writes each line as a two-point polyline inside a group that carries the pen.
std::vector<LineaSvg> LineasSvg(const QByteArray& svg) {
    std::vector<LineaSvg> lineas;
    std::vector<QColor> pilaColor{QColor(Qt::black)};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto trazo = xml.attributes().value("stroke");
            pilaColor.push_back(trazo.isEmpty() ? pilaColor.back() : QColor(trazo.toString()));
            if (xml.name() == QLatin1String("polyline")) {
                const QStringList puntos = xml.attributes().value("points").toString().split(
                    QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
                if (puntos.size() == 4)
                    lineas.push_back({QPointF(puntos[0].toDouble(), puntos[1].toDouble()),
                                      QPointF(puntos[2].toDouble(), puntos[3].toDouble()),
                                      pilaColor.back()});
            }
        } else if (xml.isEndElement()) {
            pilaColor.pop_back();
        }
    }
    if (xml.hasError())
        qFatal("SVG mal formado: %s", qPrintable(xml.errorString()));
    return lineas;
}

// Distance from p to the infinite line through the segment, in pixels.
double DistanciaARecta(QPointF p, const Segmento& s) {
    const QPointF a(s.x1 / 15, s.y1 / 15), b(s.x2 / 15, s.y2 / 15);
    const QPointF ab = b - a;
    return std::abs(ab.x() * (p.y() - a.y()) - ab.y() * (p.x() - a.x())) /
           std::hypot(ab.x(), ab.y());
}

// Pixels of each colour in a picture.
std::map<QRgb, int> Recuento(const QImage& img) {
    std::map<QRgb, int> n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++n[img.pixel(x, y) | 0xFF000000];
    return n;
}

// The first word of a page that lies over another or outside the side margins (the legend's last
// line may reach into the bottom one), from the word desde on; empty when there is none.
QString Solape(const std::vector<Palabra>& palabras, const QString& desde) {
    const double mm = 72 / 25.4;
    const auto inicio = std::find_if(palabras.begin(), palabras.end(),
                                     [&](const Palabra& p) { return p.texto == desde; });
    if (inicio == palabras.end())
        return "sin «" + desde + "»";
    for (std::size_t i = 0; i < palabras.size(); ++i) {
        const QRectF& a = palabras[i].caja;
        if (a.top() < inicio->caja.top())
            continue;
        if (a.bottom() > 297 * mm - 5 * mm || a.right() > 210 * mm - 19 * mm)
            return palabras[i].texto;
        for (std::size_t j = i + 1; j < palabras.size(); ++j)
            if (a.adjusted(0.3, 0.3, -0.3, -0.3).intersects(palabras[j].caja))
                return palabras[i].texto + " / " + palabras[j].texto;
    }
    return {};
}

// From the diagram's vertical axis' caption to its horizontal one, in millimetres.
double AltoDiagrama(const std::vector<Palabra>& palabras) {
    std::optional<QRectF> arriba, abajo;
    for (std::size_t i = 1; i < palabras.size(); ++i) {
        if (palabras[i - 1].texto == "P·e" && palabras[i].texto == "(KN·m)")
            arriba = palabras[i].caja;
        if (palabras[i - 1].texto == "P" && palabras[i].texto == "(KN)")
            abajo = palabras[i].caja;
    }
    return arriba && abajo ? (abajo->top() - arriba->bottom()) * 25.4 / 72 : 0;
}

// A table row on a layout text: the name, the value and the unit (if any) on one line.
bool HayFila(const QString& texto, const QString& nombre, const QString& valor,
             const QString& unidad) {
    return QRegularExpression("(^|  )" + QRegularExpression::escape(nombre) + " +" +
                                  QRegularExpression::escape(valor) +
                                  (unidad.isEmpty() ? QString("( |$)")
                                                    : " +" + QRegularExpression::escape(unidad)),
                              QRegularExpression::MultilineOption)
        .match(texto)
        .hasMatch();
}

} // namespace

// Sections of each kind for the report's section block.
struct SeccionDelInforme {
    const char* nombre;
    DescripcionSeccion seccion;
};
const SeccionDelInforme SeccionesDelInforme[] = {
    {"T", {TipoSeccion::T, {1.2, 0.2, 0.3, 1.2}, {}, {}, 0.1}},
    {"cajón sin recubrimiento", {TipoSeccion::Cajon, {2, 1.5, 0.2, 0.25, 0.2}, {}, {}, {}}},
    {"polígono con hueco",
     {TipoSeccion::Poligono,
      {},
      {{{-0.3, 0}, {0.3, 0}, {0.3, 1.2}, {-0.3, 1.2}},
       {{-0.1, 0.4}, {0.1, 0.4}, {0.1, 0.8}, {-0.1, 0.8}}},
      {},
      0.1}},
    {"normalizada", {TipoSeccion::Catalogo, {}, {}, "AASHTO Tipo IV", 0.1}},
};

// The report with its geometry fields as the section fills them.
DatosInforme ConSeccion(DatosInforme d, const DescripcionSeccion& seccion) {
    d.Seccion = seccion;
    for (const TextoGeometria& t : TextosDeDescripcion(seccion))
        d.Textos.*TextoFormulario<QString>[std::size_t(t.Campo)] = QString::fromStdString(t.Texto);
    return d;
}

// The report at the longest texts: 300 words in each project field, a file name with no blank
// and unsaved changes, a corrected day.
DatosInforme ConTextosLargos(DatosInforme d) {
    const QString largo = QString("palabra ").repeated(300);
    d.Proyecto = {largo, largo, largo, largo, largo};
    d.Archivo = "/tmp/" + QString("viga_").repeated(40) + ".pretensado";
    d.CambiosSinGuardar = true;
    d.DiaPedido = "30";
    d.Textos.TxtDia = "9";
    return d;
}

class PruebaInforme : public QObject {
    Q_OBJECT

private:
    const DatosInforme informe_ = prueba::InformePorDefecto();
    QTemporaryDir carpeta_;

    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

    QString Exportar(const QString& nombre, const DatosInforme& d) {
        const QString ruta = Ruta(nombre);
        const auto fallo = ExportarInformePdf(ruta, d);
        if (fallo)
            qFatal("%s", fallo->Mensaje.c_str());
        return ruta;
    }

private slots:
    void initTestCase() {
        QVERIFY(carpeta_.isValid());
        QCOMPARE(TwipsPorPixel(), 15.0);
        QCOMPARE(informe_.Diagrama.Segmentos.size(), std::size_t(7));
    }

    // Each datum and result on one line with its name and unit: the data as the calculation
    // read them, with the decimal comma like the results.
    void pdfConLosDatosYLosResultados() {
        const QString ruta = Exportar("informe.pdf", informe_);
        QCOMPARE(TextoPdf(ruta).count('\f'), 2); // two pages
        const QString texto = TextoPdf(ruta, 1);

        const TextosResultado& r = informe_.Resultados;
        struct Fila {
            QString nombre, valor, unidad;
        };
        const Fila filas[] = {
            {"M1", "900", "KN·m"},
            {"Mk,frec", "1750", "KN·m"},
            {"fck", "40", "MPa"},
            {"Día j para tesar", "8", "días"},
            {"Cemento", "Endurecimiento rápido", ""},
            {"fck,j", "30,48", "MPa"},
            {"vsup", "0,6", "m"},
            {"vinf", "0,6", "m"},
            {"csup", "0,199", "m"},
            {"cinf", "0,199", "m"},
            {"Inerc.", "0,086", "m⁴"},
            {"e0", "0,5", "m"},
            {"fctk", "2,456", "MPa"},
            {"Factor en vacío", "1,1", ""},
            {"Factor en servicio", "0,9", ""},
            {"Pmáx", Utf8(r.TxtPmax), "KN"},
            {"Pmín", Utf8(r.TxtPmin), "KN"},
            {"Incr.", Utf8(r.TxtDiferencia), "KN"},
            {"Incr. relativo", Utf8(r.TxtDifPorc), "%"},
            {"P1_2", Utf8(r.TxtP12), "KN"},
            {"e1_2", Utf8(r.Txte12), "m"},
            {"P2_3", Utf8(r.TxtP23), "KN"},
            {"e2_3", Utf8(r.Txte23), "m"},
        };
        for (const Fila& f : filas)
            QVERIFY2(HayFila(texto, f.nombre, f.valor, f.unidad),
                     qPrintable(f.nombre + " " + f.valor));
        for (const QString& t :
             {QString("Informe de cálculo del pretensado"), QString("3 de junio de 2025, 14:05"),
              QString("Diagrama de diseño"), Utf8(RotuloEjeMomentos), Utf8(RotuloEjeFuerzas),
              QString("excentricidad máxima")})
            QVERIFY2(texto.contains(t), qPrintable(t));
        QVERIFY(QRegularExpression("Diseño +viga-puente\\.pretensado").match(texto).hasMatch());
        const QString corrido = TextoCorrido(ruta, 1);
        // The legend's captions wrap beside the diagram.
        for (const EntradaLeyenda& e : Leyenda)
            QVERIFY2(corrido.contains(Utf8(e.Texto)), qPrintable(Utf8(e.Texto)));
    }

    // Without a design file the page names none; "No corta" shows without a unit, and a
    // sentence says what it means in place of the three empty range rows.
    void pdfSinArchivoYSinCorte() {
        DatosInforme d = informe_;
        d.Archivo.clear();
        d.Resultados.TxtPmax = TextoNoCorta;
        d.Resultados.TxtPmin.clear();
        d.Resultados.TxtDiferencia.clear();
        d.Resultados.TxtDifPorc.clear();
        const QString ruta = Exportar("sin-archivo.pdf", d);
        const QString texto = TextoPdf(ruta);
        QVERIFY(!texto.contains("Diseño"));
        QVERIFY(QRegularExpression("Pmáx +No corta *$", QRegularExpression::MultilineOption)
                    .match(texto)
                    .hasMatch());
        for (const char* fila : {"Pmín", "Incr\\.", "Incr\\. relativo"})
            QVERIFY2(!QRegularExpression(QString("(^|  )%1 *$").arg(fila),
                                         QRegularExpression::MultilineOption)
                          .match(texto)
                          .hasMatch(),
                     fila);
        const QString corrido = TextoCorrido(ruta);
        for (const char* t : {"No corta: con el tendón en la excentricidad máxima e0 = 0,5 m no "
                              "hay pretensado posible",
                              "pasa por encima de la región admisible",
                              "Ayudan una excentricidad e0 menor, una sección de más canto",
                              "un hormigón más resistente"})
            QVERIFY2(corrido.contains(QString::fromUtf8(t)), t);
    }

    // The calculation note: who and what, what was assumed, the lines with their values, how
    // the range follows and the answer in a sentence.
    void pdfComoNotaDeCalculo() {
        DatosInforme d = informe_;
        d.Proyecto = {"Puente sobre el río Arga", "Viga artesa V-3", "Ana Ruiz", "Luis Gil", "B"};
        const QString ruta = Exportar("nota.pdf", d);
        QCOMPARE(TextoPdf(ruta).count('\f'), 2); // two pages
        const QString texto = TextoPdf(ruta, 1);
        const std::pair<const char*, QString> datos[] = {
            {"Obra", d.Proyecto.Obra},
            {"Elemento", d.Proyecto.Elemento},
            {"Autor", d.Proyecto.Autor},
            {"Revisado por", d.Proyecto.Revisado},
            {"Revisión", d.Proyecto.Revision},
            {"Fecha", "3 de junio de 2025, 14:05"},
            {"Programa", QString("pretensado ") + VersionPretensado},
            {"Página", "1 de 2"},
        };
        for (const auto& [nombre, valor] : datos)
            QVERIFY2(QRegularExpression(
                         QString("(^|  )%1 +%2( |$)")
                             .arg(QString::fromUtf8(nombre), QRegularExpression::escape(valor)),
                         QRegularExpression::MultilineOption)
                         .match(texto)
                         .hasMatch(),
                     nombre);
        const char* rectas[] = {"P·e ≤ 0,199·P + 818,18", "P·e ≤ −0,199·P + 3201,16",
                                "P·e ≥ 0,199·P − 1877,78", "P·e ≥ −0,199·P + 1553,28"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(QRegularExpression(
                         QString("Recta %1 +%2")
                             .arg(i + 1)
                             .arg(QRegularExpression::escape(QString::fromUtf8(rectas[i]))))
                         .match(texto)
                         .hasMatch(),
                     rectas[i]);
        const QString corrido = TextoCorrido(ruta);
        for (const char* t :
             {// The stress limits, their origin and values.
              "sin tracción en la fibra superior, σsup ≥ 0 (recta 1)",
              "σinf ≤ 0,6·fck,j = 18,29 MPa", "σsup ≤ 0,6·fck = 24 MPa",
              "σinf ≥ −fctk = −2,456 MPa", "fctk = 0,21·fck^(2/3)",
              // The law of the strength on the day for rapid-hardening cement.
              "cemento de endurecimiento rápido: fck,j = fck·(0,55 + 0,2·(j − 3)/4) de los "
              "días 3 a 7 y fck·(0,75 + 0,25·(j − 7)/21) de los días 7 a 28; el día 8, fck,j "
              "= 30,48 MPa",
              // The factors and the signs.
              "en vacío se toma 1,1·P", "en servicio 0,9·P",
              "positiva por debajo del centro de gravedad",
              "los momentos son positivos cuando comprimen la fibra superior",
              // How the range and the vertices follow.
              "la región admisible queda por debajo de las rectas 1 y 2 y por encima de las 3 "
              "y 4",
              "Los vértices 1_2 y 2_3 son los cruces de la recta 2 con las rectas 1 y 3",
              // The answer.
              "Con el tendón en la excentricidad máxima e0 = 0,5 m, la fuerza de pretensado "
              "admisible va de Pmín = 2222,14 kN a Pmáx = 2718,21 kN: un margen de 496,07 "
              "kN, el 18,25 % de Pmáx.",
              // The diagram's marks.
              "Pmín = 2222,14", "Pmáx = 2718,21", "1_2: 5987,39 kN; e = 0,336 m",
              "2_3: 12761,16 kN; e = 0,052 m"})
            QVERIFY2(corrido.contains(QString::fromUtf8(t)), t);

        // The second page: a short heading, then the least force, the bands and the strands as
        // a table, with their notes; no section, as the design has none.
        QVERIFY(!texto.contains("Menor fuerza y cordones"));
        const QString segunda = TextoPdf(ruta, 2);
        for (const auto& [nombre, valor] :
             {std::pair<const char*, QString>{"Obra", d.Proyecto.Obra},
              {"Elemento", d.Proyecto.Elemento},
              {"Fecha", "3 de junio de 2025, 14:05"},
              {"Página", "2 de 2"}})
            QVERIFY2(HayFila(segunda, QString::fromUtf8(nombre), valor, {}), nombre);
        QVERIFY(segunda.contains("Informe de cálculo del pretensado"));
        QVERIFY(segunda.contains("Menor fuerza y cordones"));
        QVERIFY(!segunda.contains("Autor"));
        QVERIFY(!segunda.contains("Sección"));
        const std::array<QString, 3> respuestas[] = {
            {"P1_4", "1846,97", "KN"},
            {"e1_4", "0,642", "m"},
            {"e en Pmín", "0,5 … 0,5", "m"},
            {"e en Pmáx", "0,372 … 0,5", "m"},
            {"Cordones Y1860S7 15,2 mm", "12", ""},
            {"σ en Pmín", "1322,7", "MPa"},
            {"σ en Pmáx", "1391,28 (límite)", "MPa"},
        };
        for (const auto& [nombre, valor, unidad] : respuestas)
            QVERIFY2(HayFila(segunda, nombre, valor, unidad), qPrintable(nombre + " " + valor));
        const QString corridoSegunda = TextoCorrido(ruta, 2);
        for (const char* nota : {"(e1_4 > e0)", "(para Pmín, en e0; P sin pérdidas)"})
            QVERIFY2(corridoSegunda.contains(QString::fromUtf8(nota)), nota);
    }

    // What the labels say: a design with unsaved changes says so, a corrected day says from
    // which, and a long name wraps at its words, none of them cut.
    void pdfConEtiquetasHonradas() {
        DatosInforme d = informe_;
        d.Archivo = "/home/ingeniera/viga1.pretensado";
        d.CambiosSinGuardar = true;
        d.DiaPedido = "30";
        d.Textos.TxtDia = "9";
        d.Proyecto.Obra = "Paso superior de la variante de la carretera autonómica sobre el "
                          "ferrocarril, en Villanueva";
        const QString ruta = Exportar("etiquetas.pdf", d);
        const QString corrido = TextoCorrido(ruta);
        QVERIFY(corrido.contains("viga1.pretensado, con cambios sin guardar"));
        QVERIFY(corrido.contains("(día 30 corregido a 9)"));
        QVERIFY(corrido.contains(d.Proyecto.Obra));
        QCOMPARE(TextoPdf(ruta).count('\f'), 2);
    }

    // Texts of any length keep the first page whole with the whole legend, and the second's
    // heading to its lines: each project text takes at most its lines and ends in "…"; a name
    // with no blanks is split where its line ends.
    void textosLargosEnDosPaginas() {
        DatosInforme d = ConTextosLargos(informe_);
        d.Resultados.TxtPmax = TextoNoCorta;
        d.Resultados.TxtPmin.clear();
        const QString ruta = Exportar("largos.pdf", d);
        QCOMPARE(TextoPdf(ruta).count('\f'), 2);
        const QString corrido = TextoCorrido(ruta, 1);
        QVERIFY(corrido.contains("palabra …"));
        QVERIFY(corrido.contains(Utf8(TextoLeyendaExcentricidad)));
        QVERIFY(corrido.contains(".pretensado, con cambios sin guardar"));
        QVERIFY(corrido.contains("(día 30 corregido a 9)"));
        // The diagram keeps a readable size: from its vertical axis' caption to its horizontal
        // one, over 4 cm.
        const std::vector<Palabra> palabras = PalabrasPdf(ruta, 1);
        const QString solape = Solape(palabras, "Diagrama");
        QVERIFY2(solape.isEmpty(), qPrintable(solape));
        qInfo("diagram's captions %.0f mm apart", AltoDiagrama(palabras));
        QVERIFY(AltoDiagrama(palabras) > 40);
        // The second page's heading: one line for each name, ended in "…", and the answers.
        const QString segunda = TextoCorrido(ruta, 2);
        QCOMPARE(segunda.count("palabra …"), 2);
        QVERIFY(HayFila(TextoPdf(ruta, 2), "Página", "2 de 2", {}));
        QVERIFY(segunda.contains("Menor fuerza y cordones"));
        const QString solapeSegunda = Solape(PalabrasPdf(ruta, 2), "Optimización");
        QVERIFY2(solapeSegunda.isEmpty(), qPrintable(solapeSegunda));
    }

    // With the section the geometry came from: its name and its properties with their units and
    // the decimal comma, on the second page under the answers; the first page as without a
    // section, its diagram readable; every word on its page, none over another.
    void seccionDelInforme_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("largos");
        for (bool largos : {false, true})
            for (int i = 0; i < int(std::size(SeccionesDelInforme)); ++i)
                QTest::newRow(qPrintable(QString(SeccionesDelInforme[i].nombre) +
                                         (largos ? ", textos largos" : "")))
                    << i << largos;
    }
    void seccionDelInforme() {
        QFETCH(int, caso);
        QFETCH(bool, largos);
        const DescripcionSeccion& seccion = SeccionesDelInforme[caso].seccion;
        DatosInforme d = ConSeccion(informe_, seccion);
        if (largos)
            d = ConTextosLargos(d);
        const QString ruta = Exportar(QString("seccion%1%2.pdf").arg(caso).arg(largos), d);
        if (qEnvironmentVariableIsSet("PRETENSADO_CAPTURA_SECCION"))
            QFile::copy(ruta, qEnvironmentVariable("PRETENSADO_CAPTURA_SECCION") + '/' +
                                  QFileInfo(ruta).fileName());
        QCOMPARE(TextoPdf(ruta).count('\f'), 2);
        const QString texto = TextoPdf(ruta, 2);
        const QString corrido = TextoCorrido(ruta, 2);
        QVERIFY(corrido.contains("Menor fuerza y cordones"));
        QVERIFY(corrido.contains("Sección"));
        QVERIFY(corrido.contains("«" + QString::fromStdString(NombreDescripcion(seccion)) + "»"));
        const Esperado<SeccionCalculada> s = CalcularDescripcion(seccion);
        QVERIFY(s);
        const PropiedadesSeccion& p = s->Propiedades;
        const auto coma = [](double v) { return Utf8(TextoPantalla(float(v))); };
        std::vector<std::array<QString, 3>> filas = {
            {"A", coma(p.A), "m²"},      {"ȳ", coma(p.yg - p.ymin), "m"},
            {"I", coma(p.I), "m⁴"},      {"vsup", coma(p.vsup), "m"},
            {"vinf", coma(p.vinf), "m"}, {"csup", coma(p.csup), "m"},
            {"cinf", coma(p.cinf), "m"},
        };
        if (s->e0)
            filas.push_back({"e0", coma(*s->e0), "m"});
        for (const auto& [nombre, valor, unidad] : filas) {
            QVERIFY2(valor.contains(',') || !valor.contains('.'), qPrintable(valor));
            const QRegularExpression fila("(^| )" + QRegularExpression::escape(nombre) + " +" +
                                              QRegularExpression::escape(valor) + " +" +
                                              QRegularExpression::escape(unidad),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(fila.match(texto).hasMatch(), qPrintable(nombre + " " + valor));
        }
        // Every word on its page within its side margins, none over another: on the first from the
        // diagram's title on, on the second from its top.
        for (const auto& [pagina, desde] : {std::pair{1, "Diagrama"}, {2, "Optimización"}}) {
            const QString solape = Solape(PalabrasPdf(ruta, pagina), desde);
            QVERIFY2(solape.isEmpty(),
                     qPrintable(QString("página %1: %2").arg(pagina).arg(solape)));
        }
        // The diagram keeps a readable size.
        const double alto = AltoDiagrama(PalabrasPdf(ruta, 1));
        qInfo("diagram's captions %.0f mm apart", alto);
        QVERIFY(alto > 40);
    }

    // Fields edited by hand after the section was worked out: one sentence says so, and neither
    // the drawing nor the properties are shown.
    void seccionQueYaNoEsOrigen() {
        DatosInforme d = ConSeccion(informe_, SeccionesDelInforme[0].seccion);
        d.Textos.TxtInerc += '0';
        const QString ruta = Exportar("no-origen.pdf", d);
        if (qEnvironmentVariableIsSet("PRETENSADO_CAPTURA_SECCION"))
            QFile::copy(ruta,
                        qEnvironmentVariable("PRETENSADO_CAPTURA_SECCION") + "/no-origen.pdf");
        QCOMPARE(TextoPdf(ruta).count('\f'), 2);
        const QString texto = TextoPdf(ruta, 2);
        QVERIFY(
            TextoCorrido(ruta, 2).contains("Los valores de la geometría se editaron a mano "
                                           "después de calcularla; la sección no es su origen."));
        QVERIFY(!QRegularExpression("(^| )A +[0-9,]+ +m²").match(texto).hasMatch());
        QVERIFY(!texto.contains("ȳ"));
        // The diagram as large and where it is without a section.
        const auto rotulos = [](const QString& pdf) {
            QList<QRectF> cajas;
            for (const Palabra& p : PalabrasPdf(pdf, 1))
                if (p.texto == "(KN·m)" || p.texto == "(KN)")
                    cajas << p.caja;
            return cajas;
        };
        QCOMPARE(rotulos(ruta), rotulos(Exportar("sin-seccion.pdf", informe_)));
    }

    // The four lines and the eccentricity line are told apart on a grey page: each legend
    // stroke has a width and a dash pattern of its own.
    void cincoTrazosEnGris() {
        const QString ruta = Exportar("gris.pdf", informe_);
        const QImage gris = PaginaPdf(ruta, 300, true);
        if (qEnvironmentVariableIsSet("PRETENSADO_CAPTURA_GRIS"))
            gris.save(qEnvironmentVariable("PRETENSADO_CAPTURA_GRIS"));
        const std::vector<Palabra> palabras = PalabrasPdf(ruta);
        // The legend's entries open with "1." to "4." and the eccentricity line's "Recta de".
        const auto primera = std::find_if(palabras.begin(), palabras.end(),
                                          [](const Palabra& p) { return p.texto == "1."; });
        QVERIFY(primera != palabras.end());
        const double x = primera->caja.left();
        QStringList trazos;
        for (std::size_t i = 0; i + 1 < palabras.size(); ++i) {
            const Palabra& p = palabras[i];
            const bool entrada = p.texto == "1." || p.texto == "2." || p.texto == "3." ||
                                 p.texto == "4." ||
                                 (p.texto == "Recta" && palabras[i + 1].texto == "de");
            if (!entrada || std::abs(p.caja.left() - x) > 0.5)
                continue;
            const double mm = 72 / 25.4, pixel = 300 / 72.0;
            trazos << Trazo(gris, int((x - 14 * mm) * pixel) - 3, int((x - 1.5 * mm) * pixel),
                            int(p.caja.center().y() * pixel));
        }
        qInfo("%s", qPrintable(trazos.join(" | ")));
        QCOMPARE(trazos.size(), 5);
        QCOMPARE(QSet<QString>(trazos.begin(), trazos.end()).size(), 5);
    }

    // The pages as poppler draws them: A4, white, text in black, and on the first the diagram's
    // five colours in vector lines wide enough to show solid. PRETENSADO_CAPTURA=x.png keeps
    // them as x.png and x-2.png.
    void paginaComoImagen_data() {
        QTest::addColumn<int>("numero");
        QTest::newRow("primera") << 1;
        QTest::newRow("segunda") << 2;
    }
    void paginaComoImagen() {
        QFETCH(int, numero);
        const QImage pagina = PaginaPdf(Exportar("imagen.pdf", informe_), 100, false, numero);
        QCOMPARE(pagina.size(), QSize(827, 1170)); // 210 × 297 mm at 100 dpi, rounded up
        if (qEnvironmentVariableIsSet("PRETENSADO_CAPTURA")) {
            QString captura = qEnvironmentVariable("PRETENSADO_CAPTURA");
            if (numero > 1)
                captura.insert(captura.lastIndexOf('.'), QString("-%1").arg(numero));
            pagina.save(captura);
        }
        const std::map<QRgb, int> n = Recuento(pagina);
        QVERIFY(n.at(QColor(Qt::white).rgb()) > pagina.width() * pagina.height() / 2);
        QVERIFY(n.at(QColor(Qt::black).rgb()) > 2000);
        if (numero > 1)
            return;
        // Each line in its colour: the dashed and dotted ones show it in their marks, whose
        // edges poppler blends with the white; their legend stroke alone is 12 mm.
        for (Color c : {ColorRecta1, ColorRecta2, ColorRecta3, ColorRecta4, ColorExcentricidad}) {
            const QColor color = ColorDeBgr(c);
            int cercanos = 0;
            for (const auto& [rgb, cuantos] : n) {
                const QColor q = QColor::fromRgb(rgb);
                const int diferencia =
                    std::max({std::abs(q.red() - color.red()), std::abs(q.green() - color.green()),
                              std::abs(q.blue() - color.blue())});
                if (diferencia <= 60)
                    cercanos += cuantos;
            }
            QVERIFY2(cercanos > 100, qPrintable(color.name()));
        }
    }

    // The same painting on a PDF printer: the same text and, drawn by poppler, the same page.
    void imprimirComoExportar() {
        const QString exportado = Exportar("exportado.pdf", informe_);
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(Ruta("impreso.pdf"));
        impresora.setPageSize(QPageSize(QPageSize::A4));
        const auto fallo = ImprimirInforme(impresora, informe_);
        QVERIFY2(!fallo, fallo ? fallo->Mensaje.c_str() : "");
        QCOMPARE(TextoPdf(impresora.outputFileName()), TextoPdf(exportado));

        // Both at the printer's high resolution: poppler draws the very same pixels, page by page.
        for (int pagina = 1; pagina <= PaginasInforme; ++pagina)
            QCOMPARE(PaginaPdf(impresora.outputFileName(), 100, false, pagina),
                     PaginaPdf(exportado, 100, false, pagina));
    }

    // On other paper the A4 page is scaled to fit: nothing is cut off.
    void imprimirEnCartaCabeEntero() {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(Ruta("carta.pdf"));
        impresora.setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(!ImprimirInforme(impresora, informe_));
        const QString texto = TextoCorrido(impresora.outputFileName());
        QVERIFY(texto.contains("Informe de cálculo del pretensado"));
        QVERIFY(texto.contains(Utf8(Leyenda.back().Texto)));
        QVERIFY(QRegularExpression("Página +1 de 2")
                    .match(TextoPdf(impresora.outputFileName(), 1))
                    .hasMatch());
        QVERIFY(texto.contains("excentricidad máxima"));
        QCOMPARE(TextoPdf(impresora.outputFileName()).count('\f'), 2);
        QVERIFY(TextoCorrido(impresora.outputFileName(), 2).contains("Menor fuerza y cordones"));
    }

    void textoDelPortapapeles() {
        QCOMPARE(TextoResultados(informe_), QString::fromUtf8(prueba::PortapapelesPorDefecto));
    }

    // The values as the calculation read them, always with the decimal comma, whatever was typed.
    void portapapelesConComa() {
        TextosDatos t = prueba::TextosPorDefecto();
        t.Txtvsup = "0,65";
        t.Txte0 = ".45";
        DatosInforme d = informe_;
        d.Textos.Txtvsup = "0,65";
        d.Textos.Txte0 = ".45";
        d.Textos.TxtDia = "10.5";
        d.Textos.ChkCemento = false;
        d.Diseno = *LeerDatos(t);
        const QString texto = TextoResultados(d);
        QVERIFY(texto.contains("\nvsup\t0,65\tm\n"));
        QVERIFY(texto.contains("\ne0\t0,45\tm\n"));
        QVERIFY(texto.contains("\nDía j para tesar\t10,5\tdías\n"));
        QVERIFY(texto.contains("\nCemento\tEndurecimiento normal\t\n"));
        QVERIFY(!QRegularExpression("\\d\\.\\d").match(texto).hasMatch());
    }

    // The seven segments, each in its colour, cut to the area but on its own line.
    void svgConLosSieteSegmentos() {
        const Esperado<QByteArray> svg = SvgDiagrama(informe_.Diagrama);
        QVERIFY(svg);
        const QRect area = AreaEnImagen(informe_.Diagrama);
        QCOMPARE(area.size(), QSize(342, 294));
        // The area's lines are written from its own origin, in a group moved to its place.
        const std::vector<LineaSvg> lineas = LineasSvg(*svg);
        QCOMPARE(lineas.size(), std::size_t(7));
        QVERIFY(svg->contains(QStringLiteral("transform=\"matrix(1,0,0,1,%1,%2)\"")
                                  .arg(area.left())
                                  .arg(area.top())
                                  .toUtf8()));
        const QRectF dentro(0, 0, prueba::AnchoArea / 15, prueba::AltoArea / 15);
        for (const Segmento& s : informe_.Diagrama.Segmentos) {
            const auto propia = std::find_if(lineas.begin(), lineas.end(), [&](const LineaSvg& l) {
                return l.color == ColorDe(s) && DistanciaARecta(l.a, s) < 0.01 &&
                       DistanciaARecta(l.b, s) < 0.01;
            });
            QVERIFY2(propia != lineas.end(), qPrintable(ColorDe(s).name()));
            QVERIFY(dentro.adjusted(-2, -2, 2, 2).contains(propia->a));
            QVERIFY(dentro.adjusted(-2, -2, 2, 2).contains(propia->b));
            QVERIFY(QLineF(propia->a, propia->b).length() > 20);
        }
        QVERIFY(svg->contains("<title>Diagrama de diseño</title>"));
        // The picture's width in the screen's size, at 96 dpi.
        const QSize total = ImagenDiagrama(informe_.Diagrama, 1)->size();
        QVERIFY(svg->contains(QStringLiteral("width=\"%1mm\"")
                                  .arg(QString::number(total.width() * 25.4 / 96, 'g', 6))
                                  .toUtf8()));
        for (const EntradaLeyenda& e : Leyenda)
            QVERIFY(svg->contains(Utf8(e.Texto).toUtf8()));
        QVERIFY(svg->contains(Utf8(RotuloEjeFuerzas).toUtf8()));
    }

    // At ratio 1 the picture holds the screen's drawing area pixel for pixel, at the forms'
    // layout scale, and the whole drawing with its captions and legend spans the picture.
    void imagenComoLaPantalla_data() {
        QTest::addColumn<double>("escala");
        QTest::newRow("formularios a escala 1") << 1.0;
        QTest::newRow("formularios a escala 1,31") << 1.31;
    }
    void imagenComoLaPantalla() {
        QFETCH(double, escala);
        const double antes = EscalaDiseno();
        FijarEscalaDiseno(escala);
        PicGrafico pic;
        pic.resize(TamanoDeTwips(5160, 4440)); // the results form's area with its border
        const ResultadoDiseno r = CalcularResultados(informe_.Diseno)->Resultado;
        QVERIFY(DibujarDiagrama(pic, informe_.Diseno, r));
        DibujoDiagrama dibujo;
        dibujo.Segmentos = pic.Dibujo();
        dibujo.TamanoTwips = QSizeF(pic.ScaleWidth(), pic.ScaleHeight());
        dibujo.EscalaFormularios = escala;
        const QImage pantalla =
            pic.grab(pic.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
        FijarEscalaDiseno(antes);
        const Esperado<QImage> imagen = ImagenDiagrama(dibujo, 1);
        QVERIFY(imagen);
        const QRect area = AreaEnImagen(dibujo);
        QCOMPARE(area.size(), pantalla.size());
        QCOMPARE(imagen->copy(area).convertToFormat(QImage::Format_RGB32), pantalla);

        // What is not white, from the first row and column to the last.
        QRect extension;
        for (int y = 0; y < imagen->height(); ++y)
            for (int x = 0; x < imagen->width(); ++x)
                if (imagen->pixelColor(x, y) != QColor(Qt::white))
                    extension |= QRect(x, y, 1, 1);
        qInfo("picture %dx%d, drawing %dx%d (%.0f %% x %.0f %%)", imagen->width(), imagen->height(),
              extension.width(), extension.height(), 100.0 * extension.width() / imagen->width(),
              100.0 * extension.height() / imagen->height());
        QVERIFY(extension.width() >= 0.9 * imagen->width());
        QVERIFY(extension.height() >= 0.9 * imagen->height());
        // The area's segments span the area itself.
        QRect lineas;
        const QImage dentro = imagen->copy(area);
        for (int y = 0; y < dentro.height(); ++y)
            for (int x = 0; x < dentro.width(); ++x)
                if (dentro.pixelColor(x, y) != QColor(Qt::white))
                    lineas |= QRect(x, y, 1, 1);
        QVERIFY(lineas.width() >= 0.9 * area.width());
        QVERIFY(lineas.height() >= 0.9 * area.height());
    }

    // At ratio 2: twice the pixels, said in the image, lines two pixels wide.
    void imagenADosPixelesPorPunto() {
        const Esperado<QImage> imagen = ImagenDiagrama(informe_.Diagrama, 2);
        QVERIFY(imagen);
        QCOMPARE(imagen->size(), ImagenDiagrama(informe_.Diagrama, 1)->size() * 2);
        QCOMPARE(imagen->devicePixelRatio(), 2.0);
        QCOMPARE(imagen->dotsPerMeterX(), 7559); // 192 dpi
        const QRect area = AreaEnImagen(informe_.Diagrama);
        const QImage dentro = imagen->copy(QRect(area.topLeft() * 2, area.size() * 2));
        const std::map<QRgb, int> n = Recuento(dentro);
        QCOMPARE(n.size(), std::size_t(7)); // white, black and five colours, nothing mixed
        // The P·e axis is the vertical segment: two pixels wide across any row it crosses.
        const auto eje =
            std::find_if(informe_.Diagrama.Segmentos.begin(), informe_.Diagrama.Segmentos.end(),
                         [](const Segmento& s) { return !s.color && s.x1 == s.x2; });
        QVERIFY(eje != informe_.Diagrama.Segmentos.end());
        const int fila = 50, x = int(std::floor(eje->x1 / 15 * 2));
        int negros = 0;
        for (int i = x - 4; i <= x + 4; ++i)
            negros += dentro.pixelColor(i, fila) == QColor(Qt::black);
        QCOMPARE(negros, 2);
    }

    void guardarDiagrama() {
        const QString png = Ruta("diagrama.png"), svg = Ruta("diagrama.svg");
        QVERIFY(!GuardarDiagrama(png, informe_.Diagrama, 2));
        QImage leida(png);
        QCOMPARE(leida.size(), ImagenDiagrama(informe_.Diagrama, 2)->size());
        QCOMPARE(leida.dotsPerMeterX(), 7559); // the screen's size in a document
        leida.setDevicePixelRatio(2);          // a PNG file does not keep it
        QCOMPARE(leida.convertToFormat(QImage::Format_RGB32),
                 ImagenDiagrama(informe_.Diagrama, 2)->convertToFormat(QImage::Format_RGB32));
        QVERIFY(!GuardarDiagrama(svg, informe_.Diagrama, 2));
        QCOMPARE(Leer(svg), *SvgDiagrama(informe_.Diagrama));
    }

    // Every failure is a Spanish message, and the file that was there stays as it was.
    void fallosAlGuardarElDiagrama_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("sinDibujo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("extensión") << "diagrama.jpg" << false << "ha de acabar en .png o en .svg";
        QTest::newRow("carpeta") << "carpeta.png" << false << "es una carpeta";
        QTest::newRow("sin carpeta") << "no-existe/diagrama.svg" << false
                                     << "No se ha podido escribir el diagrama «diagrama.svg»";
        QTest::newRow("sin dibujo") << "vacio.png" << true << "No hay diagrama";
    }
    void fallosAlGuardarElDiagrama() {
        QFETCH(QString, nombre);
        QFETCH(bool, sinDibujo);
        QFETCH(QString, mensaje);
        QVERIFY(QDir(carpeta_.path()).mkpath("carpeta.png"));
        const QString ruta = Ruta(nombre);
        const bool existia = QFileInfo::exists(ruta);
        DibujoDiagrama dibujo = informe_.Diagrama;
        if (sinDibujo)
            dibujo.Segmentos.clear();
        const auto fallo = GuardarDiagrama(ruta, dibujo, 1);
        QVERIFY(fallo);
        QVERIFY2(QString::fromStdString(fallo->Mensaje).contains(mensaje), fallo->Mensaje.c_str());
        QCOMPARE(QFileInfo::exists(ruta), existia);
    }

    void fallosDelInforme_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("sinDibujo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin carpeta")
            << "no-existe/informe.pdf" << false
            << "No se ha podido escribir el informe «informe.pdf»: la carpeta o el archivo no "
               "existe; si el archivo ya existía, sigue como estaba.";
        QTest::newRow("carpeta") << "carpeta.pdf" << false
                                 << "No se ha podido escribir el informe «carpeta.pdf»: es una "
                                    "carpeta.";
        QTest::newRow("sin cálculo")
            << "previo.pdf" << true << "No hay informe que hacer: falta un cálculo completo.";
    }
    void fallosDelInforme() {
        QFETCH(QString, nombre);
        QFETCH(bool, sinDibujo);
        QFETCH(QString, mensaje);
        QVERIFY(QDir(carpeta_.path()).mkpath("carpeta.pdf"));
        const QString ruta = Ruta(nombre);
        // A file that was there before keeps its bytes.
        if (nombre == "previo.pdf") {
            QFile previo(ruta);
            QVERIFY(previo.open(QIODevice::WriteOnly));
            previo.write("antes");
        }
        const QByteArray antes = Leer(ruta);
        const bool existia = QFileInfo::exists(ruta);
        DatosInforme d = informe_;
        if (sinDibujo)
            d.Diagrama.Segmentos.clear();
        const auto fallo = ExportarInformePdf(ruta, d);
        QVERIFY(fallo);
        QCOMPARE(QString::fromStdString(fallo->Mensaje), mensaje);
        QCOMPARE(QFileInfo::exists(ruta), existia);
        QCOMPARE(Leer(ruta), antes);
    }

    void fallosAlImprimir() {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(Ruta("no-existe/impreso.pdf"));
        const auto fallo = ImprimirInforme(impresora, informe_);
        QVERIFY(fallo);
        QCOMPARE(QString::fromStdString(fallo->Mensaje),
                 QString("No se ha podido imprimir el informe en «impreso.pdf»."));

        DatosInforme sinCalculo = informe_;
        sinCalculo.Diagrama.Segmentos.clear();
        impresora.setOutputFileName(Ruta("impreso.pdf"));
        const auto sinDibujo = ImprimirInforme(impresora, sinCalculo);
        QVERIFY(sinDibujo);
        QCOMPARE(QString::fromStdString(sinDibujo->Mensaje),
                 QString("No hay informe que hacer: falta un cálculo completo."));
        QVERIFY(!QFileInfo::exists(Ruta("impreso.pdf")));
    }
};

} // namespace pretensado

QTEST_MAIN(pretensado::PruebaInforme)
#include "PruebaInforme.moc"
